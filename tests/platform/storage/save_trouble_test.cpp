/*
 * Checks what DataFolder, Preferences and writeFileAtomically do when file modes, another owner, a
 * full disk or a second process stand in their way. makeStores builds the folder that the mode and
 * owner tests then spoil, and snapshot compares a folder before and after a start that must be
 * refused. Checks that may run as another user report a fault as a string, because asOrdinaryUser
 * can run them in a forked child, whose gtest failures would not reach the parent. Three of the
 * FullDisk tests let a write fail, read the value back from memory, then free the disk and expect
 * it to be stored.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "../../support/small_disk.h"
#include "platform/base/files.h"
#include "platform/base/start_error.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

namespace fs = std::filesystem;

// Serves as the user id and as the group id, so files chowned to it belong to the child that
// asOrdinaryUser starts.
constexpr uid_t kNobody = 65534;

// Uses lstat, so a symbolic link is judged itself and not its target. The mask drops the file
// type: 0100600 becomes 0600. A path that cannot be examined gives 0, the same as a file at mode
// 0000, so a missing file fails any comparison with 0600.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// Every file below the folder, with its mode and contents: what "nothing changed" compares.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // The folder itself goes in under ".", so that a changed mode on it shows up as well as one on
    // its files.
    std::map<std::string, std::string> files{{".", std::to_string(modeOf(folder))}};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto name = fs::relative(entry.path(), folder).string();
        // The mode is written in decimal: a file at 0600 that holds "progress" becomes
        // "384:progress". A file that cannot be read counts as empty, so its contents are compared
        // only as far as the caller may read them. Owners and times are not recorded.
        files[name] = std::to_string(modeOf(entry.path())) + ":" + readFile(entry.path()).value_or("");
    }
    return files;
}

/// Runs `check` in a process of its own as an ordinary user when the tests run as root, who may open every
/// file; it returns what went wrong, or nothing.
void asOrdinaryUser(const std::function<std::string()>& check) {
    if (::geteuid() != 0) {
        EXPECT_EQ(check(), "");
        return;
    }
    // The group is changed before the user, since a process that has given up root may no longer
    // change its group. The child ends with 2 if that fails, 1 if the check found a fault and 0 if
    // not. It leaves through _Exit, so the parent's objects copied by the fork, such as a
    // TemporaryFolder, are not destroyed in the child and the folder stays on the disk.
    EXPECT_EXIT(
        {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
            const std::string fault = check();
            if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
            std::_Exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

/// A data folder whose preferences hold one commit in the store and one still in its log, as a copy taken
/// while the app ran would, beside a save of a game.
void makeStores(const fs::path& folder) {
    // The stores are made here and copied out while still open, so the caller's folder gets files
    // that no running object holds.
    const TemporaryFolder running;
    {
        // This scope closes the store before the second value is written, so that "inStore" and
        // "inLog" come from two separate openings.
        const DataFolder data(running.path());
        Preferences first(running.path() / "preferences.db");
        first.setInt("inStore", 1);
        first.commit();
    }
    // Both objects have to live until the copies below are made: closing the preferences first
    // could move the commit out of the log.
    const DataFolder data(running.path());
    Preferences preferences(running.path() / "preferences.db");
    preferences.setInt("inLog", 2);
    preferences.commit();
    // The caller passes a folder that does not hold these files yet, as copy_file throws when its
    // target exists. Three files are copied and no lock, so the tests that need a lock make one
    // themselves.
    fs::create_directories(folder);
    for (const char* name : {"preferences.db", "preferences.db-wal"})
        fs::copy_file(running.path() / name, folder / name);
    data.write("save.dat", "progress");
    fs::copy_file(running.path() / "save.dat", folder / "save.dat");
}

// Returns the first fault found, or an empty string when both modes pass; the name tells what
// would be wrong, not what is expected.
std::string readOnlyStoresAreLost() {
    for (const auto mode : {fs::perms::owner_read, fs::perms::none}) {
        const TemporaryFolder root;
        const auto folder = root.path() / "data";
        makeStores(folder);
        // Without a commit in the log, finding "inLog" later would not show that the log had been
        // read.
        if (fs::file_size(folder / "preferences.db-wal") == 0) return "the log holds no commit";
        for (const char* name : {"preferences.db", "preferences.db-wal", "save.dat"})
            fs::permissions(folder / name, mode);
        const std::string at = mode == fs::perms::none ? " at mode 0000" : " at mode 0400";

        const DataFolder data(folder);
        Preferences preferences(folder / "preferences.db");
        if (preferences.getInt("inStore") != 1 || preferences.getInt("inLog") != 2)
            return "the preferences were lost" + at;
        if (data.read("save.dat") != "progress") return "the save was lost" + at;
        // Files set aside carry ".damaged" in their name, as the lock test below expects. A store
        // that merely has the wrong mode must not be treated that way.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().string().find(".damaged") != std::string::npos)
                return entry.path().filename().string() + " was set aside" + at;
        }
        for (const char* name : {"preferences.db", "preferences.db-wal", "save.dat"}) {
            // A log that had been deleted fails here too, because modeOf gives 0 for it.
            if (modeOf(folder / name) != 0600) return std::string(name) + " is not the owner's to write" + at;
        }
        // The right mode alone does not prove that the store takes new values, so one more commit
        // has to reach the disk.
        preferences.setInt("inLog", 3);
        preferences.commit();
        if (preferences.unsaved()) return "the preferences cannot be written" + at;
    }
    return "";
}

TEST(ReadOnlyStores, AreMadeTheOwnersAgainAndKeepEveryCommit) {
    asOrdinaryUser(readOnlyStoresAreLost);
}

/// The data folder and its lock, of this user's, at modes that keep even their owner out.
std::string aFolderOrLockTheOwnerMayNotWriteStopsTheStart() {
    // `locked` says whether a lock file exists before the start. In the row where it is false the
    // lock's mode is not used. A folder at 0500 can be read but takes no new entries; at 0000 its
    // entries cannot even be reached.
    const struct {
        fs::perms folder;
        fs::perms lock;
        bool locked;
    } cases[] = {
        {fs::perms(0700), fs::perms(0400), true},  {fs::perms(0700), fs::perms(0000), true},
        {fs::perms(0700), fs::perms(0200), true},  {fs::perms(0500), fs::perms(0600), true},
        {fs::perms(0500), fs::perms(0600), false}, {fs::perms(0000), fs::perms(0400), true},
    };
    for (const auto& [folderMode, lockMode, locked] : cases) {
        // The {:o} format needs a plain integer, hence the casts: 0700 is printed as 700.
        const std::string at =
            fmt::format(" with the folder at {:o} and {}", int(folderMode),
                        locked ? fmt::format("the lock at {:o}", int(lockMode)) : "no lock");
        const TemporaryFolder root;
        const auto folder = root.path() / "data";
        makeStores(folder);
        // Opening and closing the folder once makes a real lock file, which nobody holds when the
        // start under test begins.
        if (locked) {
            { const DataFolder first(folder); }
            // The lock's mode is set before the folder's: with the folder at 0000 the owner could
            // no longer reach the lock.
            fs::permissions(folder / DataFolder::kLockName, lockMode);
        }
        fs::permissions(folder, folderMode);
        try {
            const DataFolder data(folder);
            if (data.read("save.dat") != "progress") return "the save was lost" + at;
            if (modeOf(folder) != 0700 || modeOf(folder / DataFolder::kLockName) != 0600)
                return "the folder or its lock is not the owner's again" + at;
            if (!data.write("save.dat", "more")) return "the save cannot be written" + at;
        } catch (const StartError& error) {
            return error.what() + at;
        }
    }
    return "";
}

TEST(ReadOnlyStores, TheDataFolderAndItsLockAreMadeTheOwnersAgain) {
    asOrdinaryUser(aFolderOrLockTheOwnerMayNotWriteStopsTheStart);
}

TEST(ReadOnlyStores, WhatIsNoFileInTheLocksPlaceIsSetAside) {
    for (const std::string_view form : {"folder", "link", "fifo"}) {
        SCOPED_TRACE(form);
        const TemporaryFolder root;
        const auto folder = root.path() / "data";
        const auto lock = folder / DataFolder::kLockName;
        makeStores(folder);
        // Lies outside the data folder, as the target of the link. If the start followed the link
        // and wrote to it, these contents would change.
        ASSERT_TRUE(writeFileAtomically(root.path() / "elsewhere", "someone else's"));
        // The entry inside makes the folder non-empty, so it could not be removed as an empty one.
        if (form == "folder") fs::create_directories(lock / "inside");
        if (form == "link") fs::create_symlink(root.path() / "elsewhere", lock);
        if (form == "fifo") {
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        }
        {
            const DataFolder data(folder);
            EXPECT_EQ(data.read("save.dat"), "progress");
            // symlink_status looks at the entry itself. With plain status, a link left in place
            // would pass as the regular file it points to.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(lock.string() + ".damaged")));
        }
        EXPECT_EQ(readFile(root.path() / "elsewhere"), "someone else's");
    }
}

TEST(ReadOnlyStores, AnotherUsersStoreStopsTheStartAndNothingIsTouched) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
    const TemporaryFolder root;
    // The child must be able to pass through this folder to reach "data", so others get the right
    // to read and enter it.
    fs::permissions(root.path(), fs::perms(0755));
    const auto folder = root.path() / "data";
    makeStores(folder);
    // A run under sudo left root's store in the player's folder, which the player may read but not write.
    for (const char* name : {"preferences.db", "preferences.db-wal", "save.dat"})
        fs::permissions(folder / name, fs::perms(0644));
    // The folder and the save go to kNobody while the two preferences files stay root's. The error
    // therefore has to name preferences.db, and not just the folder.
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    // Open to others as well, which the app would close, were it to start.
    fs::permissions(folder, fs::perms(0755));
    ASSERT_EQ(::chown((folder / "save.dat").c_str(), kNobody, kNobody), 0);
    // Taken as root in the parent, before and after the child's attempt, so both snapshots can
    // read the files whatever their modes.
    const auto before = snapshot(folder);
    asOrdinaryUser([&]() -> std::string {
        try {
            const DataFolder data(folder);
            return "the folder was opened";
        } catch (const StartError& error) {
            const std::string what = error.what();
            if (what.find("preferences.db") == std::string::npos ||
                what.find("another user") == std::string::npos)
                return "the error does not name the file: " + what;
            if (error.advice.find("chown") == std::string::npos) return "no advice: " + error.advice;
        }
        return "";
    });
    EXPECT_EQ(snapshot(folder), before);
}

/// A disk of 2 MB of its own, for the tests of what a full disk does (skipped where it cannot be mounted).
class FullDisk : public testing::Test {
protected:
    void SetUp() override { QH_NEEDS_SMALL_DISK(disk); }
    std::filesystem::path preferencesFile() const { return disk.path() / "preferences.db"; }

    // Has to be declared before the disk, which is made at a path below it; members are destroyed
    // in reverse, so the disk goes first.
    const TemporaryFolder root;
    const SmallDisk disk{root.path() / "disk"};
};

TEST_F(FullDisk, AKeyTooLargeForTheSpaceLeftHoldsNoOtherBackAndGivesItsSpaceBack) {
    const auto file = preferencesFile();
    Preferences preferences(file);
    preferences.setInt("level", 1);
    preferences.commit();
    // Leaves about 256 KiB free, a quarter of the 1 MiB value set below, while the two small
    // values still fit.
    disk.fill(256 * 1024);
    const std::size_t before = disk.freeBytes();

    // The large value is set first, so a commit that stopped at the first failure would leave the
    // level and the nickname unsaved.
    preferences.setString("statistics", std::string(std::size_t{1} << 20, 's'));
    preferences.setInt("level", 2);
    preferences.setString("nickname", "Ada");
    preferences.commit();
    EXPECT_TRUE(preferences.unsaved("statistics"));
    EXPECT_FALSE(preferences.unsaved("level"));
    EXPECT_FALSE(preferences.unsaved("nickname"));
    EXPECT_EQ(preferences.trouble(), SaveTrouble::DiskFull);
    EXPECT_EQ(preferences.getString("statistics").size(), std::size_t{1} << 20);
    // The failed transaction does not keep the disk full for every other save.
    EXPECT_GT(disk.freeBytes(), before / 2);
    {
        // A second reader of the same file sees what was stored, not what the first object holds
        // in memory.
        const Preferences reread(file);
        EXPECT_EQ(reread.getInt("level"), 2);
        EXPECT_EQ(reread.getString("nickname"), "Ada");
        EXPECT_FALSE(reread.has("statistics"));
    }
    // Tried again on every commit, however often, without the disk filling up.
    for (int attempt = 0; attempt < 5; ++attempt) preferences.commit();
    EXPECT_GT(disk.freeBytes(), before / 2);

    disk.free();
    preferences.commit();
    EXPECT_FALSE(preferences.unsaved());
    EXPECT_EQ(preferences.trouble(), SaveTrouble::None);
    EXPECT_EQ(Preferences(file).getString("statistics").size(), std::size_t{1} << 20);
}

TEST_F(FullDisk, ASmallDiskIsNotFilledByTheLogOfManySmallCommits) {
    const auto file = preferencesFile();
    Preferences preferences(file);
    // An hour of play commits a few small changes every few seconds: each adds a page or two to the log.
    for (int commit = 1; commit <= 3000; ++commit) {
        preferences.setInt("moves", commit);
        // The length runs from 0 to 199 and starts again, so the value differs from the one before
        // at each commit.
        preferences.setString("board", std::string(static_cast<std::size_t>(commit % 200), 'b'));
        preferences.commit();
        ASSERT_FALSE(preferences.unsaved()) << "after " << commit << " commits, with "
                                            << fs::file_size(file.string() + "-wal") << " bytes in the log";
    }
    EXPECT_LT(fs::file_size(file.string() + "-wal"), disk.freeBytes());
    EXPECT_EQ(Preferences(file).getInt("moves"), 3000);
}

TEST_F(FullDisk, AFileThatCannotBeWrittenIsKeptInMemoryAndWrittenOnceThereIsRoom) {
    DataFolder data(disk.path() / "data");
    // Written with a leading slash and asked for below without one: both name the same file.
    ASSERT_TRUE(data.write("/save_data.json", "first"));
    disk.fill();

    EXPECT_FALSE(data.write("/save_data.json", "second"));
    EXPECT_TRUE(data.unwritten("save_data.json"));
    EXPECT_EQ(data.trouble(), SaveTrouble::DiskFull);
    // The game reads what it last wrote; the disk keeps the last whole version.
    EXPECT_EQ(data.read("save_data.json"), "second");
    // readFile goes to the disk directly, past the copy that `data` holds in memory.
    EXPECT_EQ(readFile(data.path() / "save_data.json"), "first");
    EXPECT_FALSE(data.retryUnwritten());

    disk.free();
    EXPECT_TRUE(data.retryUnwritten());
    EXPECT_EQ(readFile(data.path() / "save_data.json"), "second");
    EXPECT_EQ(data.trouble(), SaveTrouble::None);
    EXPECT_FALSE(data.unwritten("save_data.json"));
}

TEST_F(FullDisk, WhatIsAddedToAFileOnAFullDiskIsKeptInMemoryAndWrittenOnceThereIsRoom) {
    DataFolder data(disk.path() / "data");
    ASSERT_TRUE(data.append("game.journal", "move 1\n"));
    // Room for a part of the next line alone.
    disk.fill(3);
    const std::string line(10'000, 'm');
    EXPECT_FALSE(data.append("game.journal", line + "\n"));
    EXPECT_EQ(data.trouble(), SaveTrouble::DiskFull);
    // This line has to wait behind the long one. Written ahead of it, the journal would be out of
    // order after the retry.
    EXPECT_FALSE(data.append("game.journal", "move 3\n"));
    const std::string whole = "move 1\n" + line + "\nmove 3\n";
    EXPECT_EQ(data.read("game.journal"), whole);
    // The disk keeps the last whole line.
    EXPECT_EQ(readFile(data.path() / "game.journal"), "move 1\n");
    EXPECT_FALSE(data.retryUnwritten());

    disk.free();
    EXPECT_TRUE(data.retryUnwritten());
    EXPECT_EQ(readFile(data.path() / "game.journal"), whole);
    // Once the backlog is written, an append goes to the disk again and must not repeat the lines
    // already there.
    EXPECT_TRUE(data.append("game.journal", "move 4\n"));
    EXPECT_EQ(readFile(data.path() / "game.journal"), whole + "move 4\n");
}

TEST(OneProcessAFolder, ASecondProcessIsRefusedAndChangesNothing) {
    const TemporaryFolder root;
    const auto folder = root.path() / "data";
    const DataFolder first(folder);
    // The same process may open it again: the engine and its start both do.
    const DataFolder again(folder);
    ASSERT_TRUE(first.write("save.dat", "progress"));
    ASSERT_TRUE(writeFileAtomically(folder / "playerInfo.db", "towers"));
    // A start that repaired modes before it looked at the lock would turn this 0400 into something
    // else, and the snapshot would show it.
    fs::permissions(folder / "playerInfo.db", fs::perms::owner_read);
    const auto before = snapshot(folder);
    // The parent of the child is the process that holds the folder, so the error has to contain
    // its process id. The child ends with 0 for the right error, 3 for a wrong text or missing
    // advice, and 1 if the folder opened.
    EXPECT_EXIT(
        {
            try {
                const DataFolder second(folder);
            } catch (const StartError& error) {
                const std::string what = error.what();
                const bool named = what.find("another copy") != std::string::npos &&
                                   what.find(std::to_string(::getppid())) != std::string::npos;
                std::_Exit(named && !error.advice.empty() ? 0 : 3);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(snapshot(folder), before);
}

TEST(OneProcessAFolder, TwoProcessesWritingOneFileNeverMixTheirVersions) {
    const TemporaryFolder root;
    const auto file = root.path() / "save.dat";
    constexpr int kWrites = 300;
    const auto write = [&](char letter) {
        int failed = 0;
        // Each version is 64 KiB of a single letter, so a file mixed from two versions shows a
        // second letter or another size.
        const std::string contents(std::size_t{64} << 10, letter);
        for (int i = 0; i < kWrites; ++i) failed += writeFileAtomically(file, contents) ? 0 : 1;
        return failed;
    };
    // The child writes 'b' while the parent writes 'a'. It leaves through _Exit, as its copy of
    // `root` would otherwise remove the folder that the parent still uses.
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(write('b') == 0 ? 0 : 1);
    EXPECT_EQ(write('a'), 0);
    // The child has to be finished before the file is read, or the contents and the drafts could
    // still change.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
    const auto contents = readFile(file).value_or("");
    ASSERT_EQ(contents.size(), std::size_t{64} << 10);
    EXPECT_TRUE(contents.find_first_not_of(contents.front()) == std::string::npos) << "a mixed version";
    for (const auto& entry : fs::directory_iterator(root.path()))
        EXPECT_FALSE(isDraft(entry.path())) << entry.path();
}

}  // namespace
}  // namespace qh
