/*
 * Sets the network layer against servers that are down, answer rubbish, confirm nothing, stay
 * silent or redirect, and checks that each request still ends as it should. The servers listen on
 * the loopback address only. The helper outcomes() queues a sign-in, a write and a read, waits for
 * them and delivers the answers, so its three results stand in that order.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "platform/base/files.h"
#include "platform/net/network.h"

namespace qh {
namespace {

using namespace std::chrono_literals;

/// Gives every request the same treatment.
class FakeServer {
public:
    explicit FakeServer(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler).Put(".*", handler).set_tcp_nodelay(true);
        // The system picks a free port, so servers do not collide, and the address is known before
        // the thread starts.
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FakeServer() { server_.stop(); }

    const std::string& url() const { return url_; }

private:
    httplib::Server server_;
    std::string url_;
    // Declared last so that it is destroyed, and thereby joined, first, while the server it runs
    // still exists.
    std::jthread thread_;
};

class BadServer : public testing::Test {
protected:
    /// Whether a sign-in, a write and a read succeeded, as their continuations report it.
    std::vector<bool> outcomes(const std::string& url, NetworkLimits limits = {}) {
        // A new folder for each call, so that no account or kept write carries over to the next.
        const TemporaryFolder device;
        Network network({.serverUrl = url, .dataFolder = device.path(), .limits = limits});
        std::vector<bool> succeeded;
        const auto note = [&](const auto& result) { succeeded.push_back(result.ok()); };
        network.auth().signInAnonymously(note);
        network.database().reference("DQ-/all/p/userName").set("Ann", note);
        network.database().reference("DQ-/all").readFirst(50, "userName", note);
        network.waitUntilIdle();
        network.deliver();
        return succeeded;
    }

    const std::vector<bool> allFailed{false, false, false};
    // Atomic because the server's thread adds to it while the test reads it.
    std::atomic<int> requests = 0;
};

TEST_F(BadServer, ThatIsDownFailsEveryRequest) {
    EXPECT_EQ(outcomes("http://127.0.0.1:1"), allFailed);
}

TEST_F(BadServer, ThatAnswersRubbishFailsEveryRequest) {
    // The last body is sound JSON, but its token holds a line break that would start a new header
    // line wherever the token was sent.
    for (const std::string& body :
         {std::string("<html>"), std::string(), std::string("{}"), std::string("[1]"),
          std::string(20'000, '['), std::string(R"([{"key":"p","value":{"userName":null}}])"),
          std::string(R"({"uid":"u","token":"t\r\nHost: elsewhere"})")}) {
        const FakeServer server(
            [&](const auto&, auto& response) { response.set_content(body, "text/plain"); });
        EXPECT_EQ(outcomes(server.url()), allFailed) << body.substr(0, 60);
    }
}

TEST_F(BadServer, ThatGivesAnAccountButConfirmsNoWriteIsNotRetriedForEver) {
    // The sign-in gets 200 both times. A 401 might tempt the client to sign in and try again
    // without end, and a 200 with this body confirms neither the write nor the read.
    for (const int status : {401, 200}) {
        const FakeServer server([&](const httplib::Request& request, httplib::Response& response) {
            response.status = request.method == "POST" ? 200 : status;
            response.set_content(R"({"uid":"u","token":"t"})", "application/json");
        });
        EXPECT_THAT(outcomes(server.url()), testing::ElementsAre(true, false, false));
    }
}

TEST_F(BadServer, ThatIsSilentCostsOneTimeoutAndDoesNotHoldUpTheExit) {
    std::promise<void> done;
    // The handler blocks until the promise is kept. The future is shared because several requests
    // may wait on it at once.
    const FakeServer server([&, released = done.get_future().share()](const auto&, auto&) {
        ++requests;
        released.wait();
    });
    EXPECT_EQ(outcomes(server.url(), {.timeout = 100ms}), allFailed);
    // Once the first request has timed out, the others must fail without reaching the server.
    EXPECT_LE(requests, 1);

    const TemporaryFolder device;
    {
        // With a timeout of an hour, only the short exitGrace can let the destructor return soon.
        Network network({server.url(), device.path(), "", "", {.timeout = 1h, .exitGrace = 20ms}});
        network.auth().signInAnonymously([](const SignInResult&) { ADD_FAILURE(); });
        network.deliver();
        EXPECT_TRUE(network.busy());
    }
    // Must come before the server is destroyed, as its thread cannot end while a handler waits.
    done.set_value();
}

TEST_F(BadServer, CannotRedirectToAFile) {
    const TemporaryFolder device;
    const auto secret = device.path() / "secret";
    // An empty list is a sound answer to a read, so following the redirect would show up as a
    // success.
    ASSERT_TRUE(writeFileAtomically(secret, "[]"));
    const FakeServer server(
        [&](const auto&, auto& response) { response.set_redirect("file://" + secret.string()); });
    EXPECT_EQ(outcomes(server.url()), allFailed);
}

}  // namespace
}  // namespace qh
