/*
 * Turns loose lines into a graph of nodes and links, then measures it: whether one stroke can draw
 * it, whether it fits the board, how well it looks and how much it resembles another. The
 * constructor merges line ends into nodes, and the graph stays as it is from then on. Nodes are
 * numbered from 1 in the order they appear, and links and strokes use these numbers.
 */
#include "figure.h"

#include <cmath>
#include <set>

#include "platform/base/numbers.h"

namespace qh::connect {

Figure::Figure(std::vector<Segment> segments) : segments_(std::move(segments)) {
    for (const Segment& segment : segments_) {
        const int from = addNode(segment.from);
        graph_.links.push_back(Link::between(from, addNode(segment.to)));
    }
}

// Ends that samePlace accepts as equal share the node of the first one, so lines meet despite
// small float errors.
int Figure::addNode(Vec2 position) {
    auto& nodes = graph_.nodes;
    auto found = std::ranges::find_if(nodes, [&](Vec2 node) { return samePlace(node, position); });
    if (found == nodes.end()) found = nodes.insert(found, position);
    return static_cast<int>(found - nodes.begin()) + 1;
}

std::vector<int> Figure::neighbours(int node) const {
    std::vector<int> found;
    for (const auto [low, high] : graph_.links)
        if (low == node || high == node) found.push_back(low + high - node);
    return found;
}

int Figure::oddNodeCount() const {
    int count = 0;
    for (int node = 1; node <= std::ssize(graph_.nodes); ++node) count += neighbours(node).size() % 2 == 1;
    return count;
}

// Walks until it is stuck, then backs up and splices in the loops that it passed by.
std::vector<int> Figure::longestStroke() const {
    // Stops at the last odd node, or at node 1 if all are even.
    int start = static_cast<int>(graph_.nodes.size());
    while (start > 1 && neighbours(start).size() % 2 == 0) --start;

    std::vector<Link> unused = graph_.links;
    std::vector<int> walk{start};
    std::vector<int> stroke;
    while (!walk.empty()) {
        const int here = walk.back();
        const auto link =
            std::ranges::find_if(unused, [&](Link l) { return l.low == here || l.high == here; });
        if (link == unused.end()) {
            // Nodes are noted while backing up, so the stroke ends at the start. With triangles
            // 1-2-3 and 3-4-5, linked in that order, the walk returns to 1, backs up to 3 and goes
            // round 4 and 5, which gives 1 3 5 4 3 2 1.
            stroke.push_back(here);
            walk.pop_back();
        } else {
            walk.push_back(link->low + link->high - here);
            unused.erase(link);
        }
    }
    return stroke;
}

bool Figure::playable() const {
    // Separate pieces show in the length of the stroke: two triangles apart have 6 links and only
    // even nodes, but the stroke covers one of them and has 4 nodes instead of 7.
    if (segments_.empty() || oddNodeCount() > 2 || std::ssize(longestStroke()) != linkCount() + 1)
        return false;
    const Vec2 size = graph_.bounds().size();
    const float span = std::max(size.x, size.y);
    if (span > kBoardSide + 0.1f || span < 0.74f * kBoardSide) return false;
    // A line given twice is refused as well, since both copies leave their shared end in the same
    // direction.
    for (auto segment = segments_.begin(); segment != segments_.end(); ++segment)
        if (std::any_of(segments_.begin(), segment,
                        [&](const Segment& other) { return segment->crowds(other); }))
            return false;
    return true;
}

float Figure::beautyAt(int node) const {
    std::vector<Vec2> ways;
    for (const int other : neighbours(node))
        ways.push_back(glm::normalize(graph_.position(other) - graph_.position(node)));

    int straightLines = 0;
    int sharpCorners = 0;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Below -0.995 two ways are within 6 degrees of a straight line; above 0.85 they are
            // less than 32 degrees apart.
            const float cosine = glm::dot(ways[i], ways[j]);
            straightLines += cosine < -0.995f;
            sharpCorners += cosine > 0.85f;
        }
    }
    if (ways.size() == 1) return -8;
    if (ways.size() == 2 && straightLines == 1) return -2;  // A node that neither bends nor offers a choice.
    return static_cast<float>(straightLines) - 0.5f * static_cast<float>(sharpCorners);
}

float Figure::beauty() const {
    float points = 0;
    for (int node = 1; node <= std::ssize(graph_.nodes); ++node) points += beautyAt(node);
    // Each pair comes up twice, so a crossing costs 0.24 in all.
    for (const Segment& a : segments_)
        for (const Segment& b : segments_) points -= a.crosses(b) ? 0.12f : 0;
    const auto lengths = fingerprint();
    points -= 0.7f * static_cast<float>(std::set(lengths.begin(), lengths.end()).size());

    if (graph_.links.size() == graph_.nodes.size()) points -= 3;  // A bare ring is no puzzle.

    const auto links = static_cast<float>(linkCount());
    const Vec2 size = graph_.bounds().size() / kBoardSide;
    const float density = links / static_cast<float>(graph_.nodes.size());
    return points / links + 0.6f * std::min(density, 1.9f) + std::min(size.x * size.y, 0.75f);
}

float Figure::likeness(const Figure& other) const {
    const auto shared = std::ranges::count_if(segments_, [&](const Segment& mine) {
        return std::ranges::any_of(other.segments_,
                                   [&](const Segment& theirs) { return mine.sameAs(theirs); });
    });
    // With 6 and 8 lines of which 4 are shared, this is 4 / (6 + 8 - 4) = 0.4.
    return static_cast<float>(shared) / static_cast<float>(linkCount() + other.linkCount() - shared);
}

std::vector<int> Figure::fingerprint() const {
    std::vector<int> lengths;
    for (const Segment& segment : segments_) lengths.push_back(roundToEven(segment.length()));
    std::ranges::sort(lengths);
    return lengths;
}

Level Figure::toLevel() const {
    Level level = graph_;
    const Vec2 center = graph_.bounds().center();
    // The nodes move but keep their order, so the numbers in the links and the answer still fit.
    for (Vec2& node : level.nodes) node = glm::round(node - center) + kBoardSide / 2;
    std::ranges::sort(level.links);
    level.answer = longestStroke();
    return level;
}

}  // namespace qh::connect
