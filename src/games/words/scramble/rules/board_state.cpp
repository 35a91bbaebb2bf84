/*
 * Creates the starting state of a board and answers questions about play, all resting on lists
 * that run side by side: found flags along the words, tile states and letters along the cells.
 */
#include "games/words/scramble/rules/board_state.h"

#include <algorithm>

namespace qh::scramble {

bool BoardState::allFound() const {
    return std::ranges::all_of(foundWords, [](bool found) { return found; });
}

bool BoardState::consistent() const {
    // Widened before multiplying, so that a huge size from a save cannot overflow an int.
    const auto cells = std::size_t(wordBoardSize) * std::size_t(wordBoardSize);
    if (wordBoardSize < 1 || tileStates.size() != cells || tileLetters.size() != cells) return false;
    if (foundWords.size() != words.size() || words.empty()) return false;
    // The word index is tested before it is used to look up the word, so the order of these tests
    // matters.
    return std::ranges::all_of(hintLettersShown, [this](const std::pair<int, int>& hint) {
        return hint.first >= 0 && hint.first < int(words.size()) && hint.second >= 0 &&
               hint.second < int(words[hint.first].size());
    });
}

BoardState CreateNewBoardState(const WordBoard& board) {
    BoardState state{.wordBoardId = board.id, .wordBoardSize = board.size, .words = board.words};
    state.foundWords.assign(board.words.size(), false);
    for (const WordTile& tile : board.wordTiles) {
        state.tileLetters.push_back(tile.hasLetter ? tile.letter : '\0');
        state.tileStates.push_back(tile.hasLetter ? TileState::UsedButNotFound : TileState::NotUsed);
    }
    return state;
}

// An id stored with false counts as not completed, just like an absent one.
bool Progress::isCompleted(const std::string& boardId) const {
    const auto entry = CompletedLevels.find(boardId);
    return entry != CompletedLevels.end() && entry->second;
}

}  // namespace qh::scramble
