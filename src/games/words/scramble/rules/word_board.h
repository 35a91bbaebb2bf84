#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qh::scramble {

struct WordTile {
    bool used = false;
    bool hasLetter = false;
    char letter = 0;

    bool operator==(const WordTile&) const = default;
};

struct WordBoard {
    std::string id;
    int size = 0;
    std::vector<std::string> words;
    /// Row by row.
    std::vector<WordTile> wordTiles;

    bool operator==(const WordBoard&) const = default;
};

namespace Utilities {

std::string FormatBoardId(std::string_view categoryName, int levelIndex);

/// Where a board's text is, relative to the assets folder.
std::string boardFile(std::string_view boardId);

/// Nothing when the board's file is missing or malformed.
std::optional<WordBoard> LoadWordBoard(std::string_view boardId);

}  // namespace Utilities

/// Reads "id,size,WORD_WORD,tiles", with the flags `used` and `hasLetter` and the letter for each tile.
/// A malformed text is logged and gives nothing. A board that is returned has size * size tiles, whose
/// letters are exactly those of its words.
std::optional<WordBoard> parseWordBoard(std::string_view text);

std::string formatWordBoard(const WordBoard& board);

}  // namespace qh::scramble
