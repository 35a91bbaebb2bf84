/*
 * Sends damaged variants of six well-formed requests to a running server, each variant over a raw
 * socket of its own, since an HTTP client would not put malformed bytes on the wire. A variant
 * passes when the server ends the connection, whatever it answered. A signed-in client, opened
 * before the damage starts, supplies the account for the requests that need one and shows at the
 * end that normal reads still work.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "server/server.h"
#include "test_client.h"

namespace qh::server {
namespace {

/// Sends `bytes` on a connection of its own and reads until the server closes it; false if it hung.
bool exchange(int port, const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval wait{.tv_sec = 5, .tv_usec = 0};
    // After five seconds without data recv returns -1 with an error other than ECONNRESET, so a
    // silent server yields false instead of blocking the test.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    bool closed = false;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // Without MSG_NOSIGNAL, a server that has already closed its end could kill the test
        // through SIGPIPE.
        send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Half-closing tells the server that no more is coming, so a variant whose Content-Length
        // promises more than it carries meets the end of input.
        shutdown(socket, SHUT_WR);
        char buffer[4096];
        for (;;) {
            const auto got = recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) continue;
            // A reset counts as closed too: the kernel may send one when a socket is closed with
            // unread input.
            closed = got == 0 || errno == ECONNRESET;
            break;
        }
    }
    close(socket);
    return closed;
}

TEST(RequestMutations, DamagedRequestsAreAnsweredOrDroppedAndTheServerCarriesOn) {
    const TemporaryFolder data;
    log::listen([](log::Level, const std::string&) {});
    Server server({.dataFolder = data.path(), .port = 0});
    TestClient client(server.port());
    client.signIn();
    const std::string host = "Host: 127.0.0.1\r\n";
    const std::string bearer = "Authorization: Bearer " + client.token + "\r\n";
    // Computes the length from the body, so "-87.5" is announced as 5 bytes and the undamaged
    // request is consistent.
    const auto with = [](const std::string& head, const std::string& body) {
        return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string requests[] = {
        "GET /db/DQ-2030-03-01/all?orderBy=userScoreDailySort&limit=10 HTTP/1.1\r\n" + host + "\r\n",
        with("PUT /db/DQ-2030-03-01/all/" + client.uid + "/userScoreDailySort HTTP/1.1\r\n" + host + bearer +
                 "Content-Type: application/json\r\n",
             "-87.5"),
        with("PUT /db/DQ-2030-03-01/all/" + client.uid + "/userName HTTP/1.1\r\n" + host + bearer, "\"Ada\""),
        with("POST /events HTTP/1.1\r\n" + host + "Content-Type: application/json\r\n",
             R"({"name":"quiz_done","params":{"score":5,"day":"2030-03-01"}})"),
        with("POST /feedback HTTP/1.1\r\n" + host + "Content-Type: application/x-www-form-urlencoded\r\n",
             "name=Ada&email=a%40b.org&message=Hello%20there"),
        "POST /auth/anonymous HTTP/1.1\r\n" + host +
            "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
    };
    unsigned seed = 41;
    for (const auto& request : requests) {
        for (const auto& bytes : mutation::variants(request, seed++, 150)) {
            EXPECT_TRUE(exchange(server.port(), bytes)) << bytes;
        }
    }
    EXPECT_EQ(client.get("/db/DQ-2030-03-01/all?orderBy=userScoreDailySort&limit=10").status, 200);
    log::listen({});
}

}  // namespace
}  // namespace qh::server
