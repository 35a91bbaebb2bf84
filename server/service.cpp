#include "server/service.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/leaderboards.h"
#include "server/pages.h"
#include "server/text.h"

namespace qh::server {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t kMaxEventNameLength = 100;

/// Makes the folder too, so that the operator sees where to publish.
fs::path setsFolderIn(const fs::path& dataFolder) {
    fs::path folder = dataFolder / "sets";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error(fmt::format("cannot make {}: {}", folder.string(), error.message()));
    return folder;
}

bool isAt(const Request& request, std::initializer_list<std::string_view> path) {
    return std::ranges::equal(request.path, path);
}

bool isUnder(const Request& request, std::string_view step) {
    return !request.path.empty() && request.path.front() == step;
}

Response notFound() {
    return refuse(Status::NotFound, "There is nothing at this address.");
}

}  // namespace

Service::Service(const Options& options)
    : now_(options.now ? options.now : std::chrono::system_clock::now),
      sets_(setsFolderIn(options.dataFolder), options.bankFolder),
      store_(options.dataFolder / Store::kFileName) {}

Response Service::answer(const Request& request) {
    if (request.method == Method::Get) return get(request);
    if (request.method == Method::Post) return post(request);
    if (isUnder(request, "db")) return writeField(store_, request);
    return refuse(Status::BadRequest, "Only the leaderboards under /db can be written.");
}

Response Service::get(const Request& request) {
    if (isUnder(request, "db")) return readBoard(store_, request);
    if (auto page = findPage(request.path)) return {Status::Ok, *std::move(page), "text/html; charset=utf-8"};
    if (isUnder(request, "XML") && request.path.size() == 2) {
        if (auto set = sets_.find(request.path[1], now_()))
            return {Status::Ok, *std::move(set), "application/xml"};
    }
    return notFound();
}

Response Service::post(const Request& request) {
    if (isAt(request, {"auth", "anonymous"})) return signIn();
    if (isAt(request, {"feedback"})) return addFeedback(request);
    if (isAt(request, {"events"})) return addEvent(request);
    return notFound();
}

Response Service::signIn() {
    const auto account = store_.createAccount();
    return {Status::Ok, json{{"uid", account.uid}, {"token", account.token}}.dump(), "application/json"};
}

Response Service::addFeedback(const Request& request) {
    if (request.fields.empty()) return refuse(Status::BadRequest, "Feedback is a form-encoded body.");
    store_.addFeedback(now_(), json(request.fields).dump(-1, ' ', false, json::error_handler_t::replace));
    return {Status::Stored};
}

Response Service::addEvent(const Request& request) {
    const auto event = json::parse(request.body, nullptr, false);
    const auto* name = event.contains("name") ? event["name"].get_ptr<const std::string*>() : nullptr;
    if (name == nullptr || !isPlainText(*name, kMaxEventNameLength))
        return refuse(Status::BadRequest, "An event is a JSON object with a name of 1 to 100 characters.");
    store_.addEvent(now_(), *name);
    return {Status::Stored};
}

}  // namespace qh::server
