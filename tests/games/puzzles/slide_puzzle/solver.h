#pragma once

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

// A breadth-first search over 3 by 3 arrangements, which knows nothing of the game's own rules.
namespace qh::slide_puzzle::reference {

/// Nine cells of four bits each.
using Packed = std::uint64_t;

inline Packed pack(const std::vector<int>& cells) {
    Packed packed = 0;
    for (const int piece : cells) packed = packed << 4 | static_cast<Packed>(piece);
    return packed;
}

inline int cellOf(Packed packed, int cell) {
    return static_cast<int>(packed >> (4 * (8 - cell)) & 0xF);
}

inline Packed swapped(Packed packed, int a, int b) {
    const Packed pa = static_cast<Packed>(cellOf(packed, a)), pb = static_cast<Packed>(cellOf(packed, b));
    packed &= ~(Packed{0xF} << (4 * (8 - a))) & ~(Packed{0xF} << (4 * (8 - b)));
    return packed | pa << (4 * (8 - b)) | pb << (4 * (8 - a));
}

/// Every arrangement with the cell that each was reached from.
inline std::unordered_map<Packed, std::pair<Packed, int>> search(Packed start, Packed stopAt) {
    std::unordered_map<Packed, std::pair<Packed, int>> cameFrom{{start, {start, -1}}};
    std::queue<Packed> open;
    open.push(start);
    while (!open.empty() && !cameFrom.contains(stopAt)) {
        const Packed state = open.front();
        open.pop();
        int gap = 0;
        while (cellOf(state, gap) != 0) ++gap;
        for (const int cell : {gap - 3, gap + 3, gap % 3 > 0 ? gap - 1 : -1, gap % 3 < 2 ? gap + 1 : -1}) {
            if (cell < 0 || cell > 8) continue;
            const Packed next = swapped(state, gap, cell);
            if (cameFrom.emplace(next, std::pair{state, cell}).second) open.push(next);
        }
    }
    return cameFrom;
}

inline const Packed kGoal = pack({1, 2, 3, 4, 5, 6, 7, 8, 0});

/// Every arrangement that can be slid into order.
inline bool solvable(const std::vector<int>& cells) {
    static const auto reachable = search(kGoal, 0);
    return reachable.contains(pack(cells));
}

/// The cells to slide, in order, that solve an arrangement by the fewest moves.
inline std::vector<int> fewestSlides(const std::vector<int>& start) {
    const auto cameFrom = search(pack(start), kGoal);
    std::vector<int> slides;
    if (!cameFrom.contains(kGoal)) return slides;
    for (Packed state = kGoal; state != pack(start); state = cameFrom.at(state).first)
        slides.push_back(cameFrom.at(state).second);
    std::ranges::reverse(slides);
    return slides;
}

}  // namespace qh::slide_puzzle::reference
