#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace qh::wordsearch {

struct PlacementSettings {
    /// Clockwise from up: up, up and right, right, down and right, down, down and left, left, up and left.
    std::array<bool, 8> enabledDirections{true, true, true, true, true, true, true, true};
    /// Random starts tried for a word that crosses no other, before the grid is cleared.
    int triesBeforeResetting = 60;
};

/// Positions are cell indices: row * size + column, with row 0 at the top.
struct PlacedWord {
    std::string word;
    int startPosition = 0;
    int endPosition = 0;

    /// A line finds the word whichever end it was drawn from.
    bool hasEnds(int a, int b) const {
        return a != b &&
               ((a == startPosition && b == endPosition) || (a == endPosition && b == startPosition));
    }
};

struct LetterGrid {
    int size = 0;
    /// One capital per cell, row by row.
    std::string letters;
    /// In the order given.
    std::vector<PlacedWord> words;
    /// How often placement had to start again.
    int resetCount = 0;
};

inline constexpr int kMostResets = 3000;

/// Hides words in capitals along straight lines, crossing where they can, and fills the rest at random.
/// Nothing when they cannot be placed within `kMostResets` fresh starts.
std::optional<LetterGrid> placeWords(std::span<const std::string> words, int size, Random& random,
                                     const PlacementSettings& settings = {});

}  // namespace qh::wordsearch
