#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace qh::connect {

inline constexpr int totalLevel = 260;

// What every level keeps to, in level units. At one canvas unit each, the board fits either orientation.
/// The side of the square that holds the centres of all nodes.
inline constexpr float kBoardSide = 400;
/// The least distance between two nodes: more than a fingertip.
inline constexpr float kNodeSpacing = 64;
/// The least distance between a link and a node that it does not join.
inline constexpr float kLinkClearance = 40;

inline constexpr float kWorldUnitsPerLevelUnit = 0.015f;

/// Two node numbers, the lower one first.
struct Link {
    int low = 0;
    int high = 0;

    static Link between(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

    auto operator<=>(const Link&) const = default;
};

/// A drawing to trace in one stroke. Nodes are numbered from 1, and y points up.
struct Level {
    std::vector<Vec2> nodes;
    std::vector<Link> links;
    /// The nodes of one solution, in order.
    std::vector<int> answer;

    Vec2 position(int node) const { return nodes[static_cast<std::size_t>(node - 1)]; }
    Rect bounds() const;
    /// What a hint writes on a node: the steps of the answer that leave it, as "2,5".
    std::string hintLabel(int node) const;

    bool operator==(const Level&) const = default;
};

/// One line of the level file, or nothing if it is malformed.
std::optional<Level> parseLevel(std::string_view line);

/// The level at `index` (from 0) of the level file's text. A missing or malformed line is logged.
std::optional<Level> readLevel(std::string_view file, int index);

}  // namespace qh::connect
