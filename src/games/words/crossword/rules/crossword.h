#pragma once

#include <string>
#include <vector>

namespace qh::crossword {

enum class Direction { Across = 0, Down = 1 };

/// Row 0 is the top row and column 0 the leftmost.
struct Pos {
    int rowIndex = 0;
    int colIndex = 0;

    bool operator==(const Pos&) const = default;
};

struct CrosswordCell {
    bool isBlock = false;
    bool isNumbered = false;
    int number = 0;
    /// Letters are in lower case; NUL means that none is entered.
    char16_t correctCharacter = 0;
    char16_t setCharacter = 0;
    Pos thisPos;
    /// A span that starts where it ends means that no word runs that way.
    Pos acrossStartPos;
    Pos acrossEndPos;
    Pos downStartPos;
    Pos downEndPos;

    Pos startPos(Direction way) const { return way == Direction::Across ? acrossStartPos : downStartPos; }
    Pos endPos(Direction way) const { return way == Direction::Across ? acrossEndPos : downEndPos; }
    bool hasWord(Direction way) const { return !isBlock && startPos(way) != endPos(way); }

    bool operator==(const CrosswordCell&) const = default;
};

struct CrosswordClue {
    int number = 0;
    std::string clue;

    bool operator==(const CrosswordClue&) const = default;
};

struct Crossword {
    std::string sectionUniqueId;
    int levelIndex = 0;
    std::string name;
    int size = 0;
    std::vector<std::vector<CrosswordCell>> cells;
    std::vector<CrosswordClue> acrossClues;
    std::vector<CrosswordClue> downClues;
    bool showIncorrect = false;
    float timer = 0;
    bool completed = false;

    bool contains(Pos pos) const;
    CrosswordCell& at(Pos pos) { return cells[pos.rowIndex][pos.colIndex]; }
    const CrosswordCell& at(Pos pos) const { return cells[pos.rowIndex][pos.colIndex]; }

    /// The cells of the word through `pos`, first to last; none when no word runs that way.
    std::vector<Pos> wordAt(Pos pos, Direction way) const;
    /// The clue of the word through `pos`, or null.
    const CrosswordClue* clueAt(Pos pos, Direction way) const;

    bool operator==(const Crossword&) const = default;
};

}  // namespace qh::crossword
