#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/snapshot.h"

namespace qh {

class AccountChannel;
class Database;

struct WriteResult {
    /// Empty once the server has committed the value.
    std::string error;
    /// The server's answer, 0 if none came.
    int status = 0;
    /// Not taken for a passing reason: the write is kept on the device and sent again.
    bool kept = false;

    bool ok() const { return error.empty(); }
};

/// A node of the hosted tree. Requests leave in the order made, and outlive whatever made them.
class DatabaseReference {
public:
    /// `name` is one step, whatever characters it holds.
    DatabaseReference child(std::string_view name) const;

    void set(const DatabaseValue& value, std::function<void(const WriteResult&)> then = {}) const;
    /// The first `limit` (1 to 100) children that have the field `orderBy`, ascending by it.
    void readFirst(int limit, std::string_view orderBy, std::function<void(const Snapshot&)> then) const;

private:
    friend class Database;
    DatabaseReference(const Database& database, std::string path)
        : database_(&database), path_(std::move(path)) {}

    const Database* database_;
    std::string path_;
};

class Database {
public:
    explicit Database(AccountChannel& channel) : channel_(channel) {}

    DatabaseReference root() const { return {*this, "/db"}; }
    /// The node at a path such as "DQ-2030-01-31/all".
    DatabaseReference reference(std::string_view path) const;

    /// Told, on the app's thread and before the write's own continuation, of each write that the server
    /// refused (an answer from 400 to 499), with its path from "/db" on. The app should make none.
    /// A write sent again after a passing failure has no continuation, and tells nothing here.
    std::function<void(const std::string& path, int status)> onRefused;

private:
    friend class DatabaseReference;
    AccountChannel& channel_;
};

}  // namespace qh
