/*
 * Runs SQL on one SQLite connection and turns failing result codes into exceptions. A query
 * compiles its statement on first use, binds the parameters and lends it to a Rows, which steps
 * through the results and resets the statement when destroyed. A Rows must therefore be gone
 * before the same SQL is queried again.
 */
#include "server/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/private_files.h"

namespace qh::server::sqlite {
namespace {

constexpr int kBusyMilliseconds = 2000;

[[noreturn]] void fail(int result, const char* message) {
    // An extended code keeps its primary code in the low byte: 779, a corrupt index, gives 779 &
    // 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw Damaged(message);
    throw std::runtime_error(message);
}

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
    }

    sqlite3_stmt* statement;
    int index;
};

}  // namespace

Rows::~Rows() {
    // Ends the run, so that the statement can be bound again. The result is ignored, as it would
    // only repeat a failure of the last step.
    sqlite3_reset(statement_);
}

bool Rows::next() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(result, sqlite3_errmsg(sqlite3_db_handle(statement_)));
    return result == SQLITE_ROW;
}

Cell Rows::operator[](int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
        default: return text(column);
    }
}

std::string_view Rows::text(int column) const {
    // The text must be read first: that may convert the value, and only then does the byte count
    // fit it. The view holds until the next step or reset.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

Connection::Connection(const std::filesystem::path& file) {
    makePrivateFile(file);
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Owned before the check, as SQLite usually hands back a handle even when opening fails: the
    // message is read from it, and it must still be closed.
    database_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

Rows Connection::query(const char* sql, std::initializer_list<Cell> parameters) {
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        check(sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &compiled, nullptr));
        statement.reset(compiled);
    }
    int index = 0;
    // SQLite numbers parameters from 1. A reset keeps old bindings, so a parameter left out would
    // keep its last value.
    for (const Cell& parameter : parameters) check(std::visit(Binder{statement.get(), ++index}, parameter));
    return Rows(statement.get());
}

void Connection::runScript(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int Connection::changes() const {
    return sqlite3_changes(database_.get());
}

void Connection::setCheckpointOnClose(bool enabled) {
    check(sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr));
}

void Connection::stopWhen(std::function<bool()> shouldStop) {
    constexpr int kStepsBetweenChecks = 10'000;
    shouldStop_ = std::move(shouldStop);
    // SQLite keeps the address of shouldStop_, so the connection must not move after this. A
    // nonzero return interrupts the statement, and next() then throws.
    sqlite3_progress_handler(
        database_.get(), kStepsBetweenChecks,
        [](void* stop) { return (*static_cast<std::function<bool()>*>(stop))() ? 1 : 0; }, &shouldStop_);
}

void Connection::interrupt() {
    sqlite3_interrupt(database_.get());
}

void Connection::rollBack() noexcept {
    // The result is dropped: SQLite may already have rolled back by itself, and transact rethrows
    // the first failure.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::check(int result) const {
    if (result != SQLITE_OK) fail(result, sqlite3_errmsg(database_.get()));
}

void Connection::Release::operator()(sqlite3* database) const {
    // Closing fails while statements remain. statements_ is declared after database_, so it is
    // destroyed first.
    sqlite3_close(database);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace qh::server::sqlite
