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

/// The writes kept in a file, or nothing if it does not hold a list of them.
std::optional<std::vector<WriteQueue::Write>> parseWrites(std::string_view text) {
    const auto list = json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<WriteQueue::Write> writes;
    for (const auto& entry : list) {
        const auto* path = entry.is_object() && entry.contains("path")
                               ? entry["path"].get_ptr<const std::string*>()
                               : nullptr;
        const auto* body = entry.is_object() && entry.contains("body")
                               ? entry["body"].get_ptr<const std::string*>()
                               : nullptr;
        // Only database writes are kept, and their bodies are JSON.
        if (path == nullptr || body == nullptr || !path->starts_with("/db/") || !json::accept(*body))
            return std::nullopt;
        writes.push_back({0, *path, *body});
    }
    return writes;
}

}  // namespace

WriteOutcome writeOutcome(const HttpResponse& response) {
    if (response.ok() && response.status == kCommitted) return WriteOutcome::Taken;
    if (response.status >= 400 && response.status < 500 && response.status != kTooMany)
        return WriteOutcome::Refused;
    return WriteOutcome::Passing;
}

bool serverAnswered(const HttpResponse& response) {
    return response.status >= 200 && response.status < 500 && response.status != kTooMany;
}

WriteQueue::WriteQueue(const std::filesystem::path& dataFolder, std::string_view serverId)
    : path_(dataFolder / "outbox" / (percentEncode(serverId) + ".json")) {
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ignored))) return;
    // Far more than the most writes kept could fill.
    constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;
    const auto size = std::filesystem::file_size(path_, ignored);
    const auto text = size <= kLargestFile ? readFile(path_) : std::nullopt;
    auto writes = text ? parseWrites(*text) : std::nullopt;
    if (!writes) {
        log::warning("The scores waiting for the server in {} cannot be read; the file was set aside",
                     path_.string());
        setFileAside(path_);
        return;
    }
    if (writes->size() > kMostWrites) writes->erase(writes->begin(), writes->end() - kMostWrites);
    for (Write& write : *writes) write.number = ++numbers_;
    writes_ = std::move(*writes);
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

void WriteQueue::save(std::unique_lock<std::mutex> lock) {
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
    if (nothingLeft) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        return;
    }
    makePrivateFolder(path_.parent_path());
    if (!writeFileAtomically(path_, text))
        log::error("Cannot keep the scores waiting for the server in {}", path_.string());
}

}  // namespace qh
