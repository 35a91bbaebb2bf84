#pragma once

#include <string>
#include <string_view>

#include "clue_book.h"
#include "grid.h"

namespace qh::crossword {

/// A filled grid as the text that `ParseCrosswordFile` reads, with clues taken from the book.
std::string puzzleText(std::string_view name, const Grid& grid, ClueBook& book);

}  // namespace qh::crossword
