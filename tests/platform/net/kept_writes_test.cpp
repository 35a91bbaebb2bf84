/*
 * Checks what becomes of writes that the server does not take. Those that fail for a passing
 * reason are kept in a file on the device, sent again in order when the server answers or at the
 * next start, and dropped once taken; a refusal for good is not kept. A typical test sets the
 * server's status, writes, settles the network and then compares taken() with the expected paths
 * and bodies. The tests that fork a process stay outside the fixture, whose server runs a thread.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "platform/base/files.h"
#include "platform/net/network.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A server that gives accounts, answers reads with an empty board, and answers each write with the status
/// of the moment, noting the writes that it took.
class FlakyServer {
public:
    FlakyServer() {
        // Signing in always works and gives the same account, so a write's fate depends on
        // writeStatus alone.
        server_.Post("/auth/anonymous", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"uid":"u1","token":"t1"})", "application/json");
        });
        server_.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[]", "application/json");
        });
        server_.Put(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's threads, while taken() is called from the test's.
            const std::scoped_lock lock(mutex_);
            response.status = writeStatus;
            // Only 204 counts as taken. Path and body are joined by a space, so one string shows
            // where a value went and what it was.
            if (writeStatus == 204) taken_.push_back(request.path + " " + request.body);
        });
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FlakyServer() { server_.stop(); }

    const std::string& url() const { return url_; }
    std::vector<std::string> taken() {
        const std::scoped_lock lock(mutex_);
        // Empties the list as it hands it over, so each call tells only of the writes since the
        // call before.
        return std::exchange(taken_, {});
    }

    // Change it only while the network is idle: the handler reads it twice, and requests under way
    // would otherwise meet either status.
    std::atomic<int> writeStatus = 204;

private:
    httplib::Server server_;
    std::string url_;
    std::jthread thread_;
    std::mutex mutex_;
    std::vector<std::string> taken_;
};

class KeptWrites : public testing::Test {
protected:
    /// The device keeps its writes for one server id, whatever the address.
    Network::Options options(const std::string& url) const {
        // The id names the file, so writes kept against an address where nobody listens are found
        // again by a network that uses the real server.
        return {.serverUrl = url, .dataFolder = device.path(), .serverId = "shared"};
    }

    // The continuation holds the bare pointer, so the result must live until the answer has been
    // delivered. Null means that the test does not need it.
    static void write(Network& network, const std::string& path, int score, WriteResult* result = nullptr) {
        network.database().reference(path).set(score, [result](const WriteResult& answer) {
            if (result) *result = answer;
        });
    }
    // The answer itself does not matter; a read that succeeds is the sign that the server can be
    // reached.
    static void read(Network& network) {
        network.database().reference("DQ-2030-03-01/all").readFirst(50, "userScoreDailySort", [](auto&) {});
    }
    // Waiting comes first, as deliver() hands over the answers that have arrived by then. Results
    // passed to write() are to be read only after this.
    static void settle(Network& network) {
        network.waitUntilIdle();
        network.deliver();
    }

    TemporaryFolder device;
    FlakyServer server;
};

TEST_F(KeptWrites, APassingFailureIsSentAgainInOrderOnceTheServerAnswers) {
    // Server trouble, full storage, too many requests and a timeout can all pass, so each must
    // lead to keeping the write.
    for (const int status : {500, 503, 507, 429, 408}) {
        SCOPED_TRACE(status);
        // The device folder is shared by all rounds, so a write left over from one status would
        // show up in the next.
        Network network(options(server.url()));
        server.writeStatus = status;
        WriteResult first;
        write(network, "DQ-2030-03-01/all/p/userScoreDailySort", -10, &first);
        write(network, "MQ-203003/all/p/userScoreMonthlySort", -30);
        settle(network);
        // The caller learns both things: the write has not succeeded, and it will be tried again.
        EXPECT_FALSE(first.ok());
        EXPECT_TRUE(first.kept);
        EXPECT_THAT(server.taken(), IsEmpty());

        // A read that the server answers brings them, the older first.
        server.writeStatus = 204;
        read(network);
        settle(network);
        EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort -10",
                                                "/db/MQ-203003/all/p/userScoreMonthlySort -30"));
        // Taken, they are sent no more.
        read(network);
        settle(network);
        EXPECT_THAT(server.taken(), IsEmpty());
    }
}

TEST_F(KeptWrites, GoBeforeANewWriteAndGiveWayToANewerOneOfTheSamePath) {
    Network network(options(server.url()));
    server.writeStatus = 500;
    write(network, "DQ-2030-03-01/all/p/userScoreDailySort", -10);
    write(network, "DQ-2030-03-01/all/p/userName", 0);
    settle(network);
    server.writeStatus = 204;
    // The kept -10 still goes out, but ahead of this -20, so the newest score is the last to
    // arrive and stands.
    write(network, "DQ-2030-03-01/all/p/userScoreDailySort", -20);
    write(network, "DQ-2030-03-02/all/p/userScoreDailySort", -5);
    settle(network);
    EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort -10",
                                            "/db/DQ-2030-03-01/all/p/userName 0",
                                            "/db/DQ-2030-03-01/all/p/userScoreDailySort -20",
                                            "/db/DQ-2030-03-02/all/p/userScoreDailySort -5"));

    // A newer write to a path, failed as well, is the one kept for it.
    server.writeStatus = 500;
    write(network, "DQ-2030-03-03/all/p/userScoreDailySort", -1);
    write(network, "DQ-2030-03-03/all/p/userScoreDailySort", -2);
    settle(network);
    server.writeStatus = 204;
    read(network);
    settle(network);
    EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-03/all/p/userScoreDailySort -2"));
}

TEST_F(KeptWrites, ARefusalForGoodIsNotSentAgain) {
    Network network(options(server.url()));
    // These refusals would be the same on a second attempt, so keeping such a write would only
    // repeat it.
    for (const int status : {400, 403, 404, 413}) {
        server.writeStatus = status;
        WriteResult result;
        // The status doubles as the score, so a write that was wrongly sent later would show which
        // refusal it came from.
        write(network, "DQ-2030-03-01/all/p/userScoreDailySort", -status, &result);
        settle(network);
        EXPECT_FALSE(result.kept) << status;
    }
    server.writeStatus = 204;
    read(network);
    settle(network);
    EXPECT_THAT(server.taken(), IsEmpty());
}

TEST_F(KeptWrites, WithNoConnectionTheyAreKeptOnTheDeviceAndSentAtTheNextStart) {
    {
        // Nothing listens at this port. The end of the block destroys the network as leaving the
        // app would, so what follows can rest only on the file.
        Network offline(options("http://127.0.0.1:1"));
        WriteResult result;
        write(offline, "DQ-2030-03-01/all/p/userScoreDailySort", -10, &result);
        write(offline, "DQ-2030-03-01/all/p/userName", 0);
        settle(offline);
        EXPECT_TRUE(result.kept);
    }
    const auto kept = device.path() / "outbox" / "shared.json";
    ASSERT_TRUE(std::filesystem::exists(kept));
    // An exact comparison: the owner may read and write, and neither the group nor others may do
    // anything.
    EXPECT_EQ(std::filesystem::status(kept).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        Network online(options(server.url()));
        // No read or write is asked for here, so it is the start itself that sends what was kept.
        settle(online);
        EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort -10",
                                                "/db/DQ-2030-03-01/all/p/userName 0"));
    }
    // Once the last write is taken, the file is removed and not left behind empty.
    EXPECT_FALSE(std::filesystem::exists(kept));
    Network again(options(server.url()));
    settle(again);
    EXPECT_THAT(server.taken(), IsEmpty());
}

// A file, or a link to one, where the folders of kept writes and accounts belong is set aside, rather than
// keeping every score from the device and every account from being saved.
TEST_F(KeptWrites, WhatIsNoFolderInPlaceOfTheirsOrTheAccountsIsSetAside) {
    const auto outbox = device.path() / "outbox";
    const auto accounts = device.path() / "accounts";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a file" : "a file");
        for (const auto& folder : {outbox, accounts}) {
            // Written anew for each folder, since without links the rename below takes it away.
            // With links it stays as the target of both.
            ASSERT_TRUE(writeFileAtomically(device.path() / "other", "kept"));
            if (link) {
                std::filesystem::create_symlink(device.path() / "other", folder);
            } else {
                std::filesystem::rename(device.path() / "other", folder);
            }
        }
        {
            Network offline(options("http://127.0.0.1:1"));
            WriteResult result;
            write(offline, "DQ-2030-03-01/all/p/userScoreDailySort", 7, &result);
            settle(offline);
            EXPECT_TRUE(result.kept);
        }
        // The obstacle has made way for a real folder with the kept write inside.
        EXPECT_TRUE(std::filesystem::exists(outbox / "shared.json"));
        {
            Network online(options(server.url()));
            settle(online);
            EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort 7"));
        }
        // Checked only after the run with a server, because offline there is no account to save.
        EXPECT_TRUE(std::filesystem::exists(accounts / "shared.json"));
        for (const auto& folder : {outbox, accounts}) {
            const auto aside = folder.string() + ".damaged";
            // For a link, the link itself must have been moved and not its target copied. In both
            // cases the old contents can still be read.
            EXPECT_TRUE(std::filesystem::is_symlink(aside) == link && readFile(aside) == "kept") << aside;
            // Clears both names so that the second pass can put its links in the same places.
            std::filesystem::remove_all(folder);
            std::filesystem::remove(aside);
        }
    }
}

TEST_F(KeptWrites, ADamagedFileOfKeptWritesIsSetAside) {
    const auto kept = device.path() / "outbox" / "shared.json";
    std::filesystem::create_directories(kept.parent_path());
    // The first text is sound JSON, but its path is not one of the database's, so it must not be
    // sent. The others are cut short or hold a number for a path.
    for (const char* damaged : {"[{\"path\":\"/auth/anonymous\",\"body\":\"{}\"}]", "{", "[{\"path\":1}]"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(writeFileAtomically(kept, damaged));
        Network network(options(server.url()));
        settle(network);
        EXPECT_THAT(server.taken(), IsEmpty());
        EXPECT_TRUE(std::filesystem::exists(kept.string() + ".damaged"));
        // Removed so that the next round's copy gets this same name, not one with a number added.
        std::filesystem::remove(kept.string() + ".damaged");
    }
}

TEST_F(KeptWrites, OfAPartlyDamagedFileThoseThatCanBeReadAreSent) {
    const auto kept = device.path() / "outbox" / "shared.json";
    std::filesystem::create_directories(kept.parent_path());
    // Of five entries two are usable. The others have a path outside the database, are no object,
    // or have a body that is not whole JSON. The usable ones keep their order.
    ASSERT_TRUE(writeFileAtomically(kept, R"([{"path":"/auth/anonymous","body":"{}"},
        {"path":"/db/DQ-2030-03-01/all/p/userScoreDailySort","body":"-10"}, 7, {"path":"/db/x","body":"{"},
        {"path":"/db/DQ-2030-03-01/all/p/userName","body":"\"Ada\""}])"));
    {
        // Read once with no server to take them, they are still on the device, and the file beside them.
        Network offline(options("http://127.0.0.1:1"));
        settle(offline);
    }
    // The whole file was copied aside although part of it could be used, so nothing unreadable is
    // lost.
    EXPECT_TRUE(std::filesystem::exists(kept.string() + ".damaged"));
    Network network(options(server.url()));
    settle(network);
    EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort -10",
                                            "/db/DQ-2030-03-01/all/p/userName \"Ada\""));
}

// Without the fixture, so that no thread runs as the killed process is forked.
TEST(KeptWritesOfAKilledApp, AreOnTheDeviceBeforeTheirAnswerComes) {
    // Made by the parent, so the folder outlives the child: _Exit runs no destructors there, and
    // the parent finds the file that the child left.
    const TemporaryFolder device;
    const auto options = [&device](const std::string& url) {
        return Network::Options{.serverUrl = url, .dataFolder = device.path(), .serverId = "shared"};
    };
    // A server that takes the connection and never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 asks the system for a free one, which getsockname then reads back for the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections for a listening socket even when nobody accepts them, so
    // the client connects and then waits for an answer.
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // The block runs in a forked child. _Exit skips the network's destructor, so the writes must
    // have reached the file by the time deliver() returns, not during an orderly shutdown.
    EXPECT_EXIT(
        {
            Network network(options(url));
            network.database().reference("DQ-2030-03-01/all/p/userScoreDailySort").set(-10, nullptr);
            network.database().reference("DQ-2030-03-01/all/p/userName").set(0, nullptr);
            // A frame passes, and the app is killed while the answers are awaited.
            network.deliver();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::close(silent);
    // A different address from the child's, with the same server id, so the child's file is picked
    // up.
    FlakyServer server;
    Network network(options(server.url()));
    // There is no deliver() because no continuation matters here, only what the server has noted.
    network.waitUntilIdle();
    EXPECT_THAT(server.taken(), ElementsAre("/db/DQ-2030-03-01/all/p/userScoreDailySort -10",
                                            "/db/DQ-2030-03-01/all/p/userName 0"));
}

/// Whether writes taken from a folder of kept writes that this user may read but not change would be sent
/// again at the next start, where they would undo newer ones.
bool takenWritesStayInAReadOnlyFolder() {
    const FlakyServer server;
    // Created here and not by the caller, so that it belongs to whichever user runs the check and
    // that user can change its permissions.
    const TemporaryFolder device;
    const Network::Options options{
        .serverUrl = server.url(), .dataFolder = device.path(), .serverId = "shared"};
    {
        Network offline(
            {.serverUrl = "http://127.0.0.1:1", .dataFolder = device.path(), .serverId = "shared"});
        // Fails for want of a server, which puts the write into the file that the next network
        // will read.
        offline.database().reference("MQ-203003/all/p/userScoreMonthlySort").set(-60, nullptr);
        offline.waitUntilIdle();
    }
    const auto folder = device.path() / "outbox";
    // Without write permission on the folder, no file in it can be added, renamed or removed. The
    // file itself can still be changed in place by its owner, so its contents can be emptied even
    // where it cannot be deleted.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        Network online(options);
        online.waitUntilIdle();
    }
    const auto left = readFile(folder / "shared.json");
    // Given back so that the temporary folder can be deleted.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // A missing file and one without this path both count as not kept. The answer is a plain bool
    // because a child process can pass back only its exit code.
    return left && left->find("MQ-203003") != std::string::npos;
}

// Without the fixture, so that no thread runs as the check's process is forked.
TEST(KeptWritesInAReadOnlyFolder, ThoseTakenAreNotKept) {
    // Permission bits do not hold root back, so the check would prove nothing as root. The child
    // below gives up the group before the user, as it could not change the group afterwards. It
    // exits with 0 when nothing stayed, 1 when the write did, and 2 when it could not change user.
    if (::geteuid() != 0) {
        EXPECT_FALSE(takenWritesStayInAReadOnlyFolder());
        return;
    }
    // Root changes every folder, so the check runs as an ordinary user in a process of its own.
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
            std::_Exit(takenWritesStayInAReadOnlyFolder() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qh
