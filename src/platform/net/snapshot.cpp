/*
 * Turns the server's JSON into typed records. The helpers check nothing themselves: a missing key
 * or a wrong type makes the JSON library throw, and `parseSnapshot` catches that in one place and
 * returns a failed `Snapshot`.
 */
#include "platform/net/snapshot.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace qh {
namespace {

using nlohmann::json;

DatabaseValue valueFrom(const json& value) {
    // A whole number past those of 64 bits with a sign would turn negative as one.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return value.get<double>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    // Null, true, false and nested values end up here too and throw, which fails the whole answer
    // and not just this field.
    return value.get<std::string>();
}

DatabaseRecord recordFrom(const json& child) {
    DatabaseRecord record{.key = child.at("key").get<std::string>()};
    for (const auto& [name, value] : child.at("value").get_ref<const json::object_t&>())
        record.fields.emplace(name, valueFrom(value));
    return record;
}

}  // namespace

std::optional<double> DatabaseRecord::number(std::string_view field) const {
    const auto found = fields.find(field);
    if (found == fields.end()) return std::nullopt;
    // Past 2^53 a double cannot hold every whole number: 9007199254740993 comes out as
    // 9007199254740992.
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&found->second)) return *real;
    return std::nullopt;
}

std::string DatabaseRecord::text(std::string_view field) const {
    const auto found = fields.find(field);
    if (found == fields.end()) return {};
    return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

Snapshot parseSnapshot(std::string_view text) {
    try {
        const auto list = json::parse(text);
        Snapshot snapshot;
        for (const auto& child : list.get_ref<const json::array_t&>())
            snapshot.children.push_back(recordFrom(child));
        return snapshot;
    } catch (const json::exception&) {
        // Records read before the bad one are dropped, so a failed snapshot has no children.
        return {.error = "The server's answer is not a list of records"};
    }
}

}  // namespace qh
