#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite. Every failure is a std::runtime_error.
namespace qh::server::sqlite {

/// The failure of a file that is not a sound database.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text in it is only borrowed: from the caller when bound, from the current row when read.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string_view>;

/// A statement that is being run.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool next();
    Cell operator[](int column) const;
    std::string_view text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// For one thread at a time.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// `sql` must be a literal: it is compiled once and then found by its address.
    [[nodiscard]] Rows query(const char* sql, std::initializer_list<Cell> parameters = {});
    void run(const char* sql, std::initializer_list<Cell> parameters = {}) { query(sql, parameters).next(); }
    void runScript(const char* sql);
    /// The rows that the last statement run changed.
    int changes() const;

    /// Commits what `work` did, or none of it if it throws.
    void transact(auto&& work) {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// Whether closing folds the write-ahead log into the file.
    void setCheckpointOnClose(bool enabled);
    /// Makes a statement under way fail soon after `shouldStop` turns true. Called on the running thread.
    void stopWhen(std::function<bool()> shouldStop);
    /// Makes what runs on the connection now fail soon, even a check of the whole file, which stops for no
    /// `stopWhen`. Safe on any thread while the connection is open.
    void interrupt();

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void rollBack() noexcept;
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> database_;
    std::function<bool()> shouldStop_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace qh::server::sqlite
