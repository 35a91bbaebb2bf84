#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/snapshot.h"

namespace qh {

class AccountChannel;

struct WriteResult {
    /// Empty once the server has committed the value.
    std::string error;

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
    DatabaseReference(AccountChannel& channel, std::string path)
        : channel_(&channel), path_(std::move(path)) {}

    AccountChannel* channel_;
    std::string path_;
};

class Database {
public:
    explicit Database(AccountChannel& channel) : channel_(channel) {}

    DatabaseReference root() const { return {channel_, "/db"}; }
    /// The node at a path such as "DQ-2030-01-31/all".
    DatabaseReference reference(std::string_view path) const;

private:
    AccountChannel& channel_;
};

}  // namespace qh
