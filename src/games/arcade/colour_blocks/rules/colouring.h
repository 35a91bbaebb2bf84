#pragma once

#include <functional>
#include <span>
#include <vector>

#include "games/arcade/colour_blocks/rules/board.h"

namespace qh::colour_blocks {

struct ColouringSettings {
    /// The smallest group that the board removes; no new piece should hold one.
    int groupMinimum = 3;
    bool increaseNumberOfColorBaseOnPlayerScore = false;
    int numberOfStartColor = 2;
    int colorIncreasementStep = 20;
};

/// How many colours new pieces use at this score: four, or more as the score grows when that is set.
int coloursInPlay(const ColouringSettings& settings, int score);

/// Whether a unit of that colour at `at` keeps its group below the clearing minimum.
bool colourAccepted(std::span<const PieceUnit> earlier, Cell at, int color, int groupMinimum);

/// Starting from `first`, the first colour of the cycle 1 .. colours that `accepted` takes. When it takes
/// none, after 101 tries, the colour one step past the last tried.
int settleColour(int first, int colours, const std::function<bool(int)>& accepted);
/// The same, for a unit at `at` beside the earlier units of its piece.
int settleColour(std::span<const PieceUnit> earlier, Cell at, int first, int colours, int groupMinimum);

/// The units of a shape, each coloured at random and then settled.
std::vector<PieceUnit> colourShape(const PentominoInfor::Entry& shape, int colours, int groupMinimum,
                                   Random& random);

}  // namespace qh::colour_blocks
