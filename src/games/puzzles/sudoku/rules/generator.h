#pragma once

#include "games/puzzles/sudoku/rules/grid.h"
#include "platform/base/random.h"

namespace qh::sudoku {

// The range of the clue-limit slider, and where it stands at first.
inline constexpr int kLowestClueLimit = 25;
inline constexpr int kHighestClueLimit = 60;
inline constexpr int kDefaultClueLimit = 50;

/// The limit that a stored value stands for: 0 is the default, and any other is clamped to the slider.
int clueLimitFromStored(int stored);

/// The order in which clues are taken away: at random, or from the most crowded places first.
enum class clueGenerator { simple, efficient, automatic };

struct GeneratorSettings {
    int maxClues = kDefaultClueLimit;
    clueGenerator clueGeneratorType = clueGenerator::automatic;
    int simpleClueGeneratorMinClues = 30;
    /// After this many removal passes the puzzle with the fewest clues is taken, though over the limit.
    int maxPasses = 90;

    /// `simple` or `efficient`.
    clueGenerator strategy() const;
};

struct Puzzle {
    Grid solution;
    /// The digits shown to the player, which only `solution` completes.
    Grid given;

    bool clue(int square) const { return given[square] != 0; }
    bool operator==(const Puzzle&) const = default;
};

/// A random complete grid.
Grid generate(Random& random);

/// Takes clues out of `solution` until at most `maxClues` are left. A pass removes every clue it can, so
/// there are usually far fewer. The `efficient` strategy moves on to a fresh solution every 30 passes.
Puzzle getClues(Grid solution, const GeneratorSettings& settings, Random& random);

}  // namespace qh::sudoku
