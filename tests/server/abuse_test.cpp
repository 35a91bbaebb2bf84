#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "platform/base/files.h"
#include "raw_connection.h"
#include "server/server.h"
#include "server/store.h"
#include "server_process.h"
#include "test_client.h"

namespace qh::server {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct AnonymousWrite {
    const char* path;
    const char* type;
    const char* body;
    const char* table;
    int answered;
};
constexpr AnonymousWrite kAnonymousWrites[] = {
    {"/auth/anonymous", kJson, "", "accounts", 200},
    {"/feedback", kForm, "entry.1=Ada&entry.2=a%40b.org", "feedback", 204},
    {"/events", kJson, R"({"name":"Launch Home Page"})", "events", 204},
};

class AnonymousWrites : public testing::TestWithParam<AnonymousWrite> {
protected:
    int stored(const char* table) {
        sqlite::Connection database(data.path() / Store::kFileName);
        auto rows = database.query(table == std::string_view("accounts")   ? "SELECT count(*) FROM accounts"
                                   : table == std::string_view("feedback") ? "SELECT count(*) FROM feedback"
                                                                           : "SELECT count(*) FROM events");
        rows.next();
        return static_cast<int>(std::get<std::int64_t>(rows[0]));
    }

    TemporaryFolder data;
    Server server{{.dataFolder = data.path(), .port = 0}};
};

TEST_P(AnonymousWrites, AreLimitedForEachAddressWithTooManyRequests) {
    const auto& write = GetParam();
    const auto request = RawConnection::post(write.path, write.type, write.body);
    int accepted = 0;
    int status = 0;
    RawConnection flooder(server.port(), "127.0.0.2");
    for (int sent = 0; sent < 300 && status != 429; ++sent) {
        status = flooder.exchange(request, 5s);
        if (status == write.answered) ++accepted;
    }
    EXPECT_EQ(status, 429);
    EXPECT_GT(accepted, 0);
    EXPECT_EQ(stored(write.table), accepted) << "a refused write keeps nothing";
    EXPECT_EQ(RawConnection(server.port(), "127.0.0.3").exchange(request, 5s), write.answered);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnonymousWrites, testing::ValuesIn(kAnonymousWrites),
                         [](const auto& info) { return std::string(info.param.table); });

TEST(FeedbackAndEvents, KeepOnlyWhatIsBounded) {
    const TemporaryFolder data;
    Server server({.dataFolder = data.path(), .port = 0});
    std::string manyFields;
    for (int i = 0; i < 17; ++i) manyFields += "f" + std::to_string(i) + "=x&";
    const std::pair<std::string, int> forms[] = {
        {manyFields, 413},
        {"entry.1=" + std::string(5000, 'x'), 413},
        {"entry.1=" + std::string(3000, 'x'), 204},
    };
    for (const auto& [form, status] : forms)
        EXPECT_EQ(RawConnection(server.port()).exchange(RawConnection::post("/feedback", kForm, form), 5s),
                  status);
    const auto event =
        RawConnection::post("/events", kJson, R"({"name":")" + std::string(101, 'x') + R"("})");
    EXPECT_EQ(RawConnection(server.port()).exchange(event, 5s), 400);
}

TEST(PrivateData, TheDataFolderAndEveryFileInItAreTheOwnersAlone) {
    const mode_t umask = ::umask(022);
    const TemporaryFolder root;
    const auto folder = root.path() / "made" / "data";
    const auto database = folder / Store::kFileName;
    const auto check = [&] {
        Server server({.dataFolder = folder, .port = 0});
        TestClient client(server.port());
        client.signIn();
        ASSERT_EQ(client.put("/db/DQ-/all/" + client.uid + "/userName", R"("Ada")").status, 204);
        for (const auto& made : {root.path() / "made", folder, folder / "sets"})
            EXPECT_EQ(modeOf(made), 0700u) << made;
        for (const auto& file :
             {database, fs::path(database.string() + "-wal"), fs::path(database.string() + "-shm")})
            EXPECT_EQ(modeOf(file), 0600u) << file;
    };
    check();
    // What an earlier version left open is closed.
    fs::permissions(folder, fs::perms(0755));
    fs::permissions(database, fs::perms(0644));
    check();
    ::umask(umask);
}

/// Opens `count` kept-alive connections from `addresses` loopback addresses, each with one request sent,
/// and gives the server a moment to answer them, after which they sit idle.
std::vector<RawConnection> idleClients(int port, int count, int addresses) {
    auto clients = RawConnection::crowd(port, count, addresses, RawConnection::get("/XML/pingtest.html"));
    std::this_thread::sleep_for(500ms);
    return clients;
}

TEST(IdleClients, ShutNoNewClientOut) {
    for (const auto& [addresses, held] : {std::pair(1, 128), std::pair(6, 512)}) {
        const TemporaryFolder data;
        ServerProcess server(data.path());
        auto idle = idleClients(server.port(), 600, addresses);
        const auto open = std::ranges::count_if(idle, &RawConnection::isOpen);
        EXPECT_LE(open, held) << addresses << " addresses";
        EXPECT_GE(open, held / 4) << "the server still holds idle clients while it has room";
        for (const char* newcomer : {"127.0.0.2", "127.0.0.1"}) {
            RawConnection client(server.port(), newcomer);
            EXPECT_EQ(client.exchange(RawConnection::get("/XML/pingtest.html"), 1s), 200)
                << newcomer << " with idle clients from " << addresses << " addresses";
        }
    }
}

/// Clients that begin a request and then send nothing more, as a client does that sends a byte now and
/// then to hold its connection: the headers cut short, or a body far longer than what follows it.
TEST(SlowClients, ShutNoNewClientOut) {
    const std::string begun[] = {
        "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\n",
        "POST /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n{",
    };
    for (const auto& request : begun) {
        const TemporaryFolder data;
        ServerProcess server(data.path());
        const auto slow = RawConnection::crowd(server.port(), 600, 6, request);
        std::this_thread::sleep_for(500ms);
        for (const char* newcomer : {"127.0.0.2", "127.0.0.1"}) {
            RawConnection client(server.port(), newcomer);
            EXPECT_EQ(client.exchange(RawConnection::get("/XML/pingtest.html"), 1s), 200)
                << newcomer << " while 600 requests stall: " << request.substr(0, 4);
        }
    }
}

/// Clients that ask for far more than their receive buffers hold, and never read the answers.
TEST(SlowClients, ThatNeverReadShutNoNewClientOut) {
    const TemporaryFolder data;
    ServerProcess server(data.path());
    std::string asked;
    for (int i = 0; i < 2000; ++i) asked += RawConnection::get("/XML/qhweekq.xml");
    std::vector<RawConnection> deaf;
    for (int i = 0; i < 600; ++i) {
        deaf.emplace_back(server.port(), "127.0.0." + std::to_string(2 + i % 6), 1024);
        deaf.back().sendSome(asked);
    }
    // Time to answer what fits into the buffers, which a build with sanitizers takes long to do; a
    // connection that waits to send keeps its thread for far longer than this.
    std::this_thread::sleep_for(3s);
    RawConnection client(server.port());
    EXPECT_EQ(client.exchange(RawConnection::get("/XML/pingtest.html"), 1s), 200);
}

}  // namespace
}  // namespace qh::server
