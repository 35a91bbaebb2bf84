#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>

#include "platform/base/files.h"
#include "server/sqlite.h"
#include "server/store.h"
#include "server_process.h"
#include "test_client.h"

namespace qh::server {
namespace {

using testing::HasSubstr;

void expectRefusal(ServerProcess&& process, const std::string& reason) {
    ASSERT_THAT(process.firstLine(), HasSubstr(reason));
    EXPECT_EQ(process.readLine(), "");
    EXPECT_EQ(process.wait(), EXIT_FAILURE);
}

TEST(ServerProgram, KeepsWhatItConfirmedWhenKilledAndStopsCleanlyWithAClientConnected) {
    const TemporaryFolder data;
    ServerProcess first(data.path());
    TestClient before(first.port());
    before.signIn();
    const std::string record = "/db/YQ-/all/" + before.uid;
    ASSERT_EQ(before.put(record + "/userScoreWeekQYearSort", "-5").status, 204);
    first.stop(SIGKILL);

    ServerProcess second(data.path());
    TestClient after(second.port());
    after.token = before.token;
    EXPECT_EQ(after.put(record + "/userName", R"("Ann")").status, 204);
    EXPECT_EQ(after.get("/db/YQ-/all?orderBy=userName&limit=1").body,
              R"([{"key":")" + before.uid + R"(","value":{"userName":"Ann","userScoreWeekQYearSort":-5}}])");
    EXPECT_EQ(second.stop(SIGTERM), EXIT_SUCCESS);
    EXPECT_EQ(second.readLine(), "");
}

TEST(ServerProgram, RefusesATakenPortOrABadAddress) {
    const TemporaryFolder data;
    const ServerProcess running(data.path());
    expectRefusal(ServerProcess(data.path(), "127.0.0.1:" + std::to_string(running.port())),
                  "the port is taken");
    expectRefusal(ServerProcess(data.path(), "127.0.0.1:70000"), "HOST:PORT");
}

TEST(ServerProgram, ASecondServerOnOneDataFolderIsRefusedAndTheFirstServesOn) {
    const TemporaryFolder data;
    ServerProcess first(data.path());
    const auto before = readFile(data.path() / Store::kFileName);
    expectRefusal(ServerProcess(data.path()), "already in use by process " + std::to_string(first.id()));
    EXPECT_EQ(readFile(data.path() / Store::kFileName), before);
    TestClient client(first.port());
    client.signIn();
    EXPECT_FALSE(client.uid.empty());
    EXPECT_EQ(first.stop(SIGTERM), EXIT_SUCCESS);
    // Its lock goes with it.
    const ServerProcess next(data.path());
    EXPECT_THAT(next.firstLine(), HasSubstr("Listening on "));
}

/// A folder that another user made, or a link of theirs in a folder of ours, could turn what the server does
/// to its own files (making them private, writing its log) onto files of someone else's: each is refused,
/// and nothing outside is changed. Only a link of the server's own user is followed.
TEST(ServerProgram, RefusesWhatAnotherUserPutInItsDataFolderAndChangesNothingThroughIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root to make";
    namespace fs = std::filesystem;
    constexpr uid_t kOtherUser = 65534;
    const TemporaryFolder root;
    const auto victim = root.path() / "victim";
    const auto victimFile = root.path() / "victim.txt";
    fs::create_directory(victim);
    fs::permissions(victim, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    ASSERT_TRUE(writeFileAtomically(victimFile, "not the server's"));
    fs::permissions(victimFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read);
    const auto theirLink = [&](const fs::path& to, const fs::path& link) {
        fs::create_symlink(to, link);
        ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    };
    const auto ours = [&](const std::string& name) {
        auto folder = root.path() / name;
        fs::create_directory(folder);
        return folder;
    };

    const auto theirs = ours("theirs");
    ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
    theirLink(victim, theirs / "sets");
    theirLink(victim, root.path() / "their link");
    const auto withSets = ours("with their sets");
    theirLink(victim, withSets / "sets");
    const auto withLog = ours("with their log");
    theirLink(victimFile, withLog / (std::string(Store::kFileName) + "-wal"));
    for (const auto& [data, refused] : {std::pair{theirs, theirs},
                                        {root.path() / "their link", root.path() / "their link"},
                                        {withSets, withSets / "sets"},
                                        {withLog, withLog / (std::string(Store::kFileName) + "-wal")}}) {
        SCOPED_TRACE(data.string());
        expectRefusal(ServerProcess(data), refused.string() + " belongs to another user");
        EXPECT_EQ(fs::status(victim).permissions() & fs::perms::all, fs::perms(0755));
        EXPECT_EQ(fs::status(victimFile).permissions() & fs::perms::all, fs::perms(0644));
        EXPECT_EQ(readFile(victimFile), "not the server's");
        EXPECT_TRUE(fs::is_empty(victim));
    }
    // A link of its own user's is the operator's choice, and leads to the data folder.
    const auto own = ours("own");
    fs::create_symlink(own, root.path() / "own link");
    ServerProcess server(root.path() / "own link");
    EXPECT_THAT(server.firstLine(), HasSubstr("Listening on "));
    EXPECT_TRUE(fs::exists(own / Store::kFileName));
}

TEST(ServerProgram, RefusesADamagedDatabaseAndLeavesItUntouched) {
    constexpr size_t kPage = 4096;
    const TemporaryFolder data;
    const auto file = data.path() / Store::kFileName;
    Store(file).createAccount();
    const std::string sound = readFile(file).value();

    for (const auto& damaged : {std::string(kPage, 'x'), sound.substr(0, 2 * kPage),
                                std::string(sound).replace(2 * kPage, kPage, kPage, 'x')}) {
        ASSERT_TRUE(writeFileAtomically(file, damaged));
        expectRefusal(ServerProcess(data.path()), file.string());
        EXPECT_TRUE(readFile(file) == damaged);
    }
}

/// The lines that it writes until it ends.
std::vector<std::string> linesUntilStopped(ServerProcess& process) {
    EXPECT_EQ(process.stop(SIGTERM), EXIT_SUCCESS);
    std::vector<std::string> lines;
    for (auto line = process.readLine(); !line.empty(); line = process.readLine()) lines.push_back(line);
    return lines;
}

/// Writes past the size that the system allows one file are refused as on a full disk, logged in a line
/// or two, and the server goes on answering.
TEST(ServerProgram, UnderAFileSizeLimitRefusesTheWriteAndCarriesOn) {
    const TemporaryFolder data;
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    rlimit limited = unlimited;
    limited.rlim_cur = 256 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::optional<ServerProcess> server;
    server.emplace(data.path(), "127.0.0.1:0", std::vector<std::string>{"--today", "2030-03-01"});
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);

    TestClient client(server->port());
    client.signIn();
    std::map<int, int> answers;
    for (int i = 0; i < 200; ++i) {
        const auto record = fmt::format("/db/DQ-2030-03-01/board{}/{}/userName", i % 30, client.uid);
        ++answers[client.put(record, fmt::format(R"("Player{}")", i)).status];
    }
    EXPECT_GT(answers[204], 0);
    EXPECT_GT(answers[500], 0) << "the file never reached the limit";
    EXPECT_EQ(answers[204] + answers[500], 200);
    EXPECT_EQ(client.get("/XML/pingtest.html").status, 200);
    EXPECT_EQ(client.get("/db/DQ-2030-03-01/board0?orderBy=userName&limit=1").status, 200);

    const auto lines = linesUntilStopped(*server);
    EXPECT_LE(lines.size(), 4u);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines.back(), HasSubstr("more failures since the last line"));
}

TEST(ServerProgram, TakesScoresForTheDayThatItIsToldIsToday) {
    const TemporaryFolder data;
    ServerProcess server(data.path(), "127.0.0.1:0", {"--today", "2030-03-01"});
    TestClient client(server.port());
    client.signIn();
    const auto record = "/all/" + client.uid + "/userScoreDailySort";
    EXPECT_EQ(client.put("/db/DQ-2030-03-01" + record, "-1").status, 204);
    EXPECT_EQ(client.put("/db/DQ-2030-03-05" + record, "-1").status, 400);
    expectRefusal(ServerProcess(data.path(), "127.0.0.1:0", {"--today", "2030-02-30"}), "--today");
}

/// A database past the size that is checked before it opens, with a page in its middle overwritten.
/// Returns its size.
std::uintmax_t makeLargeDamagedDatabase(const std::filesystem::path& file) {
    constexpr size_t kPage = 4096;
    {
        const Store schema(file);
        sqlite::Connection database(file);
        database.run(R"(
            WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 18000)
            INSERT INTO feedback SELECT n, hex(randomblob(1900)) FROM numbers)");
    }
    const auto size = std::filesystem::file_size(file);
    std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
    damage.seekp(static_cast<std::streamoff>(size / kPage / 2 * kPage));
    damage << std::string(kPage, 'x');
    return size;
}

