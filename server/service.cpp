/*
 * Decides what each request may do and carries it out. A request passes the owner's key, the
 * origin and the body type in turn, and only then reaches the boards, the sets or the store. An
 * exception on the way becomes a logged failure and a general answer. The key sets the mode: when
 * it is empty, anyone is served and writes are limited by client address; otherwise only requests
 * with the key are served, without limits, apart from the public pages.
 */
#include "server/service.h"

#include <fmt/format.h>
#include <sodium.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "server/leaderboards.h"
#include "server/pages.h"
#include "server/private_files.h"
#include "server/text.h"

namespace qh::server {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t kMaxEventNameLength = 100;
/// The feedback form has six short fields; what is kept of one is bounded well above that.
constexpr size_t kMaxFeedbackFields = 16;
constexpr size_t kMaxFeedbackBytes = 4 * 1024;
// Written out in hexadecimal, the key has 64 characters.
constexpr size_t kKeyBytes = 32;

/// Makes the folder too, so that the operator sees where to publish.
fs::path setsFolderIn(const fs::path& dataFolder) {
    fs::path folder = dataFolder / "sets";
    makePrivateFolder(dataFolder);
    makePrivateFolder(folder);
    return folder;
}

// Wants the whole path, where isUnder below looks at the first step only.
bool isAt(const Request& request, std::initializer_list<std::string_view> path) {
    return std::ranges::equal(request.path, path);
}

bool isUnder(const Request& request, std::string_view step) {
    return !request.path.empty() && request.path.front() == step;
}

Response notFound() {
    return refuse(Status::NotFound, "There is nothing at this address.");
}

Response tooMany() {
    return refuse(Status::TooMany, "Too many requests of this kind: try again later.");
}

/// The one type of body that the app sends to each address, with any parameters after it.
bool hasBodyType(const Request& request, std::string_view type) {
    const std::string_view sent = request.contentType;
    const auto mediaType = sent.substr(0, sent.find(';'));
    // Blanks before the semicolon are left out of the comparison: "application/json ;
    // charset=utf-8" still counts as 16 characters. A missing or blank header has no last
    // character and matches nothing.
    const auto end = mediaType.find_last_not_of(" \t");
    return end != mediaType.npos && end + 1 == type.size() &&
           ::strncasecmp(mediaType.data(), type.data(), type.size()) == 0;
}

std::string makeKey() {
    std::array<unsigned char, kKeyBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte, so that 5 becomes "05" and the key's length never varies.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here. lock_ has to come
// before store_ there, so that a second server on the same folder fails before it opens the
// database.
Service::Service(const Options& options)
    : now_(options.now ? options.now : std::chrono::system_clock::now),
      lock_(options.dataFolder),
      sets_(setsFolderIn(options.dataFolder), options.bankFolder),
      store_(options.dataFolder / Store::kFileName),
      key_(options.ownerOnly ? makeKey() : std::string()) {}

// Failures are otherwise counted out only along with the next line, which no longer comes.
FailureLog::~FailureLog() {
    if (leftOut_ > 0)
        fmt::print(stream_, "quillharbor-server: {} more failures since the last line\n", leftOut_);
}

// Prints at most one line a second. Of failures at 0, 0.4, 0.7 and 2 seconds, the first is
// printed, two are counted, and the last is printed with "2 more". Only a printed line moves
// lastLine_, so a steady stream of failures cannot silence the log.
void FailureLog::add(std::string_view failure, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (lastLine_ && now - *lastLine_ < std::chrono::seconds(1)) {
        ++leftOut_;
        return;
    }
    if (leftOut_ > 0) {
        fmt::print(stream_, "quillharbor-server: {} ({} more failures since the last line)\n", failure,
                   std::exchange(leftOut_, 0));
    } else {
        fmt::print(stream_, "quillharbor-server: {}\n", failure);
    }
    std::fflush(stream_);
    lastLine_ = now;
}

Response Service::answer(const Request& request) {
    try {
        return respond(request);
    } catch (const std::exception& error) {
        // The details go to the operator's log; the client gets only the general sentence.
        failures_.add(error.what());
        return refuse(Status::Failed, "The server could not do that.");
    }
}

Response Service::respond(const Request& request) {
    // The site's pages say nothing that is not public anyway, and a browser opened on them sends no key.
    const bool isPage = request.method == Method::Get && findPage(request.path);
    // This comes before any lookup, so without the key an address that does not exist is answered
    // like one that does.
    if (!isPage && !isFromOwner(request))
        return refuse(Status::Forbidden, "This server answers only the app that started it.");
    if (request.method == Method::Get) return get(request);

    // No page of the site writes, so a write that names its page comes from another site, which could
    // otherwise spend its visitors' limits; such a page cannot send the app's JSON without asking first.
    if (!request.origin.empty())
        return refuse(Status::Forbidden, "Writes come from the app, not from the page of a site.");
    const bool isForm = isAt(request, {"feedback"});
    const std::string_view type = isForm ? "application/x-www-form-urlencoded" : "application/json";
    if (!hasBodyType(request, type))
        return refuse(Status::UnsupportedType, fmt::format("The body here is {}.", type));
    if (request.method == Method::Post) return post(request);
    // Only a PUT gets this far, as GET and POST have returned above.
    if (isUnder(request, "db")) {
        const WriteRules rules{.now = now_(), .limits = key_.empty() ? &limits_ : nullptr};
        return writeField(store_, sets_, rules, request);
    }
    return refuse(Status::BadRequest, "Only the leaderboards under /db can be written.");
}

Response Service::get(const Request& request) {
    if (isUnder(request, "db")) return readBoard(store_, request);
    // Pages come before sets, because the connection check also lies under "XML".
    if (auto page = findPage(request.path)) return {Status::Ok, *std::move(page), "text/html; charset=utf-8"};
    if (isUnder(request, "XML") && request.path.size() == 2) {
        // A set whose day has not begun falls through to the same answer as one that does not
        // exist.
        if (auto set = sets_.find(request.path[1], now_()))
            return {Status::Ok, *std::move(set), "application/xml"};
    }
    return notFound();
}

// The limit is charged before the body is looked at, so malformed feedback or events use it up
// too.
Response Service::post(const Request& request) {
    using enum WriteLimits::Kind;
    if (isAt(request, {"auth", "anonymous"})) return mayWrite(SignIn, request) ? signIn() : tooMany();
    if (isAt(request, {"feedback"})) return mayWrite(Feedback, request) ? addFeedback(request) : tooMany();
    if (isAt(request, {"events"})) return mayWrite(Event, request) ? addEvent(request) : tooMany();
    return notFound();
}

bool Service::isFromOwner(const Request& request) const {
    // sodium_memcmp reads the full length of both, so the sizes must agree first. Its time does
    // not show how many characters were right.
    return key_.empty() || (request.key.size() == key_.size() &&
                            sodium_memcmp(request.key.data(), key_.data(), key_.size()) == 0);
}

/// The owner of a private server is its only client, and limits nothing but itself.
bool Service::mayWrite(WriteLimits::Kind kind, const Request& request) {
    return !key_.empty() || limits_.take(kind, request.clientAddress);
}

Response Service::signIn() {
    const auto account = store_.createAccount();
    return {Status::Ok, json{{"uid", account.uid}, {"token", account.token}}.dump(), "application/json"};
}

Response Service::addFeedback(const Request& request) {
    if (request.fields.empty()) return refuse(Status::BadRequest, "Feedback is a form-encoded body.");
    // Bytes that are not UTF-8 are replaced, since dump would otherwise throw and the feedback
    // would be lost. A field name sent twice keeps one value, though the limit below counts both.
    auto kept = json(request.fields).dump(-1, ' ', false, json::error_handler_t::replace);
    // The size is that of the JSON, where a line break takes two bytes.
    if (request.fields.size() > kMaxFeedbackFields || kept.size() > kMaxFeedbackBytes)
        return refuse(Status::TooLarge, "Feedback is at most 16 fields and 4 KiB.");
    store_.addFeedback(now_(), kept);
    return {Status::Stored};
}

Response Service::addEvent(const Request& request) {
    const auto event = json::parse(request.body, nullptr, false);
    // A body that does not parse, or is no object, contains nothing, so the name is looked up only
    // where it exists. A name that is not a string gives a null pointer.
    const auto* name = event.contains("name") ? event["name"].get_ptr<const std::string*>() : nullptr;
    if (name == nullptr || !isPlainText(*name, kMaxEventNameLength))
        return refuse(Status::BadRequest, "An event is a JSON object with a name of 1 to 100 characters.");
    // Whatever else the object holds is dropped.
    store_.addEvent(now_(), *name);
    return {Status::Stored};
}

}  // namespace qh::server
