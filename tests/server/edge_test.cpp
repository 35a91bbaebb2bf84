#include <gmock/gmock.h>

#include <fstream>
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
using testing::HasSubstr;
using testing::Not;

std::int64_t storedEvents(const std::filesystem::path& dataFolder) {
    sqlite::Connection database(dataFolder / Store::kFileName);
    auto events = database.query("SELECT count(*) FROM events");
    events.next();
    return std::get<std::int64_t>(events[0]);
}

/// Requests that a proxy in front could frame otherwise than the server does, so that a body passes it and
/// runs here as a request of its own, or the other way round: each is refused, nothing of it is kept, and
/// its connection ends, so that what follows it is never answered.
TEST(Framing, EveryRequestNotFramedExactlyAsHttp11AsksIsRefusedAndEndsItsConnection) {
    const std::string event = R"({"name":"x"})";
    const std::string inner = RawConnection::post("/events", kJson, event);
    const std::string chunked = "c\r\n" + event + "\r\n0\r\n\r\n";
    const std::string head = "POST /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    // A length that a reader who ignores the field would not see, so that the inner request runs there.
    const auto hiding = [&](const std::string& name) {
        return head + name + ": " + std::to_string(inner.size()) + "\r\n\r\n" + inner;
    };
    const std::string refused[] = {
        hiding("Content-Length "),
        hiding("Content-Length\t"),
        hiding(std::string("Content-Length") + '\0'),
        hiding("Content-Length\r"),
        head + "Transfer-Encoding : chunked\r\n\r\n0\r\n\r\n" + inner,
        head + "Content-Length: 5\r\nTransfer-Encoding : chunked\r\n\r\n0\r\n\r\n" + inner,
        head + "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked,
        head + "Content-Length: 12\r\nContent-Length: 40\r\n\r\n" + event,
        head + "Content-Length: 12\r\nContent-Length: 12\r\n\r\n" + event,
        head + "Content-Length: 12, 12\r\n\r\n" + event,
        head + "Content-Length: -5\r\n\r\n" + event,
        head + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked,
        head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n\r\n" + chunked,
        head + "Transfer-Encoding: identity\r\n\r\n" + inner,
        head + "X-Note: a\r\n folded\r\nContent-Length: 12\r\n\r\n" + event,
        head + "Content-Length:\r\n\t12\r\n\r\n" + event,
        "POST /events HTTP/1.1\nHost: 127.0.0.1\nContent-Type: application/json\nContent-Length: 12\n\n" +
            event,
        head + "Transfer-Encoding: chunked\r\n\r\nc\n" + event + "\n0\n\n",
        head + "Transfer-Encoding: chunked\r\n\r\nc\r\n" + event + "\r\n0\r\nX-Note: a\r\n folded\r\n\r\n",
        head + "Transfer-Encoding: chunked\r\n\r\nc\r\n" + event + "\r\n0\r\nX-Note:\r\n\tfolded\r\n\r\n",
        "POST /events HTTP/1.0\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" +
            chunked,
        "POST /events HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 12\r\n\r\n" + event,
        head + "Host: elsewhere\r\nContent-Length: 12\r\n\r\n" + event,
    };
    const TemporaryFolder data;
    const Server server({.dataFolder = data.path(), .port = 0});
    for (const auto& request : refused) {
        RawConnection connection(server.port());
        EXPECT_EQ(connection.exchange(request + RawConnection::get("/XML/pingtest.html"), 2s), 400)
            << request;
        EXPECT_EQ(connection.exchange("", 2s), -1) << "what follows is answered: " << request;
    }
    EXPECT_EQ(storedEvents(data.path()), 0);
    // One length, or chunks alone, are read as before, on a connection that goes on.
    RawConnection connection(server.port());
    EXPECT_EQ(connection.exchange(RawConnection::post("/events", kJson, event), 2s), 204);
    EXPECT_EQ(connection.exchange(head + "Transfer-Encoding: chunked\r\n\r\n" + chunked, 2s), 204);
    EXPECT_EQ(storedEvents(data.path()), 2);
}

std::string withFields(int count, const std::string& value = "1") {
    std::string fields;
    for (int i = 0; i < count; ++i) fields += "X-" + std::to_string(i) + ": " + value + "\r\n";
    return RawConnection::get("/XML/pingtest.html", fields);
}

const std::string kEvent = R"({"name":"x"})";

std::string chunkedEvent(const std::string& chunks) {
    return "POST /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Transfer-Encoding: chunked\r\n\r\n" +
           chunks;
}