/// A large database opens at once and is checked whole while the server answers, and damage found then
/// is reported. One cut short is checked before it opens.
TEST(ServerProgram, OpensALargeDatabaseAtOnceAndReportsDamageFoundWhileItRuns) {
    const TemporaryFolder data;
    const auto file = data.path() / Store::kFileName;
    const auto size = makeLargeDamagedDatabase(file);
    ASSERT_GT(size, 64u * 1024 * 1024);
    {
        ServerProcess server(data.path());
        ASSERT_THAT(server.firstLine(), HasSubstr("Listening on"));
        EXPECT_EQ(TestClient(server.port()).get("/XML/pingtest.html").status, 200);
        EXPECT_THAT(server.readLine(), AllOf(HasSubstr(file.string()), HasSubstr("is damaged")));
    }
    std::filesystem::resize_file(file, size / 2 + 100);
    expectRefusal(ServerProcess(data.path()), file.string());
}

/// The check of a large database can take as long as reading all of it: a server stopped meanwhile cuts
/// it short, and so reports nothing of it. The check here is short, and a stop that comes only after it
/// has found the damage sees it reported, so the server is stopped a few times; a server that lets the
/// check run to its end reports it every time.
TEST(ServerProgram, StoppedWhileItChecksALargeDatabaseCutsTheCheckShort) {
    const TemporaryFolder data;
    makeLargeDamagedDatabase(data.path() / Store::kFileName);
    bool cutShort = false;
    for (int attempt = 0; attempt < 5 && !cutShort; ++attempt) {
        ServerProcess server(data.path());
        ASSERT_THAT(server.firstLine(), HasSubstr("Listening on"));
        ASSERT_EQ(server.stop(SIGTERM), EXIT_SUCCESS);
        cutShort = server.readLine().empty();
    }
    EXPECT_TRUE(cutShort) << "the damage was reported after every stop";
}

}  // namespace
}  // namespace qh::server
