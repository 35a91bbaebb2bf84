#include "games/arcade/colour_blocks/rules/colouring.h"

#include <algorithm>

namespace qh::colour_blocks {
namespace {

constexpr std::array<Cell, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

void collect(std::span<const PieceUnit> earlier, Cell from, int color, std::vector<int>& found) {
    for (const Cell side : kSides) {
        const Cell next{from.row + side.row, from.column + side.column};
        for (int i = 0; i < std::ssize(earlier); ++i) {
            const PieceUnit& unit = earlier[static_cast<std::size_t>(i)];
            if (unit.index != next || unit.color != color || std::ranges::count(found, i) > 0) continue;
            found.push_back(i);
            collect(earlier, next, color, found);
        }
    }
}

}  // namespace

int coloursInPlay(const ColouringSettings& settings, int score) {
    if (!settings.increaseNumberOfColorBaseOnPlayerScore) return 4;
    const int step = settings.colorIncreasementStep;
    const int colours = settings.numberOfStartColor + (step == 0 ? 0 : score / step);
    return std::clamp(colours, settings.numberOfStartColor, 5);
}

std::vector<int> sameColourNeighbours(std::span<const PieceUnit> earlier, Cell at, int color) {
    std::vector<int> found;
    collect(earlier, at, color, found);
    return found;
}

bool colourAccepted(std::span<const PieceUnit> earlier, Cell at, int color, int groupMinimum) {
    return std::ssize(sameColourNeighbours(earlier, at, color)) < groupMinimum - 1;
}

int settleColour(std::span<const PieceUnit> earlier, Cell at, int first, int colours, int groupMinimum) {
    constexpr int kMostChecks = 101;
    int color = first;
    for (int check = 0; check < kMostChecks; ++check) {
        if (colourAccepted(earlier, at, color, groupMinimum)) return color;
        color = color >= colours ? 1 : color + 1;
    }
    return color;
}

std::vector<PieceUnit> colourShape(const PentominoInfor::Entry& shape, int colours, int groupMinimum,
                                   Random& random) {
    std::vector<PieceUnit> units;
    for (const Cell cell : PentominoInfor::cellsOf(shape)) {
        const int first = random.range(1, colours + 1);
        units.push_back({cell, settleColour(units, cell, first, colours, groupMinimum)});
    }
    return units;
}

}  // namespace qh::colour_blocks
