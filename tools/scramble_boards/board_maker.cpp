#include "board_maker.h"

#include <algorithm>
#include <stdexcept>

#include "games/words/scramble/rules/paths.h"

namespace qh::scramble {
namespace {

constexpr int kTriesPerTolerance = 500;
constexpr int kMostTries = 10 * kTriesPerTolerance;
constexpr int kMostWords = 7;

/// Drags on from the path's end over free tiles at random; false when it is walled in too soon.
bool wander(const WordBoard& board, Path& path, std::size_t length, Random& random) {
    while (path.size() < length) {
        std::vector<int> free;
        for (int index = 0; index < std::ssize(board.wordTiles); ++index)
            if (!board.wordTiles[index].hasLetter && areAdjacent(path.back(), index, board.size) &&
                std::ranges::find(path, index) == path.end())
                free.push_back(index);
        if (free.empty()) return false;
        path.push_back(random.pick(free));
        // Growing from both ends lets the first tile fall anywhere in the word.
        if (random.chance(0.5f)) std::ranges::reverse(path);
    }
    return true;
}

/// Each word takes the first tile still free, which packs them and strands few tiles.
bool layWords(WordBoard& board, Random& random) {
    board.wordTiles.assign(board.size * board.size, {});
    random.shuffle(board.words);
    for (const auto& word : board.words) {
        const auto firstFree = std::ranges::find(board.wordTiles, false, &WordTile::hasLetter);
        Path path{static_cast<int>(firstFree - board.wordTiles.begin())};
        if (!wander(board, path, word.size(), random)) return false;
        for (std::size_t k = 0; k < word.size(); ++k) board.wordTiles[path[k]] = {true, true, word[k]};
    }
    return true;
}

bool arrange(WordBoard& board, Random& random) {
    constexpr int kMostLayouts = 20'000;
    for (int tries = 0; tries < kMostLayouts; ++tries)
        if (layWords(board, random) && hasNoDeadEnds(board)) return true;
    return false;
}

}  // namespace

BoardMaker::BoardMaker(const std::vector<std::string>& words, Random& random) : random_(random) {
    for (const auto& word : words) uses_[word] = 0;
}

WordBoard BoardMaker::make(const std::string& id, int size) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        WordBoard board{
            .id = id, .size = size, .words = chooseWords(size * size, tries / kTriesPerTolerance)};
        if (board.words.empty() || !arrange(board, random_)) continue;
        // Shortest first reads well, and gives away nothing about where the words lie.
        std::ranges::sort(board.words, {},
                          [](const std::string& word) { return std::pair(word.size(), word); });
        for (const auto& word : board.words) ++uses_[word];
        return board;
    }
    throw std::runtime_error("The words cannot fill board " + id);
}

/// Words used at most `tolerance` times so far, with exactly so many letters; none if the draw misses.
std::vector<std::string> BoardMaker::chooseWords(int letterCount, int tolerance) {
    std::vector<std::string> pool;
    for (const auto& [word, uses] : uses_)
        if (uses <= tolerance) pool.push_back(word);
    random_.shuffle(pool);

    std::vector<std::string> chosen;
    for (const auto& word : pool) {
        const auto overlaps = [&](const std::string& other) {
            return word.find(other) != std::string::npos || other.find(word) != std::string::npos;
        };
        if (std::ssize(word) > letterCount || std::ranges::any_of(chosen, overlaps)) continue;
        chosen.push_back(word);
        letterCount -= static_cast<int>(word.size());
    }
    if (letterCount != 0 || std::ssize(chosen) > kMostWords) chosen.clear();
    return chosen;
}

}  // namespace qh::scramble
