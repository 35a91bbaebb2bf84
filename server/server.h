#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qh::server {

class HttpListener;
class Service;

struct Options {
    /// Holds the database and, in "sets", the published question sets. Made if it is missing.
    std::filesystem::path dataFolder;
    /// Question-set documents, one for each topic, for the days with no published set.
    std::filesystem::path bankFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 8080;
    /// Called on the server's threads.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    /// Whether it answers only whoever started it: every request but those for the site's pages must
    /// carry `Server::keyHeader`, a secret made afresh at each start.
    bool ownerOnly = false;
};

/// The header that carries the owner's key.
inline constexpr std::string_view kKeyHeaderName = "Quillharbor-Key";

/// Everything that the app talks to, served on threads of its own for as long as this lives.
class Server {
public:
    /// Throws std::runtime_error, with one line for the operator, if it cannot start.
    explicit Server(const Options& options);
    ~Server();

    int port() const;
    /// As "http://127.0.0.1:8080".
    const std::string& url() const { return url_; }
    /// The header line, name and value, that the owner sends with every request; empty unless
    /// `ownerOnly`. It is a secret: it goes nowhere else, not even into a log.
    const std::string& keyHeader() const { return keyHeader_; }

private:
    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpListener> listener_;
    std::string url_;
    std::string keyHeader_;
};

}  // namespace qh::server
