#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace qh {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string contentType = "application/json";
    std::string body;
    std::string bearerToken;
    /// Whether closing the app waits a moment for it.
    bool finishBeforeExit = false;
};

struct NetworkLimits {
    std::chrono::milliseconds timeout{10'000};
    /// How long closing the app waits for writes that are still on their way.
    std::chrono::milliseconds exitGrace{1'500};
    std::size_t maxDownloadBytes = 4 * 1024 * 1024;
};

}  // namespace qh
