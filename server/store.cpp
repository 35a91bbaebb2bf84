#include "server/store.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <stop_token>

#include "server/player_ids.h"

namespace qh::server {
namespace {

// A score has no declared type, so that an int stays an int and a float a float. The score index holds
// all that a board shows: a read is one short scan, however long the board is.
constexpr auto kSchema = R"(
    CREATE TABLE accounts (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE players (player TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE records (period TEXT, board TEXT, player TEXT, name TEXT, score,
                          PRIMARY KEY (period, board, player)) WITHOUT ROWID;
    CREATE INDEX records_by_score ON records (period, board, score, player, name) WHERE score IS NOT NULL;
    CREATE INDEX records_by_name ON records (period, board, name, player) WHERE name IS NOT NULL;
    CREATE TABLE feedback (time INTEGER NOT NULL, fields TEXT NOT NULL);
    CREATE TABLE events (time INTEGER NOT NULL, name TEXT NOT NULL);
    PRAGMA user_version = 1;
)";
// Older databases lack these, and gain them when opened: the index finds the local id that an account has
// claimed, and the table counts the records that each account has added to each period.
constexpr auto kAddedSince1 = R"(
    CREATE INDEX IF NOT EXISTS players_by_uid ON players (uid, player);
    CREATE TABLE IF NOT EXISTS additions (uid TEXT, period TEXT, records INTEGER NOT NULL,
                                          PRIMARY KEY (uid, period)) WITHOUT ROWID;
)";
/// A whole check of this much takes well under a second; a larger file is checked after it opens.
constexpr std::uintmax_t kCheckedBeforeOpening = 64 * 1024 * 1024;

constexpr auto kWriteName =
    "INSERT INTO records (period, board, player, name) VALUES (?, ?, ?, ?) "
    "ON CONFLICT DO UPDATE SET name = excluded.name";
constexpr auto kWriteScore =
    "INSERT INTO records (period, board, player, score) VALUES (?, ?, ?, ?) "
    "ON CONFLICT DO UPDATE SET score = excluded.score";
constexpr auto kUpdateName = "UPDATE records SET name = ? WHERE period = ? AND board = ? AND player = ?";
constexpr auto kUpdateScore = "UPDATE records SET score = ? WHERE period = ? AND board = ? AND player = ?";
constexpr auto kReadByName =
    "SELECT player, name, score FROM records WHERE period = ? AND board = ? AND name IS NOT NULL "
    "ORDER BY name, player LIMIT ?";
constexpr auto kReadByScore =
    "SELECT player, name, score FROM records WHERE period = ? AND board = ? AND score IS NOT NULL "
    "ORDER BY score, player LIMIT ?";

template <size_t kBytes>
std::string randomHex() {
    std::array<unsigned char, kBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// A token is 256 random bits, so a fast hash with no salt is enough.
std::string hashOf(std::string_view token) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string firstText(sqlite::Connection& database, const char* sql) {
    auto rows = database.query(sql);
    return rows.next() ? std::string(rows.text(0)) : std::string();
}

std::uint32_t bigEndianAt(const std::string& bytes, size_t offset) {
    std::uint32_t value = 0;
    for (size_t i = offset; i < offset + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Whether the file is shorter than its header says, or is no whole number of pages: the marks of a copy
/// cut short. The header's page count holds only while its two change counters agree.
bool looksCutShort(const std::filesystem::path& file, std::uintmax_t size) {
    std::string header(100, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), static_cast<std::streamsize>(header.size()))) return true;
    const std::uint32_t storedPageSize =
        (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    const std::uintmax_t pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    if (pageSize < 512 || size % pageSize != 0) return true;
    const bool countHolds = bigEndianAt(header, 24) == bigEndianAt(header, 92);
    return countHolds && std::uintmax_t{bigEndianAt(header, 28)} * pageSize > size;
}

/// The first fault that a whole check finds, if any.
std::optional<std::string> faultIn(sqlite::Connection& database) {
    auto rows = database.query("PRAGMA quick_check(1)");
    if (!rows.next()) return "it cannot be checked";
    // The first fault may come after a heading line.
    const auto result = rows.text(0);
    if (result == "ok") return std::nullopt;
    return std::string(result.substr(result.rfind('\n') + 1));
}

/// Reports damage that the check finds; a check cut short by the stop reports nothing.
void checkInTheBackground(const std::filesystem::path& file, const std::stop_token& stop) {
    try {
        sqlite::Connection database(file);
        database.stopWhen([&stop] { return stop.stop_requested(); });
        // The check of the whole file is one step, in which the handler above is not asked.
        const std::stop_callback cutShort(stop, [&database] { database.interrupt(); });
        if (stop.stop_requested()) return;
        if (const auto fault = faultIn(database)) {
            fmt::print(stderr,
                       "quillharbor-server: the database {} is damaged ({}): stop the server and put a sound "
                       "copy in its place\n",
                       file.string(), *fault);
        }
    } catch (const std::runtime_error& error) {
        if (!stop.stop_requested())
            fmt::print(stderr, "quillharbor-server: the database {} is damaged: {}\n", file.string(),
                       error.what());
    }
}

std::int64_t unixSeconds(Store::Time time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

Store::Store(const std::filesystem::path& file) try : database_(file) {
    if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");

    database_.setCheckpointOnClose(false);
    // Reading the schema fails at once on what is no database at all.
    const bool isNew = firstText(database_, "SELECT count(*) FROM sqlite_schema") == "0";
    std::error_code noSize;
    const auto size = std::filesystem::file_size(file, noSize);
    if (!isNew && (noSize || size <= kCheckedBeforeOpening || looksCutShort(file, size))) {
        if (const auto fault = faultIn(database_)) throw sqlite::Damaged("it is damaged: " + *fault);
    }
    if (!isNew && firstText(database_, "PRAGMA user_version") != "1")
        throw std::runtime_error("it belongs to another program or version");
    database_.setCheckpointOnClose(true);

    // A commit is in the system's hands before it is answered, so it outlives a killed process; the log
    // reaches the disk only at checkpoints, so a power cut may lose the last commits. The log grows while
    // the check in the background reads, and is cut back after it.
    database_.runScript(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA journal_size_limit = 67108864");
    database_.transact([&] {
        if (isNew) database_.runScript(kSchema);
        database_.runScript(kAddedSince1);
    });
    if (!isNew && !noSize && size > kCheckedBeforeOpening)
        check_ = std::jthread([file](const std::stop_token& stop) { checkInTheBackground(file, stop); });
} catch (const std::runtime_error& error) {
    auto message = fmt::format("cannot use the database {}: {}", file.string(), error.what());
    std::error_code ignored;
    if (dynamic_cast<const sqlite::Damaged*>(&error) || std::filesystem::is_directory(file, ignored))
        throw Damaged(message);
    throw std::runtime_error(message);
}

Store::Account Store::createAccount() {
    Account account{.uid = randomHex<kUidBytes>(), .token = randomHex<32>()};
    const std::scoped_lock lock(mutex_);
    database_.transact([&] {
        database_.run("INSERT INTO accounts VALUES (?, ?)", {hashOf(account.token), account.uid});
        database_.run("INSERT INTO players VALUES (?, ?)", {account.uid, account.uid});
    });
    return account;
}

std::optional<std::string> Store::uidOf(std::string_view token) {
    const std::string hash = hashOf(token);
    const std::scoped_lock lock(mutex_);
    auto rows = database_.query("SELECT uid FROM accounts WHERE token_hash = ?", {hash});
    return rows.next() ? std::optional(std::string(rows.text(0))) : std::nullopt;
}

Store::Written Store::write(std::string_view uid, Board board, std::string_view player, Field field,
                            sqlite::Cell value, std::optional<int> maxNewRecords) {
    const std::scoped_lock lock(mutex_);
    Written written = Written::Yes;
    try {
        database_.transact([&] {
            if (!claim(player, uid)) {
                written = Written::NotOwned;
                return;
            }
            if (maxNewRecords) {
                // Most writes change a record that is there, and then nothing needs counting.
                database_.run(field == Field::Name ? kUpdateName : kUpdateScore,
                              {value, board.period, board.name, player});
                if (database_.changes() > 0) return;
                if (!mayAdd(uid, board.period, *maxNewRecords)) {
                    written = Written::TooMany;
                    return;
                }
            }
            database_.run(field == Field::Name ? kWriteName : kWriteScore,
                          {board.period, board.name, player, value});
        });
    } catch (...) {
        // What was taken in the transaction is undone with it.
        allowances_.clear();
        throw;
    }
    return written;
}

void Store::read(Board board, Field orderBy, int limit, const std::function<void(const Record&)>& visit) {
    const std::scoped_lock lock(mutex_);
    auto rows = database_.query(orderBy == Field::Name ? kReadByName : kReadByScore,
                                {board.period, board.name, std::int64_t{limit}});
    while (rows.next()) visit({.player = rows.text(0), .name = rows[1], .score = rows[2]});
}

void Store::addFeedback(Time time, std::string_view fieldsAsJson) {
    const std::scoped_lock lock(mutex_);
    database_.run("INSERT INTO feedback VALUES (?, ?)", {unixSeconds(time), fieldsAsJson});
}

void Store::addEvent(Time time, std::string_view name) {
    const std::scoped_lock lock(mutex_);
    database_.run("INSERT INTO events VALUES (?, ?)", {unixSeconds(time), name});
}

bool Store::claim(std::string_view player, std::string_view uid) {
    if (auto owner = database_.query("SELECT uid FROM players WHERE player = ?", {player}); owner.next())
        return owner.text(0) == uid;
    // An account's own uid was claimed when it was made, so what is left is a local id. Ids that older
    // versions let an account take count as well: such an account takes no more.
    if (player == uid || playerIdForm(player) != PlayerIdForm::Local) return false;
    if (database_.query("SELECT 1 FROM players WHERE uid = ? AND player != ? LIMIT 1", {uid, uid}).next())
        return false;
    database_.run("INSERT INTO players VALUES (?, ?)", {player, uid});
    return true;
}

/// Counts a new record. The table holds what each account has taken, a few records at a time
/// so that most new records cost it no write; what is taken but not yet used is known only here, and is
/// lost (counted as used) when this forgets it.
bool Store::mayAdd(std::string_view uid, std::string_view period, int maxNewRecords) {
    constexpr int kTakenAtOnce = 8;
    constexpr size_t kRememberedAllowances = 65536;
    if (allowances_.size() >= kRememberedAllowances) allowances_.clear();
    auto& allowance = allowances_[fmt::format("{}/{}", uid, period)];
    if (allowance == 0) {
        std::int64_t taken = 0;
        if (auto rows =
                database_.query("SELECT records FROM additions WHERE uid = ? AND period = ?", {uid, period});
            rows.next())
            taken = std::get<std::int64_t>(rows[0]);
        if (taken >= maxNewRecords) return false;
        const auto more = std::min<std::int64_t>(kTakenAtOnce, maxNewRecords - taken);
        database_.run("INSERT INTO additions VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET records = ?",
                      {uid, period, more, taken + more});
        allowance = static_cast<int>(more);
    }
    --allowance;
    return true;
}

}  // namespace qh::server
