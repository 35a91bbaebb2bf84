/*
 * Holds the piece shapes as template cell numbers, turns an entry into rows and columns, and draws
 * a random entry by size class. The table's order matters: randomShapeIndex picks by fixed index
 * ranges, so moving or inserting an entry means changing those ranges too.
 */
#include "games/arcade/colour_blocks/rules/shapes.h"

#include <algorithm>

namespace qh::colour_blocks {

const std::array<PentominoInfor::Entry, PentominoInfor::kShapeCount> PentominoInfor::pentominoIndexList{{
    {1, 6, 11, 16, 21}, {2, 3, 6, 7, 12},   {1, 2, 7, 8, 12},   {2, 7, 12, 16, 17}, {1, 6, 11, 16, 17},
    {1, 2, 6, 7, 12},   {1, 2, 6, 7, 11},   {2, 7, 11, 12, 16}, {1, 6, 11, 12, 17}, {1, 2, 3, 7, 12},
    {1, 3, 6, 7, 8},    {3, 8, 11, 12, 13}, {3, 7, 8, 11, 12},  {2, 6, 7, 8, 12},   {2, 6, 7, 12, 17},
    {1, 6, 7, 11, 16},  {2, 3, 7, 11, 12},  {1, 2, 7, 12, 13},  {1, 0, 0, 0, 0},    {1, 2, 0, 0, 0},
    {1, 2, 3, 0, 0},    {1, 6, 7, 0, 0},    {1, 6, 11, 16, 0},  {1, 2, 6, 7, 0},    {1, 2, 6, 11, 0},
    {2, 6, 7, 11, 0},   {1, 2, 7, 12, 0},   {1, 6, 7, 12, 0},   {2, 6, 7, 8, 0},
}};

std::vector<Cell> PentominoInfor::cellsOf(const Entry& entry) {
    std::vector<Cell> cells;
    for (const int number : entry) {
        // Numbers count from 1, so 12 gives row 11 / 5 = 2 and column 11 % 5 = 1.
        if (number != 0) cells.push_back({(number - 1) / 5, (number - 1) % 5});
    }
    return cells;
}

int randomShapeIndex(Random& random, int sizeClasses) {
    switch (random.below(std::clamp(sizeClasses, 1, 5))) {
        case 0: return 18;
        case 1: return 19;
        // Indices 20 and 21 have three cells; 22 already has four and belongs to the next class.
        case 2: return random.range(20, 22);
        case 3: return random.range(22, 29);
        default: return random.range(0, 18);
    }
}

}  // namespace qh::colour_blocks
