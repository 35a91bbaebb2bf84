/*
 * Chooses colours for a new piece so that its groups stay below the clearing minimum, as far as a
 * limited number of tries allows. settleColour walks through the colours from a given first one,
 * and colourAccepted tests each on a small Board.
 */
#include "games/arcade/colour_blocks/rules/colouring.h"

#include <algorithm>

namespace qh::colour_blocks {

int coloursInPlay(const ColouringSettings& settings, int score) {
    if (!settings.increaseNumberOfColorBaseOnPlayerScore) return 4;
    const int step = settings.colorIncreasementStep;
    // Starting at 3 with a step of 100, a score of 250 gives 5, which is also the cap.
    // numberOfStartColor must not exceed 5, or the clamp has no valid range.
    const int colours = settings.numberOfStartColor + (step == 0 ? 0 : score / step);
    return std::clamp(colours, settings.numberOfStartColor, 5);
}

bool colourAccepted(std::span<const PieceUnit> earlier, Cell at, int color, int groupMinimum) {
    // The template is 5 x 5: lay the earlier units and the new one on a board of that size.
    Board template5(5, 5);
    for (const PieceUnit& unit : earlier) template5.set(unit.index, unit.color);
    template5.set(at, color);
    return std::ssize(template5.groupAt(at)) < groupMinimum;
}

int settleColour(int first, int colours, const std::function<bool(int)>& accepted) {
    constexpr int kMostChecks = 101;
    int color = first;
    for (int check = 0; check < kMostChecks; ++check) {
        if (accepted(color)) return color;
        // With 4 colours and a first of 3, the order is 3, 4, 1, 2, and round again.
        color = color >= colours ? 1 : color + 1;
    }
    return color;
}

int settleColour(std::span<const PieceUnit> earlier, Cell at, int first, int colours, int groupMinimum) {
    return settleColour(first, colours,
                        [&](int color) { return colourAccepted(earlier, at, color, groupMinimum); });
}

std::vector<PieceUnit> colourShape(const PentominoInfor::Entry& shape, int colours, int groupMinimum,
                                   Random& random) {
    std::vector<PieceUnit> units;
    for (const Cell cell : PentominoInfor::cellsOf(shape)) {
        const int first = random.range(1, colours + 1);
        // The unit is added after its colour is settled, so the test sees only earlier ones.
        units.push_back({cell, settleColour(units, cell, first, colours, groupMinimum)});
    }
    return units;
}

}  // namespace qh::colour_blocks
