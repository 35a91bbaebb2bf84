#include <gmock/gmock.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "../support/small_disk.h"
#include "app/options.h"
#include "app/start_failure.h"
#include "driver/driver.h"
#include "platform/base/start_error.h"
#include "platform/storage/data_folder.h"

namespace qh {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// An environment variable set, or unset, while this lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Variable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataFolder, FollowsTheXdgRulesAndFindsTheHomeInTheUserDatabaseWithoutAUsableHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path fromDatabase = fs::path(user->pw_dir) / ".local/share/quillharbor";
    const struct {
        const char* home;
        const char* dataHome;
        fs::path expected;
    } cases[] = {
        {"/home/ada", nullptr, "/home/ada/.local/share/quillharbor"},
        {"/home/ada", "/data", "/data/quillharbor"},
        {"/home/ada", "relative", "/home/ada/.local/share/quillharbor"},
        {nullptr, nullptr, fromDatabase},
        {"", "", fromDatabase},
        {"relative/home", "relative/data", fromDatabase},
    };
    for (const auto& [home, dataHome, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "HOME=" << (home ? home : "(unset)")
                                        << " XDG_DATA_HOME=" << (dataHome ? dataHome : "(unset)"));
        const Variable setHome("HOME", home);
        const Variable setDataHome("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(defaultDataFolder(), expected);
    }
}

/// What `runOrExplain` gives for a start that throws: the exit code, standard error and the windows shown.
struct Explained {
    int code = 0;
    std::string standardError;
    std::vector<StartFailure> windows;
};

Explained explain(const std::function<fs::path()>& folder, const std::function<void()>& start) {
    Explained result;
    testing::internal::CaptureStderr();
    result.code = runOrExplain("quillharbor", folder, start,
                               [&](const StartFailure& failure) { result.windows.push_back(failure); });
    result.standardError = testing::internal::GetCapturedStderr();
    return result;
}

void expectExplained(const Explained& explained, const std::string& line, const std::string& advice) {
    EXPECT_EQ(explained.code, 1);
    EXPECT_THAT(explained.standardError, HasSubstr("quillharbor: " + line));
    ASSERT_EQ(explained.windows.size(), 1u);
    EXPECT_EQ(explained.windows[0].title, "Quillharbor cannot start");
    // As a sentence of its own.
    EXPECT_THAT(explained.windows[0].message, HasSubstr(line.substr(1)));
    EXPECT_THAT(explained.windows[0].message, HasSubstr(advice));
}

TEST(StartFailures, AFullDiskAtStartIsExplainedInAWindowAsWellAsOnStandardError) {
    const TemporaryFolder root;
    const SmallDisk disk(root.path() / "disk");
    QH_NEEDS_SMALL_DISK(disk);
    disk.fill();
    const auto folder = disk.path() / "data";
    const Explained explained =
        // NOLINTNEXTLINE(performance-no-automatic-move): the path is captured, so it is copied.
        explain([&] { return folder; }, [&] { const Driver driver({.dataFolder = folder}); });
    expectExplained(explained, "cannot open " + (folder / "preferences.db").string(),
                    "Free some space on that disk, then start Quillharbor again.");
    ASSERT_EQ(explained.windows.size(), 1u);
    EXPECT_THAT(explained.windows[0].message, HasSubstr(folder.string() + ", is full"));
}

TEST(StartFailures, EveryKnownCauseSaysWhatToDo) {
    const TemporaryFolder root;
    const auto file = root.path() / "a file";
    ASSERT_TRUE(writeFileAtomically(file, "not a folder"));
    // NOLINTNEXTLINE(performance-no-automatic-move): the path is captured, so it is copied.
    expectExplained(explain([&] { return file; }, [&] { const DataFolder folder(file); }),
                    "cannot write to the data folder " + file.string(), "start Quillharbor with --data");

    // A second copy is another process, so the first holds the folder in a child.
    const auto folder = root.path() / "data";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        const DataFolder holding(folder);
        char signal = 1;
        static_cast<void>(::write(ready[1], &signal, 1));
        ::pause();
        std::_Exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    // NOLINTNEXTLINE(performance-no-automatic-move): the path is captured, so it is copied.
    expectExplained(explain([&] { return folder; }, [&] { const Driver driver({.dataFolder = folder}); }),
                    "another copy of Quillharbor (process " + std::to_string(first) + ")",
                    "Close the other copy first");
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    const Variable noHome("HOME", "relative");
    const Variable noDataHome("XDG_DATA_HOME", nullptr);
    if (::geteuid() == 0) {
        // A user whom the user database does not know has no home folder at all.
        EXPECT_EXIT(
            {
                if (::setuid(54321) != 0) std::_Exit(2);
                std::string shown;
                const int code = runOrExplain(
                    "quillharbor", defaultDataFolder, [] { defaultDataFolder(); },
                    [&](const StartFailure& failure) { shown = failure.message; });
                std::_Exit(code == 1 && shown.find("Set HOME") != std::string::npos ? 0 : 1);
            },
            testing::ExitedWithCode(0), "there is no home folder");
    }
}

TEST(ReadOnlyStores, TheEmbeddedServersBoardsAtMode0400AreKept) {
    const auto check = [] {
        const TemporaryFolder data;
        const auto boards = data.path() / "server" / "quillharbor.db";
        { const Driver first({.dataFolder = data.path()}); }
        const auto before = readFile(boards);
        if (!before || before->empty()) return 3;
        fs::permissions(boards, fs::perms::owner_read);
        { const Driver second({.dataFolder = data.path()}); }
        for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
            if (entry.path().string().find(".damaged") != std::string::npos) return 1;
        }
        return fs::status(boards).permissions() == (fs::perms::owner_read | fs::perms::owner_write) ? 0 : 4;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(check(), 0);
        return;
    }
    // Root writes every file whatever its mode, so the check runs as an ordinary user.
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            std::_Exit(check());
        },
        testing::ExitedWithCode(0), "");
}