TEST(Headers, PastTheirBoundsAreRefusedWith431AndEndTheConnection) {
    const TemporaryFolder data;
    const Server server({.dataFolder = data.path(), .port = 0});
    const std::pair<std::string, int> requests[] = {
        {withFields(90), 200},
        {withFields(101), 431},
        {withFields(1, std::string(7000, 'x')), 200},
        {withFields(1, std::string(9000, 'x')), 431},
        {withFields(40, std::string(300, 'x')), 431},
        // A line of a chunk, or a trailer, past what the connection holds.
        {chunkedEvent("c;" + std::string(20'000, 'x') + "\r\n" + kEvent + "\r\n0\r\n\r\n"), 431},
        {chunkedEvent("c\r\n" + kEvent + "\r\n0\r\nX-Note: " + std::string(20'000, 'x') + "\r\n\r\n"), 431},
    };
    for (const auto& [request, status] : requests) {
        RawConnection connection(server.port());
        EXPECT_EQ(connection.exchange(request, 2s), status) << request.size() << " bytes";
        EXPECT_EQ(connection.exchange(RawConnection::get("/XML/pingtest.html"), 2s), status == 200 ? 200 : -1)
            << "the connection goes on after " << status;
    }
}

double megabytesOf(pid_t process, const std::string& figure) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == figure + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    return -1;
}

/// Clients that begin a request, send header after tiny header and never finish: the server stays small,
/// and what it took goes back once they have gone.
TEST(Headers, AFloodOfThemKeepsTheServerSmallAndItsMemoryReturns) {
    const TemporaryFolder data;
    ServerProcess server(data.path());
    std::string flood = "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 24'000; ++i) flood += "a:" + std::to_string(i % 10) + "\r\n";
    for (int round = 0; round < 2; ++round) {
        std::vector<RawConnection> flooders;
        for (int i = 0; i < 500; ++i) {
            flooders.emplace_back(server.port(), "127.0.0." + std::to_string(2 + i % 4));
            flooders.back().sendSome(flood);
        }
        std::this_thread::sleep_for(1s);
        RawConnection newcomer(server.port());
        EXPECT_EQ(newcomer.exchange(RawConnection::get("/XML/pingtest.html"), 2s), 200);
    }
    std::this_thread::sleep_for(500ms);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "memory is not measured with the sanitizers' own";
#endif
    EXPECT_LT(megabytesOf(server.id(), "VmHWM"), 100);
    EXPECT_LT(megabytesOf(server.id(), "VmRSS"), 40);
}

/// Clients whose request is answered before it has been read to its end, and who then send nothing and
/// keep their connections: the server waits a moment for the rest, as an idle connection it gives way.
TEST(SlowClients, WaitedOnAfterARefusalShutNoNewClientOut) {
    const TemporaryFolder data;
    ServerProcess server(data.path());
    const std::string cutShort =
        "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
        "100000\r\n\r\n{";
    const auto refused = RawConnection::crowd(server.port(), 600, 6, cutShort);
    std::this_thread::sleep_for(100ms);
    for (const char* newcomer : {"127.0.0.1", "127.0.0.2"}) {
        RawConnection client(server.port(), newcomer);
        EXPECT_EQ(client.exchange(RawConnection::get("/XML/pingtest.html"), 400ms), 200) << newcomer;
    }
}

/// Each answer says once whether the connection ends, and promises nothing else; the server then does
/// as it said.
TEST(Answers, SayWhatTheServerDoesWithTheConnection) {
    const std::pair<std::string, bool> requests[] = {
        {RawConnection::get("/XML/pingtest.html"), false},
        {RawConnection::post("/events", kJson, R"({"name":"x"})"), false},
        {RawConnection::get("/XML/pingtest.html", "Content-Length: 5\r\n") + "hello", false},
        {RawConnection::get("/XML/pingtest.html", "Connection: close\r\n"), true},
        {"GET /XML/pingtest.html HTTP/1.0\r\n\r\n", true},
        {RawConnection::post("/events", kJson, std::string(17 * 1024, ' ')), true},
        {RawConnection::get("/XML/pingtest.html", "Content-Length: 2\r\nContent-Length: 3\r\n") + "abc",
         true},
        {RawConnection::get("/XML/pingtest.html", "Content-Length: 100000\r\n") + "{", true},
    };
    const TemporaryFolder data;
    const Server server({.dataFolder = data.path(), .port = 0});
    for (const auto& [request, closes] : requests) {
        RawConnection connection(server.port());
        const auto answer = connection.answerTo(request, 2s);
        const auto head = answer.substr(0, answer.find("\r\n\r\n") + 2);
        EXPECT_THAT(head, Not(HasSubstr("Keep-Alive"))) << request;
        const auto connection_ = head.find("\r\nConnection:");
        EXPECT_EQ(head.find("\r\nConnection:", connection_ + 1), std::string::npos) << "said twice: " << head;
        EXPECT_EQ(connection_ != std::string::npos && head.find("\r\nConnection: close\r\n") == connection_,
                  closes)
            << head;
        EXPECT_EQ(connection.exchange(RawConnection::get("/XML/pingtest.html"), 2s), closes ? -1 : 200)
            << request;
    }
}

TEST(Trailers, CarryNoFieldThatTheServerReadsAndOthersAreLetBe) {
    const TemporaryFolder data;
    const Server server({.dataFolder = data.path(), .port = 0});
    TestClient player(server.port());
    player.signIn();
    const std::string score = "-5";
    const std::string board = "/db/DQ-2027-01-03/all/" + player.uid + "/userScoreDailySort";
    const auto write = [&](const std::string& headers, const std::string& trailer) {
        RawConnection connection(server.port());
        return connection.exchange("PUT " + board + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
                                       "Transfer-Encoding: chunked\r\n\r\n2\r\n" + score + "\r\n0\r\n" +
                                       trailer + "\r\n",
                                   2s);
    };
    const std::string token = "Authorization: Bearer " + player.token + "\r\n";
    const std::string json = "Content-Type: application/json\r\n";
    // The token that the header lacks, and the fields that frame or judge the request.
    for (const auto& [headers, trailer] : {std::pair{json, token},
                                           {token, "Content-Type: application/json\r\n"},
                                           {token + json, "Origin: https://example.org\r\n"},
                                           {token + json, std::string(kKeyHeaderName) + ": x\r\n"},
                                           {token + json, "Content-Length: 2\r\n"}}) {
        EXPECT_EQ(write(headers, trailer), 400) << trailer;
    }
    EXPECT_EQ(player.get("/db/DQ-2027-01-03/all?orderBy=userScoreDailySort&limit=5").body, "[]");
    EXPECT_EQ(write(token + json, "X-Note: fine\r\n"), 204) << "a field that the server does not read";
}

}  // namespace
}  // namespace qh::server
