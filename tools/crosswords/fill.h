#pragma once

#include <optional>
#include <span>
#include <string>

#include "grid.h"

namespace qh::crossword {

/// Fills every run of a pattern with a word of its own, favouring those early in `words`.
/// Nothing when there is no such fill, or none turns up within `mostGuesses`.
std::optional<Grid> fillGrid(Grid pattern, std::span<const std::string> words, int mostGuesses);

}  // namespace qh::crossword
