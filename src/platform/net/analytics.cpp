/*
 * Posts each logged event as JSON and expects no answer; bytes that are not UTF-8 are replaced,
 * since a strict dump would throw on them.
 */
#include "platform/net/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/net/transport.h"

namespace qh {

void Analytics::log(const std::string& event) {
    using nlohmann::json;
    if (onLogged) onLogged(event);
    if (!collecting_) return;
    auto body = json{{"name", event}}.dump(-1, ' ', false, json::error_handler_t::replace);
    transport_.send(
        {.method = HttpMethod::Post, .url = url_, .body = std::move(body), .finishBeforeExit = true}, {});
}

}  // namespace qh
