#pragma once

#include <vector>

#include "games/connect/rules/level.h"
#include "segment.h"

namespace qh::connect {

/// A line drawing around the origin, in level units.
class Figure {
public:
    explicit Figure(std::vector<Segment> segments);

    const std::vector<Segment>& segments() const { return segments_; }
    int linkCount() const { return static_cast<int>(segments_.size()); }
    /// A stroke must start on such a node, if there are any.
    int oddNodeCount() const;

    /// Whether it can be drawn in one stroke, suits the size of the board and keeps its lines apart.
    bool playable() const;
    /// Higher for the marks of a deliberate drawing: long straight lines, few lengths and no loose ends.
    float beauty() const;
    /// The share of lines that the two have in common, from 0 to 1.
    float likeness(const Figure& other) const;
    /// The lengths of all lines in order, which turning or flipping a figure leaves as they are.
    std::vector<int> fingerprint() const;

    /// The figure centred on the board, with an answer.
    Level toLevel() const;

private:
    int addNode(Vec2 position);
    std::vector<int> neighbours(int node) const;
    std::vector<int> longestStroke() const;
    float beautyAt(int node) const;

    std::vector<Segment> segments_;
    Level graph_;
};

}  // namespace qh::connect
