#include "platform/net/write_queue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

using nlohmann::json;

constexpr int kCommitted = 204;
constexpr int kTooMany = 429;
/// The server gave up waiting for the request, so it never weighed it.
constexpr int kTimedOut = 408;

bool isPassingRefusal(int status) {
    return status == kTooMany || status == kTimedOut;
}

struct ReadWrites {
    std::vector<WriteQueue::Write> writes;
    /// Whether an entry could not be read.
    bool damaged = false;
};

/// The writes kept in a file, each that can be read, or nothing if it does not hold a list.
std::optional<ReadWrites> parseWrites(std::string_view text) {
    const auto list = json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    ReadWrites read;
    for (const auto& entry : list) {
        const auto* path = entry.is_object() && entry.contains("path")
                               ? entry["path"].get_ptr<const std::string*>()
                               : nullptr;
        const auto* body = entry.is_object() && entry.contains("body")
                               ? entry["body"].get_ptr<const std::string*>()
                               : nullptr;
        // Only database writes are kept, and their bodies are JSON.
        if (path == nullptr || body == nullptr || !path->starts_with("/db/") || !json::accept(*body)) {
            read.damaged = true;
            continue;
        }
        read.writes.push_back({0, *path, *body});
    }
    return read;
}

}  // namespace

WriteOutcome writeOutcome(const HttpResponse& response) {
    if (response.ok() && response.status == kCommitted) return WriteOutcome::Taken;
    if (response.status >= 400 && response.status < 500 && !isPassingRefusal(response.status))
        return WriteOutcome::Refused;
    return WriteOutcome::Passing;
}

bool serverAnswered(const HttpResponse& response) {
    return response.status >= 200 && response.status < 500 && !isPassingRefusal(response.status);
}

WriteQueue::WriteQueue(const std::filesystem::path& dataFolder, std::string_view serverId)
    : path_(dataFolder / "outbox" / (percentEncode(serverId) + ".json")) {
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ignored))) return;
    // Far more than the most writes kept could fill.
    constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;
    const auto size = std::filesystem::file_size(path_, ignored);
    const auto text = size <= kLargestFile ? readFile(path_) : std::nullopt;
    auto read = text ? parseWrites(*text) : std::nullopt;
    if (!read) {
        log::warning("The scores waiting for the server in {} cannot be read; the file was set aside",
                     path_.string());
        setFileAside(path_);
        return;
    }
    auto& writes = read->writes;
    if (writes.size() > kMostWrites) writes.erase(writes.begin(), writes.end() - kMostWrites);
    for (Write& write : writes) write.number = ++numbers_;
    writes_ = std::move(writes);
    if (read->damaged) {
        // What could be read is kept, and the file as it was beside it.
        log::warning("Some of the scores waiting for the server in {} cannot be read; the file was set aside",
                     path_.string());
        setFileAside(path_);
        save(std::unique_lock(mutex_));
    }
    if (!writes_.empty()) log::info("{} writes wait to be sent to the server again", writes_.size());
}

std::uint64_t WriteQueue::nextNumber() {
    const std::scoped_lock lock(mutex_);
    return ++numbers_;
}

std::vector<WriteQueue::Write> WriteQueue::writes() const {
    const std::scoped_lock lock(mutex_);
    return writes_;
}

bool WriteQueue::empty() const {
    const std::scoped_lock lock(mutex_);
    return writes_.empty();
}

bool WriteQueue::change(const Write& write, WriteOutcome outcome) {
    const auto kept = std::ranges::find(writes_, write.path, &Write::path);
    if (kept != writes_.end() && kept->number > write.number) return false;
    if (outcome != WriteOutcome::Passing) {
        if (kept == writes_.end()) return false;
        writes_.erase(kept);
        return true;
    }
    if (kept != writes_.end()) writes_.erase(kept);
    writes_.push_back(write);
    if (writes_.size() > kMostWrites) {
        log::warning("Too many writes wait for the server; the oldest is dropped: {}", writes_.front().path);
        writes_.erase(writes_.begin());
    }
    return true;
}

void WriteQueue::record(const Write& write, WriteOutcome outcome) {
    std::unique_lock lock(mutex_);
    if (change(write, outcome)) save(std::move(lock));
}

void WriteQueue::keepUnanswered(const std::vector<Write>& writes) {
    std::unique_lock lock(mutex_);
    bool changed = false;
    for (const Write& write : writes) changed = change(write, WriteOutcome::Passing) || changed;
    if (changed) save(std::move(lock));
}

void WriteQueue::keepAhead(const Write& write) {
    const std::scoped_lock lock(mutex_);
    if (change(write, WriteOutcome::Passing)) unsaved_ = true;
}

void WriteQueue::saveChanges() {
    std::unique_lock lock(mutex_);
    if (std::exchange(unsaved_, false)) save(std::move(lock));
}

void WriteQueue::save(std::unique_lock<std::mutex> lock) {
    unsaved_ = false;
    json list = json::array();
    for (const Write& write : writes_) list.push_back({{"path", write.path}, {"body", write.body}});
    const std::string text = list.dump(-1, ' ', false, json::error_handler_t::replace);
    const std::uint64_t version = ++versionsMade_;
    const bool nothingLeft = writes_.empty();
    lock.unlock();

    const std::scoped_lock file(fileMutex_);
    // A save that another thread overtook would only put back what is older.
    if (version < versionSaved_) return;
    versionSaved_ = version;
    // Left in place, a file where the folder belongs would keep every score from being kept.
    if (const auto aside = nothingLeft ? std::nullopt : setAsideUnlessFolder(path_.parent_path()))
        log::warning("{} was no folder and has been set aside as {}", path_.parent_path().string(),
                     aside->string());
    // An empty list leaves no file.
    const auto keep = [this, nothingLeft, &text] {
        std::error_code error;
        if (nothingLeft) {
            std::filesystem::remove(path_, error);
            return !error;
        }
        return makePrivateFolder(path_.parent_path()) && writeFileAtomically(path_, text);
    };
    if (keep()) return;
    // The folder is the app's own, so one made read-only is made writable again: a list left as it was
    // would send again, at the next start, writes that newer ones have overtaken.
    std::error_code ignored;
    std::filesystem::permissions(path_.parent_path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    if (!keep()) log::error("Cannot keep the scores waiting for the server in {}", path_.string());
}

}  // namespace qh
