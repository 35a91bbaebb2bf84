#pragma once

#include <string_view>
#include <vector>

#include "games/words/scramble/rules/word_board.h"

namespace qh::scramble {

/// Tile indices in the order they are dragged over.
using Path = std::vector<int>;

/// Whether two different tiles touch at a side or a corner.
bool areAdjacent(int a, int b, int boardSize);

/// Every way to spell the word along adjacent tiles, using none twice.
std::vector<Path> pathsOf(const WordBoard& board, std::string_view word);

/// Whether the words share out all the tiles, and none can be spelled with another's. On such a board no
/// find is ever a mistake that forces a restart.
bool hasNoDeadEnds(const WordBoard& board);

}  // namespace qh::scramble
