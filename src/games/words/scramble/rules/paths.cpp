/*
 * Finds the spellings of a word by a depth-first search over the tiles, and uses them to judge
 * whether a board's words can be found in any order.
 */
#include "games/words/scramble/rules/paths.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qh::scramble {
namespace {

void extend(const WordBoard& board, std::string_view rest, Path& path, std::vector<Path>& found) {
    // No letters left means the path is complete, so an empty word gives one empty path.
    if (rest.empty()) return found.push_back(path);
    for (int index = 0; index < std::ssize(board.wordTiles); ++index) {
        const WordTile& tile = board.wordTiles[index];
        if (!tile.hasLetter || tile.letter != rest.front()) continue;
        if (!path.empty() && !areAdjacent(path.back(), index, board.size)) continue;
        if (std::ranges::find(path, index) != path.end()) continue;
        path.push_back(index);
        extend(board, rest.substr(1), path, found);
        path.pop_back();
    }
}

}  // namespace

// Rows and columns are compared apart, so row ends do not touch: at size 4, tiles 3 and 4 are
// three columns apart.
bool areAdjacent(int a, int b, int boardSize) {
    return a != b && std::abs(a / boardSize - b / boardSize) < 2 &&
           std::abs(a % boardSize - b % boardSize) < 2;
}

std::vector<Path> pathsOf(const WordBoard& board, std::string_view word) {
    std::vector<Path> found;
    Path path;
    extend(board, word, path, found);
    return found;
}

bool hasNoDeadEnds(const WordBoard& board) {
    auto tiles = board.wordTiles;
    for (const auto& word : board.words) {
        const auto paths = pathsOf(board, word);
        // Reads paths[0] only when called, which the empty test below guards.
        const auto sameTiles = [&](const Path& path) { return std::ranges::is_permutation(path, paths[0]); };
        if (paths.empty() || !std::ranges::all_of(paths, sameTiles)) return false;
        // Words take their tiles out of the copy, so a tile claimed twice fails here.
        for (const int index : paths[0])
            if (!std::exchange(tiles[index].hasLetter, false)) return false;
    }
    return std::ranges::none_of(tiles, &WordTile::hasLetter);
}

}  // namespace qh::scramble
