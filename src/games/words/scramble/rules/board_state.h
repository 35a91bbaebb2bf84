#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/words/scramble/rules/word_board.h"
#include "platform/base/date_time.h"

namespace qh::scramble {

enum class TileState { NotUsed = 0, Found = 1, UsedButNotFound = 2 };

/// The play of one board.
struct BoardState {
    std::string wordBoardId;
    int wordBoardSize = 0;
    std::vector<std::string> words;
    std::vector<bool> foundWords;
    std::vector<TileState> tileStates;
    /// NUL for a cell without a letter.
    std::vector<char> tileLetters;
    int nextHintIndex = 0;
    /// (word index, letter index) of every letter a hint revealed, in the order revealed.
    std::vector<std::pair<int, int>> hintLettersShown;

    bool allFound() const;
    /// Whether the indices and lengths fit together, so that play can use them as they are.
    bool consistent() const;

    bool operator==(const BoardState&) const = default;
};

BoardState CreateNewBoardState(const WordBoard& board);

/// All that the word scramble keeps between runs.
struct Progress {
    int CurrentHints = 0;
    std::string ActiveCategory;
    int ActiveLevelIndex = 0;
    int ActiveDailyPuzzleIndex = -1;
    DateTime NextDailyPuzzleAt;
    std::map<std::string, BoardState> SavedBoardStates;
    std::map<std::string, bool> CompletedLevels;

    bool isCompleted(const std::string& boardId) const;
};

}  // namespace qh::scramble
