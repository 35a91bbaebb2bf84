#pragma once

#include <span>
#include <vector>

#include "games/arcade/colour_blocks/rules/shapes.h"

namespace qh::colour_blocks {

/// One square of a piece: where it sits in the shape's template, and its colour (1 to 5).
struct PieceUnit {
    Cell index;
    int color = 0;
};

struct ColouringSettings {
    /// The smallest group that the board removes; no new piece should hold one.
    int groupMinimum = 3;
    bool increaseNumberOfColorBaseOnPlayerScore = false;
    int numberOfStartColor = 2;
    int colorIncreasementStep = 20;
};

/// How many colours new pieces use at this score: four, or more as the score grows when that is set.
int coloursInPlay(const ColouringSettings& settings, int score);

/// The earlier units of the same colour that a new unit at `at` would join, in the order a depth-first
/// search finds them (up, down, left, right).
std::vector<int> sameColourNeighbours(std::span<const PieceUnit> earlier, Cell at, int color);

/// Whether a unit of that colour at `at` keeps its group below the clearing minimum.
bool colourAccepted(std::span<const PieceUnit> earlier, Cell at, int color, int groupMinimum);

/// Starting from `first`, the first colour of the cycle 1 .. colours that is accepted. When none is,
/// after 101 tries, the colour one step past the last tried.
int settleColour(std::span<const PieceUnit> earlier, Cell at, int first, int colours, int groupMinimum);

/// The units of a shape, each coloured at random and then settled.
std::vector<PieceUnit> colourShape(const PentominoInfor::Entry& shape, int colours, int groupMinimum,
                                   Random& random);

}  // namespace qh::colour_blocks
