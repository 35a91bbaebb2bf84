#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace qh::matchit {

/// One difficulty: a grid and the pictures its pairs are drawn from.
struct Level {
    int x;
    int y;
    std::vector<std::string> images;
};

/// The cards of a new board.
struct Deal {
    /// The picture of each pair.
    std::vector<std::string> pictures;
    /// The pair of each card, in the order the cards are laid down.
    std::vector<int> cards;
    std::vector<std::string> errors;
};

/// An odd grid leaves one cell empty; too few pictures deal nothing.
Deal deal(const Level& level, Random& random);

/// Whether a finished time is the new best for a difficulty whose best is `stored`, if it has one.
bool isNewBest(std::optional<float> stored, float time);

}  // namespace qh::matchit
