/*
 * Turns nodes of the tree into requests on the shared `AccountChannel`. A reference holds just a
 * database pointer and a path that is already encoded; `set` sends a JSON value to that path, and
 * `readFirst` adds a query and parses the answer into a `Snapshot`. Continuations are wrapped for
 * the main thread before the channel gets them.
 */
#include "platform/net/database.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/base/strings.h"
#include "platform/net/account_channel.h"
#include "platform/net/write_queue.h"

namespace qh {
namespace {

using nlohmann::json;

std::string toJson(const DatabaseValue& value) {
    const auto held = std::visit([](const auto& alternative) { return json(alternative); }, value);
    return held.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// Encoding keeps a '/' inside the name from starting another step.
DatabaseReference DatabaseReference::child(std::string_view name) const {
    return {*database_, path_ + "/" + percentEncode(name)};
}

void DatabaseReference::set(const DatabaseValue& value, std::function<void(const WriteResult&)> then) const {
    // Path and continuation are captured by value, so the reference may be gone when the answer
    // comes; the database is captured by pointer and must still be there.
    Http::Continuation answered = [database = database_, path = path_,
                                   then = std::move(then)](const HttpResponse& response) {
        constexpr int kRefused = 400;
        constexpr int kFailed = 500;
        if (response.status >= kRefused && response.status < kFailed && database->onRefused)
            database->onRefused(path, response.status);
        if (!then) return;
        // Any other success is some other server's, such as a hotspot's log-in page.
        constexpr int kCommitted = 204;
        const bool unconfirmed = response.ok() && response.status != kCommitted;
        then({.error = unconfirmed ? "The server did not confirm the write" : response.error,
              .status = response.status,
              .kept = writeOutcome(response) == WriteOutcome::Passing});
    };
    AccountChannel& channel = database_->channel_;
    channel.write(path_, toJson(value), channel.transport().onMainThread(std::move(answered)));
}

void DatabaseReference::readFirst(int limit, std::string_view orderBy,
                                  std::function<void(const Snapshot&)> then) const {
    AccountChannel& channel = database_->channel_;
    channel.read(fmt::format("{}?orderBy={}&limit={}", path_, percentEncode(orderBy), limit),
                 [report = channel.transport().onMainThread(std::move(then))](const HttpResponse& response) {
                     report(response.ok() ? parseSnapshot(response.body) : Snapshot{.error = response.error});
                 });
}

DatabaseReference Database::reference(std::string_view path) const {
    auto node = root();
    // Adding the steps one at a time leaves the slashes between them unencoded: "a/b" gives
    // "/db/a/b".
    for (const auto name : split(path, '/')) node = node.child(name);
    return node;
}

}  // namespace qh
