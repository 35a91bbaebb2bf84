/*
 * Wraps an httplib client and turns a missing answer into a default response, so tests can check
 * the status directly. Call signIn() before put(), which sends the token it stores.
 */
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace qh::server {

/// One kept-alive connection to a server on this machine, with one account.
class TestClient {
public:
    explicit TestClient(int port) : http("127.0.0.1", port) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        // Paths go out exactly as the test wrote them, so it must escape them itself.
        http.set_url_encode(false);
    }

    // Throws if no answer came, since an empty body is not valid JSON.
    void signIn() {
        const auto account =
            nlohmann::json::parse(answerOf(http.Post("/auth/anonymous", "", "application/json")).body);
        uid = account.at("uid");
        token = account.at("token");
    }

    httplib::Response get(const std::string& path) { return answerOf(http.Get(path)); }
    httplib::Response put(const std::string& path, const std::string& body) {
        return answerOf(http.Put(path, {{"Authorization", "Bearer " + token}}, body, "application/json"));
    }

    /// Its status is -1 if none came.
    static httplib::Response answerOf(const httplib::Result& result) {
        return result ? *result : httplib::Response();
    }

    httplib::Client http;
    std::string uid;
    std::string token;
};

}  // namespace qh::server
