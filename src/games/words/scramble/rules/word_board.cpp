/*
 * Reads, checks and writes the text form of a word board, and builds the ids and file paths that
 * boards go by. LoadWordBoard finds the file inside the assets folder and passes its text to
 * parseWordBoard. That fills in a board without judging most of its values, then lets faultOf
 * decide whether it may be returned.
 */
#include "games/words/scramble/rules/word_board.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh::scramble {
namespace {

constexpr int kLargestBoard = 16;

// A level ends when its last tile is taken, so a spare or a missing letter would make it endless.
bool lettersMatchWords(const WordBoard& board) {
    std::string inWords;
    for (const auto& word : board.words) inWords += word;
    std::string onTiles;
    for (const auto& tile : board.wordTiles)
        if (tile.hasLetter) onTiles += tile.letter;
    // Order plays no part but counts do: the words CAT and TOT need exactly three T tiles.
    return std::ranges::is_permutation(inWords, onTiles);
}

const char* faultOf(const WordBoard& board) {
    if (board.size < 1 || board.size > kLargestBoard) return "its size is out of range";
    // Comes after the range test, so the product is at most 256 and cannot overflow.
    if (std::ssize(board.wordTiles) != board.size * board.size) return "its tiles do not fill it";
    if (std::ranges::any_of(board.words, &std::string::empty)) return "a word is empty";
    if (!lettersMatchWords(board)) return "its letters are not those of its words";
    const auto repeated = [&](const std::string& word) { return std::ranges::count(board.words, word) > 1; };
    return std::ranges::any_of(board.words, repeated) ? "a word is listed twice" : nullptr;
}

}  // namespace

std::string Utilities::FormatBoardId(std::string_view categoryName, int levelIndex) {
    auto id = fmt::format("{}_{}", categoryName, levelIndex);
    // Ids hold no spaces: "Big Cats" with level 3 becomes Big_Cats_3.
    std::ranges::replace(id, ' ', '_');
    return id;
}

std::string Utilities::boardFile(std::string_view boardId) {
    return fmt::format("WordGameBoardFiles/{}.txt", boardId);
}

std::optional<WordBoard> Utilities::LoadWordBoard(std::string_view boardId) {
    const auto path = pathInside(sharedFolder() / "assets", boardFile(boardId));
    const auto text = path ? readFile(*path) : std::nullopt;
    return text ? parseWordBoard(*text) : std::nullopt;
}

std::optional<WordBoard> parseWordBoard(std::string_view text) {
    const auto fields = split(text, ',');
    if (fields.size() < 4) {
        log::error("A word board is malformed: it has {} of its 4 fields", fields.size());
        return std::nullopt;
    }
    // A size that is not a number becomes 0, which faultOf then refuses.
    WordBoard board{.id = std::string(fields[0]), .size = parseInt(fields[1]).value_or(0)};
    for (const auto word : split(fields[2], '_')) board.words.emplace_back(word);
    // Three characters make a tile: "01A" is unused and has the letter A. One or two left at the
    // end, such as the line break formatWordBoard adds, are passed over.
    for (auto tiles = fields[3]; tiles.size() >= 3; tiles.remove_prefix(3))
        board.wordTiles.push_back(
            {.used = tiles[0] == '1', .hasLetter = tiles[1] == '1', .letter = tiles[2]});

    if (const char* fault = faultOf(board)) {
        log::error("Word board {} is malformed: {}", board.id, fault);
        return std::nullopt;
    }
    return board;
}

std::string formatWordBoard(const WordBoard& board) {
    auto text = fmt::format("{},{},{},", board.id, board.size, fmt::join(board.words, "_"));
    // A tile without a letter still writes its third character, which keeps the reader's steps of
    // three aligned.
    for (const auto& tile : board.wordTiles)
        text += fmt::format("{:d}{:d}{}", tile.used, tile.hasLetter, tile.letter);
    return text + '\n';
}

}  // namespace qh::scramble
