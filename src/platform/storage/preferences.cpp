#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qh {
namespace {

constexpr int kBusyMilliseconds = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

Preferences::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        // A number too large for its type, which only a damaged or edited store holds, reads as the nearest.
        case SQLITE_INTEGER:
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column),
                                                              std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        case SQLITE_FLOAT:
            return static_cast<float>(std::clamp(sqlite3_column_double(row, column),
                                                 double(std::numeric_limits<float>::lowest()),
                                                 double(std::numeric_limits<float>::max())));
        default: return textAt(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

template <class T>
const T* lookUp(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// The write-ahead log, as SQLite holds it open.
sqlite3_file* logOf(sqlite3* database) {
    sqlite3_file* log = nullptr;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    return log && log->pMethods ? log : nullptr;
}

}  // namespace

void Preferences::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Preferences::Preferences(const std::filesystem::path& file) {
    // SQLite cannot use a folder, a device or an unreadable file as the store, nor a link as a journal, and
    // would stop the app.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (const auto aside = setAsideUnlessUsable(file.string() + suffix, *suffix == 0))
            log::warning("The preferences' {} could not be used and has been set aside as {}",
                         *suffix ? suffix : "store", aside->string());
    }
    int result = open(file);
    std::error_code ignored;
    const bool folderInPlace = result == SQLITE_CANTOPEN && std::filesystem::is_directory(file, ignored);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || folderInPlace) {
        // Closing would otherwise fold the write-ahead log into the damaged file and delete it.
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database_.reset();
        values_.clear();
        setFileAside(file.string() + "-wal");
        if (const auto aside = setFileAside(file)) {
            log::warning("The preferences were damaged and have been set aside as {}", aside->string());
            result = open(file);
        }
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
}

int Preferences::open(const std::filesystem::path& file) {
    // Made private before SQLite sees it, which then gives the journals its mode. What cannot be opened
    // SQLite reports below.
    makePrivateFile(file);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    if (opened != SQLITE_OK) return opened;
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    const int prepared =
        execute(database,
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (prepared != SQLITE_OK) return prepared;

    const Statement rows = prepare(database, "SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(database);
    int step = SQLITE_OK;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        values_.emplace(textAt(rows.get(), 0), valueAt(rows.get(), 1));
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    noteRead(key);
    const int* value = lookUp<int>(values_, key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    noteRead(key);
    const float* value = lookUp<float>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    noteRead(key);
    const std::string* value = lookUp<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void Preferences::removeAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool Preferences::write(const std::string& key) {
    const auto found = values_.find(key);
    const bool removed = found == values_.end();
    const Statement statement = prepare(database_.get(), removed ? "DELETE FROM preferences WHERE key = ?"
                                                                 : "REPLACE INTO preferences VALUES (?, ?)");
    if (!statement) return false;
    bindValue(statement.get(), 1, key);
    if (!removed) std::visit([&](const auto& value) { bindValue(statement.get(), 2, value); }, found->second);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

template <class Keys>
bool Preferences::transact(const Keys& keys) {
    sqlite3* database = database_.get();
    sqlite3_int64 logSize = -1;
    if (sqlite3_file* log = logOf(database)) log->pMethods->xFileSize(log, &logSize);
    if (execute(database, "BEGIN IMMEDIATE") == SQLITE_OK &&
        std::ranges::all_of(keys, [this](const auto& key) { return write(key); }) &&
        execute(database, "COMMIT") == SQLITE_OK)
        return true;
    const int error = sqlite3_extended_errcode(database);
    trouble_ =
        (error & 0xff) == SQLITE_FULL || troubleOf(sqlite3_system_errno(database)) == SaveTrouble::DiskFull
            ? SaveTrouble::DiskFull
            : SaveTrouble::NotWritable;
    if (!failing_ && !loggedFailure_)
        log::error("The preferences could not be saved: {}", sqlite3_errmsg(database));
    loggedFailure_ = true;
    execute(database, "ROLLBACK");
    // A transaction that ran out of space leaves the log as long as the disk allowed, and the disk full for
    // every other save. What it added holds no commit, so the log is cut back to where it ended before,
    // and then emptied into the store if the disk has room for that.
    if (sqlite3_file* log = logOf(database); log && logSize >= 0) log->pMethods->xTruncate(log, logSize);
    execute(database, "PRAGMA wal_checkpoint(TRUNCATE)");
    return false;
}

void Preferences::commit() {
    if (changed_.empty()) return;
    const bool wasFailing = failing_;
    if (transact(changed_)) {
        changed_.clear();
    } else if (changed_.size() > 1) {
        const std::vector<std::string> keys(changed_.begin(), changed_.end());
        for (const std::string& key : keys) {
            if (transact(std::array{key})) changed_.erase(key);
        }
    }
    failing_ = !changed_.empty();
    loggedFailure_ = false;
    if (failing_ && !wasFailing)
        log::error("{} preference(s) are kept in memory until they can be written", changed_.size());
    if (!failing_ && wasFailing) log::info("The preferences have been saved after all");
}

}  // namespace qh