/// A file may not grow past the size that the system allows a process: the app and the server inside it
/// take that as a write refused, keep what they could not write and carry on, where the system would
/// otherwise end the process.
TEST(FileSizeLimit, AWritePastItIsKeptInMemoryAndWrittenOnceTheLimitGoes) {
    const TemporaryFolder data;
    EXPECT_EXIT(
        {
            rlimit unlimited{};
            if (::getrlimit(RLIMIT_FSIZE, &unlimited) != 0) std::_Exit(2);
            rlimit limited = unlimited;
            limited.rlim_cur = 256 * 1024;
            if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) std::_Exit(2);
            Driver driver({.dataFolder = data.path()});
            driver.wait(2);
            auto& prefs = driver.engine().prefs;
            prefs.setString("LargeNote", std::string(512 * 1024, 'x'));
            prefs.commit();
            if (!prefs.unsaved() || prefs.getString("LargeNote").size() != 512 * 1024) std::_Exit(3);
            driver.wait(1);
            if (::setrlimit(RLIMIT_FSIZE, &unlimited) != 0) std::_Exit(2);
            prefs.commit();
            std::_Exit(prefs.unsaved() ? 4 : 0);
        },
        testing::ExitedWithCode(0), "");
}

/// Runs a program of the build's with these arguments and the display taken away; its exit code and
/// standard error.
std::pair<int, std::string> runProgram(const std::string& name, std::vector<std::string> arguments) {
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename(name);
    const TemporaryFolder scratch;
    const auto errors = scratch.path() / "errors";
    // A copy that wrongly starts is stopped after a while.
    std::string command = "DISPLAY= WAYLAND_DISPLAY= timeout -s KILL 30 '" + program.string() + "'";
    for (const auto& argument : arguments) command += " '" + argument + "'";
    command += " </dev/null >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errors).value_or("")};
}

std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[fs::relative(entry.path(), folder).string()] = readFile(entry.path()).value_or("(folder)");
    }
    return files;
}

TEST(OneAppAFolder, ASecondCopyOfTheAppOrTheDriverSaysSoAndChangesNothing) {
    const TemporaryFolder data;
    Driver first({.dataFolder = data.path()});
    first.open("Crossword");
    first.wait(3);
    const auto before = snapshot(data.path());
    for (const char* program : {"quillharbor", "quillharbor-drive"}) {
        SCOPED_TRACE(program);
        const auto [code, errors] = runProgram(program, {"--data", data.path().string()});
        EXPECT_EQ(code, 1);
        EXPECT_THAT(errors, HasSubstr("another copy of Quillharbor (process " + std::to_string(::getpid()) +
                                      ") is already using the data folder " + data.path().string()));
        EXPECT_EQ(snapshot(data.path()), before);
    }
    // Nor may a server of its own take the folder of the app's embedded one.
    const auto [code, errors] =
        runProgram("quillharbor-server", {"--data", (data.path() / "server").string()});
    EXPECT_EQ(code, 1);
    EXPECT_THAT(errors, HasSubstr("already in use"));
    EXPECT_EQ(snapshot(data.path()), before);
}

}  // namespace
}  // namespace qh
