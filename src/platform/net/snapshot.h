#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qh {

using DatabaseValue = std::variant<std::int64_t, double, std::string>;

struct DatabaseRecord {
    std::string key;
    std::map<std::string, DatabaseValue, std::less<>> fields;

    /// The field's value, if it is a number of either kind.
    std::optional<double> number(std::string_view field) const;
    /// The field's value as text; empty if the record lacks it.
    std::string text(std::string_view field) const;
};

/// The result of a read.
struct Snapshot {
    /// Empty on success.
    std::string error;
    std::vector<DatabaseRecord> children;

    bool ok() const { return error.empty(); }
};

/// Reads the server's answer. Anything but a list of records is a failure.
Snapshot parseSnapshot(std::string_view text);

}  // namespace qh
