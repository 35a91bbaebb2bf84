/*
 * Turns one line of the level file into a checked Level, and works out its bounds and hint labels.
 * A line is a JSON array of three arrays, read in the order nodes, links, answer, because links
 * and answer are checked against the number of nodes. A reader returns false at its first bad
 * entry, and parseLevel then drops the partly filled level.
 */
#include "games/connect/rules/level.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh::connect {
namespace {

using nlohmann::json;

bool isArrayOf(const json& value, std::size_t size) {
    return value.is_array() && value.size() == size;
}

// Numbers may be written bare or in quotes.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // These words do not parse as a number, so a value of another kind fails in the callers'
    // number checks.
    return value.is_number() ? value.dump() : "not a number";
}

std::optional<int> nodeNumber(const json& value, const Level& level) {
    const auto number = parseInt(textOf(value));
    if (!number || *number < 1 || *number > std::ssize(level.nodes)) return std::nullopt;
    return number;
}

bool readNodes(const json& entries, Level& level) {
    for (const json& entry : entries) {
        // The first value is not read: a node's number is its place in the list, from 1.
        if (!isArrayOf(entry, 3)) return false;
        const auto x = parseFloat(textOf(entry[1]));
        const auto y = parseFloat(textOf(entry[2]));
        if (!x || !y) return false;
        level.nodes.emplace_back(*x, *y);
    }
    return true;
}

bool readLinks(const json& entries, Level& level) {
    std::optional<int> from;
    for (const json& entry : entries) {
        if (!isArrayOf(entry, 2)) return false;
        const std::string first = textOf(entry[0]);
        // The entries ["1","2"] and ["0","3"] give the links 1-2 and 1-3. As `from` is empty at
        // first, a first entry without a start of its own is rejected.
        const bool startsWhereTheLastDid = first.empty() || first == "0";
        if (!startsWhereTheLastDid) from = nodeNumber(entry[0], level);
        const auto to = nodeNumber(entry[1], level);
        if (!from || !to || *from == *to) return false;
        level.links.push_back(Link::between(*from, *to));
    }
    return !level.links.empty();
}

bool readAnswer(const json& entries, Level& level) {
    for (const json& entry : entries) {
        const auto node = nodeNumber(entry, level);
        if (!node) return false;
        level.answer.push_back(*node);
    }
    return level.answer.size() >= 2;
}

}  // namespace

Rect Level::bounds() const {
    if (nodes.empty()) return {};
    Rect box{nodes.front(), nodes.front()};
    for (const Vec2 node : nodes) box = {glm::min(box.min, node), glm::max(box.max, node)};
    return box;
}

std::string Level::hintLabel(int node) const {
    std::string label;
    for (std::size_t step = 1; step < answer.size(); ++step) {
        // With the answer 1,2,3,1,4 node 1 gets "1,4". The answer's last entry begins no step, so
        // it adds nothing to a label.
        if (answer[step - 1] != node) continue;
        if (!label.empty()) label += ',';
        label += std::to_string(step);
    }
    return label;
}

std::optional<Level> parseLevel(std::string_view line) {
    // Broken JSON gives a discarded value, which is not an array and so fails the next check.
    const json lists = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!isArrayOf(lists, 3) || !std::ranges::all_of(lists, &json::is_array)) return std::nullopt;
    Level level;
    if (readNodes(lists[0], level) && readLinks(lists[1], level) && readAnswer(lists[2], level)) return level;
    return std::nullopt;
}

std::optional<Level> readLevel(std::string_view file, int index) {
    const auto lines = splitLines(file);
    if (index < 0 || index >= std::ssize(lines)) {
        log::error("The connect level file has no line at index {}", index);
        return std::nullopt;
    }
    auto level = parseLevel(lines[static_cast<std::size_t>(index)]);
    if (!level) log::error("Connect level {} is malformed", index + 1);
    return level;
}

}  // namespace qh::connect
