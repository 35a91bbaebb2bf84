#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "server/sqlite.h"

namespace qh::server {

/// All that the server keeps: accounts, leaderboards, feedback and events. Safe on any thread.
class Store {
public:
    using Time = std::chrono::system_clock::time_point;

    struct Account {
        std::string uid;
        std::string token;
    };
    struct Board {
        std::string_view period;
        std::string_view name;
    };
    enum class Field { Name, Score };
    struct Record {
        std::string_view player;
        sqlite::Cell name;
        sqlite::Cell score;
    };

    static constexpr auto kFileName = "quillharbor.db";

    /// What the constructor throws, leaving the file as it is, when that is damaged or a folder.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Damaged, or std::runtime_error if the file cannot be used for any other reason. A small file,
    /// or one with a sign of damage, is checked whole first; a large one opens at once and is checked on a
    /// thread of its own, which reports damage on standard error.
    explicit Store(const std::filesystem::path& file);

    /// The only time that the token is known: just its hash is kept.
    Account createAccount();
    std::optional<std::string> uidOf(std::string_view token);

    enum class Written { Yes, NotOwned, TooMany };
    /// Changes nothing unless the player id is the account's: its uid, or the one local id (see
    /// player_ids.h) that it claims by writing under it first. With `maxNewRecords`, an account adds at
    /// most that many records to a period.
    Written write(std::string_view uid, Board board, std::string_view player, Field field, sqlite::Cell value,
                  std::optional<int> maxNewRecords = std::nullopt);
    /// Visits the first records that have the field, in its order. A record is valid during its visit.
    void read(Board board, Field orderBy, int limit, const std::function<void(const Record&)>& visit);

    void addFeedback(Time time, std::string_view fieldsAsJson);
    void addEvent(Time time, std::string_view name);

private:
    bool claim(std::string_view player, std::string_view uid);
    bool mayAdd(std::string_view uid, std::string_view period, int maxNewRecords);

    std::mutex mutex_;
    sqlite::Connection database_;
    /// New records that an account may still add to a period: by "uid/period".
    std::unordered_map<std::string, int> allowances_;
    std::jthread check_;
};

}  // namespace qh::server
