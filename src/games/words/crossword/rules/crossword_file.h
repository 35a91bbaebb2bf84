#pragma once

#include <optional>
#include <string_view>

#include "games/words/crossword/rules/crossword.h"

namespace qh::crossword {

/// Reads a puzzle's text: a line each for the name and the size, a line of tab-separated fields for each
/// cell, then the across and the down clues, each list after a line with its length.
/// A malformed text is logged and gives nothing. In a puzzle that is returned, the spans of every open
/// cell pass through it and cover only open cells of the grid.
std::optional<Crossword> ParseCrosswordFile(std::string_view text, std::string_view sectionUniqueId,
                                            int levelIndex);

}  // namespace qh::crossword
