#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/words/crossword/rules/crossword.h"
#include "platform/base/random.h"

namespace qh::crossword {

/// An unbroken line of open cells, as indices into `Grid::cells`.
struct Run {
    Direction way;
    std::vector<int> cells;
};

struct Grid {
    static constexpr char kBlock = '#';
    static constexpr char kOpen = '.';

    int size = 0;
    /// Row by row: a block, an open cell or a lower-case letter.
    std::string cells;

    /// Ordered by first cell, which is the order of their clue numbers.
    std::vector<Run> runs() const;
    std::string wordOf(const Run& run) const;
};

struct PatternSettings {
    int size = 5;
    int fewestBlocks = 2;
    int mostBlocks = 4;
    int longestWord = 5;
    int mostThreeLetterWords = 4;
};

/// One try at an empty grid that is connected, looks the same upside down, and has every open cell in two
/// words of three letters or more. Most tries miss the settings and give nothing.
std::optional<Grid> drawPattern(const PatternSettings& settings, Random& random);

}  // namespace qh::crossword
