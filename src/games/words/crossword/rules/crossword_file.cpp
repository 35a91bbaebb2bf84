/*
 * Reads a puzzle from text in one forward pass: Lines hands out the lines in order, and the read
 * functions turn them into cells and clues. Any of them throws Malformed at the first fault, and
 * only ParseCrosswordFile catches it, so the steps between need no error handling. The words are
 * checked after everything is read, because a span can reach cells that come later in the text.
 */
#include "games/words/crossword/rules/crossword_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh::crossword {
namespace {

// Bounds what the size line can ask for: at most 64 * 64 = 4096 cells.
constexpr int kLargestGrid = 64;

// Positions of the fields in a cell's line. Fields 7 and 8 are not read, and kCellFields comes to
// 12, the fewest fields a line may have.
enum CellField {
    kBlock,
    kNumbered,
    kNumber,
    kLetter,
    kAcrossRow,
    kAcrossColumn,
    kAcrossLength,
    kDownRow = 9,
    kDownColumn,
    kDownLength,
    kCellFields
};
// Field 1 is not read, and a line needs at least three fields.
enum ClueField { kClueNumber, kClueText = 2, kClueFields };

struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

// Holds views and no text of its own, so the string it was made from must outlive it and stay
// unchanged.
class Lines {
public:
    explicit Lines(std::string_view text) : lines_(split(text, '\n')) {}

    std::string_view next() {
        if (taken_ == lines_.size()) throw Malformed("the text ends too soon");
        return lines_[taken_++];
    }

    std::vector<std::string_view> nextFields(std::size_t atLeast) {
        auto fields = split(next(), '\t');
        // The line has already been taken, so taken_ is its number counted from 1. Extra fields
        // are accepted.
        if (fields.size() < atLeast) throw Malformed(fmt::format("line {} has too few fields", taken_));
        return fields;
    }

private:
    std::vector<std::string_view> lines_;
    std::size_t taken_ = 0;
};

int readInt(std::string_view text) {
    if (const auto value = parseInt(text)) return *value;
    throw Malformed(fmt::format("\"{}\" is not a number", text));
}

// Keeps the first code point of the lower-cased field and ignores the rest. Zero is refused
// because it stands for an empty cell, and anything above 0xFFFF because it does not fit a
// char16_t.
char16_t readLetter(std::string_view text) {
    const auto letters = decodeUtf8(toLower(text));
    if (letters.empty() || letters[0] == 0 || letters[0] > 0xFFFF) throw Malformed("a cell has no letter");
    return static_cast<char16_t>(letters[0]);
}

// A word that starts at 3 with length 4 ends at 6, and length 1 ends where it starts, which means
// no word. Saturation keeps huge numbers from overflowing; they stay outside the grid and fail the
// later check.
int lastOfSpan(int first, std::string_view length) {
    return saturatingAdd(saturatingAdd(first, readInt(length)), -1);
}

// Block cells go through the same reading, so they too need a letter and valid numbers for their
// spans.
CrosswordCell readCell(Lines& lines, Pos pos) {
    const auto fields = lines.nextFields(kCellFields);
    const bool isNumbered = fields[kNumbered] == "1";
    const Pos across{readInt(fields[kAcrossRow]), readInt(fields[kAcrossColumn])};
    const Pos down{readInt(fields[kDownRow]), readInt(fields[kDownColumn])};
    return {.isBlock = fields[kBlock] == "1",
            .isNumbered = isNumbered,
            .number = isNumbered ? readInt(fields[kNumber]) : 0,
            .correctCharacter = readLetter(fields[kLetter]),
            .thisPos = pos,
            .acrossStartPos = across,
            .acrossEndPos = {across.rowIndex, lastOfSpan(across.colIndex, fields[kAcrossLength])},
            .downStartPos = down,
            .downEndPos = {lastOfSpan(down.rowIndex, fields[kDownLength]), down.colIndex}};
}

std::vector<CrosswordClue> readClues(Lines& lines) {
    const int count = readInt(lines.next());
    if (count < 0) throw Malformed("a clue count is negative");
    std::vector<CrosswordClue> clues;
    // A count greater than the lines left ends in Malformed from next, and no memory is set aside
    // for it beforehand.
    while (std::ssize(clues) < count) {
        const auto fields = lines.nextFields(kClueFields);
        clues.push_back({readInt(fields[kClueNumber]), std::string(fields[kClueText])});
    }
    return clues;
}

bool spanIsSound(const Crossword& puzzle, const CrosswordCell& cell, Direction way) {
    // Both ends must lie in the grid before wordAt and at use them as indexes.
    if (!puzzle.contains(cell.startPos(way)) || !puzzle.contains(cell.endPos(way))) return false;
    if (!cell.hasWord(way)) return cell.startPos(way) == cell.thisPos;
    const auto word = puzzle.wordAt(cell.thisPos, way);
    // This also refuses a reversed span. Length 0 from column 3 ends at column 2, so it counts as
    // a word, but wordAt returns no cells and the cell is not found among them.
    return std::ranges::find(word, cell.thisPos) != word.end() &&
           std::ranges::none_of(word, [&](Pos pos) { return puzzle.at(pos).isBlock; });
}

// Play indexes the grid with these spans, and needs a word to begin with.
void checkSpans(const Crossword& puzzle) {
    bool anyWord = false;
    for (const auto& row : puzzle.cells) {
        for (const auto& cell : row) {
            if (cell.isBlock) continue;
            for (const auto way : {Direction::Across, Direction::Down}) {
                if (!spanIsSound(puzzle, cell, way))
                    throw Malformed(fmt::format("a word at row {}, column {} does not fit the grid",
                                                cell.thisPos.rowIndex, cell.thisPos.colIndex));
                // One word in either direction anywhere in the grid is enough.
                anyWord |= cell.hasWord(way);
            }
        }
    }
    if (!anyWord) throw Malformed("it has no words");
}

void readPuzzle(Lines& lines, Crossword& puzzle) {
    puzzle.name = lines.next();
    puzzle.size = readInt(lines.next());
    if (puzzle.size < 1 || puzzle.size > kLargestGrid) throw Malformed("the size is out of range");
    for (int row = 0; row < puzzle.size; ++row) {
        auto& cells = puzzle.cells.emplace_back();
        for (int column = 0; column < puzzle.size; ++column) cells.push_back(readCell(lines, {row, column}));
    }
    puzzle.acrossClues = readClues(lines);
    puzzle.downClues = readClues(lines);
    checkSpans(puzzle);
}

}  // namespace

std::optional<Crossword> ParseCrosswordFile(std::string_view text, std::string_view sectionUniqueId,
                                            int levelIndex) {
    std::string plain(text);
    // Lets files with Windows line endings parse the same, as a leftover return would spoil the
    // last field of each line.
    std::erase(plain, '\r');
    // The lines point into plain, which therefore has to live until reading is done. The puzzle
    // keeps copies of its strings, so it can outlast both.
    Lines lines(plain);
    Crossword puzzle{.sectionUniqueId = std::string(sectionUniqueId), .levelIndex = levelIndex};
    try {
        readPuzzle(lines, puzzle);
    } catch (const Malformed& fault) {
        log::error("Crossword {}_{} is malformed: {}", sectionUniqueId, levelIndex, fault.what());
        return std::nullopt;
    }
    return puzzle;
}

}  // namespace qh::crossword
