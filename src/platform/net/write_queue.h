#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"

namespace qh {

/// How a write to the database ended: taken, refused for good (a 4xx other than 408 and 429, which no retry
/// can change), or not taken for a passing reason (no connection, no answer, a 5xx, a 408 or a 429, or an
/// answer that is not the server's own confirmation), to be tried again.
enum class WriteOutcome { Taken, Refused, Passing };
WriteOutcome writeOutcome(const HttpResponse& response);

/// Whether an answer shows that the server is there to take writes again.
bool serverAnswered(const HttpResponse& response);

/// The writes that a server has not taken yet for a passing reason, kept on the device in an owner-only
/// file, one a path, in the order in which they were last tried. Safe on any thread; the file is written
/// on the thread that changes the queue.
class WriteQueue {
public:
    struct Write {
        /// Counts every write made in this run, so that a newer write to a path outranks an older one.
        std::uint64_t number;
        std::string path;
        std::string body;
    };

    /// The most writes kept; past it, the oldest give way.
    static constexpr std::size_t kMostWrites = 2000;

    /// Reads what an earlier run left for this server. A file that cannot be read is set aside.
    WriteQueue(const std::filesystem::path& dataFolder, std::string_view serverId);

    /// A number for a write being made now, above those of every write kept.
    std::uint64_t nextNumber();
    std::vector<Write> writes() const;
    bool empty() const;

    /// Records how write `number` to `path` ended. A passing failure keeps it, unless a newer write to the
    /// path is kept already; an end for good drops what is kept for the path, unless that is newer.
    void record(const Write& write, WriteOutcome outcome);
    /// Keeps writes whose answer never came, as the app closes.
    void keepUnanswered(const std::vector<Write>& writes);
    /// Keeps a write as it is sent, so that a process killed before the answer came still has it. The file
    /// is written at the next `saveChanges`, once for all the writes of a moment.
    void keepAhead(const Write& write);
    void saveChanges();

private:
    /// Called with the mutex held; true if the queue changed.
    bool change(const Write& write, WriteOutcome outcome);
    void save(std::unique_lock<std::mutex> lock);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::vector<Write> writes_;
    std::uint64_t numbers_ = 0;
    std::uint64_t versionsMade_ = 0;
    /// Changes that no save has written yet.
    bool unsaved_ = false;
    /// Orders the saves of different threads.
    std::mutex fileMutex_;
    std::uint64_t versionSaved_ = 0;
};

}  // namespace qh
