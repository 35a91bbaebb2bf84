/*
 * Checks the puzzles that ship as assets: their grids, numbering, words and clues. The tests parse
 * the files afresh through shippedPuzzles, and the other helpers turn a puzzle into open cells,
 * runs, or pairs of answer and clue. An asset that can't be read or parsed ends the test by the
 * exception from value(), not by a failed expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "games/words/crossword/rules/crossword_file.h"
#include "games/words/crossword/rules/sections.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace qh::crossword {
namespace {

std::string asset(std::string_view name) {
    return readFile(sharedFolder() / "assets" / name).value();
}

std::vector<Crossword> shippedPuzzles() {
    std::vector<Crossword> puzzles;
    // The level counter belongs to the inner loop, so it restarts at 0 for each section.
    for (const auto& section : parseSections(asset(kSectionsFile)))
        for (int level = 0; const auto& file : section.crosswordFiles)
            puzzles.push_back(ParseCrosswordFile(asset(file), section.uniqueId, level++).value());
    return puzzles;
}

bool isOpen(const Crossword& puzzle, Pos pos) {
    return puzzle.contains(pos) && !puzzle.at(pos).isBlock;
}

// Goes row by row, left to right; the numbering test depends on this order.
std::vector<Pos> openCells(const Crossword& puzzle) {
    std::vector<Pos> open;
    for (const auto& row : puzzle.cells)
        for (const auto& cell : row)
            if (!cell.isBlock) open.push_back(cell.thisPos);
    return open;
}

/// The line of open cells through `pos` as the player sees it, whatever the file says.
std::vector<Pos> runThrough(const Crossword& puzzle, Pos pos, Direction way) {
    // Captures pos by reference, so each step is measured from the cell the loops below have
    // reached.
    const auto moved = [&](int by) {
        return way == Direction::Down ? Pos{pos.rowIndex + by, pos.colIndex}
                                      : Pos{pos.rowIndex, pos.colIndex + by};
    };
    while (isOpen(puzzle, moved(-1))) pos = moved(-1);
    std::vector<Pos> run;
    for (; isOpen(puzzle, pos); pos = moved(1)) run.push_back(pos);
    return run;
}

struct Entry {
    std::string answer;
    std::string clue;
};

// Lists a word once, at the cell where it starts, by skipping cells whose startPos lies elsewhere.
// A word without a clue gets an empty one, which the length check in the last test rejects.
std::vector<Entry> entriesOf(const Crossword& puzzle) {
    std::vector<Entry> entries;
    for (const Pos pos : openCells(puzzle)) {
        for (const auto way : {Direction::Across, Direction::Down}) {
            if (puzzle.at(pos).startPos(way) != pos) continue;
            const auto* clue = puzzle.clueAt(pos, way);
            auto& entry = entries.emplace_back(Entry{.clue = clue ? clue->clue : ""});
            for (const Pos cell : puzzle.wordAt(pos, way))
                entry.answer += static_cast<char>(puzzle.at(cell).correctCharacter);
        }
    }
    return entries;
}

bool mentions(const std::string& clue, std::string_view word) {
    // Blanking everything but letters means only whole words match: "Far-off hill" mentions "off",
    // but "Offer" does not. The word itself must already be in lower case.
    auto text = toLower(clue);
    std::ranges::replace_if(
        text, [](unsigned char c) { return !std::isalpha(c); }, ' ');
    return std::ranges::count(split(text, ' '), word) > 0;
}

TEST(CrosswordContent, ThereAreTwelvePuzzlesOfEachSize) {
    const auto puzzles = shippedPuzzles();
    ASSERT_EQ(puzzles.size(), 36u);
    // Puzzles come in order of size: indices 0 to 11 have size 5, 12 to 23 size 9, and 24 to 35
    // size 11. The assertion on the total keeps index / 12 inside this array.
    constexpr int kSizes[] = {5, 9, 11};
    for (std::size_t index = 0; index < puzzles.size(); ++index) {
        EXPECT_EQ(puzzles[index].size, kSizes[index / 12]);
        EXPECT_EQ(puzzles[index].levelIndex, static_cast<int>(index % 12));
    }
}

TEST(CrosswordContent, GridsAreSymmetricalAndNumberedInOrderWithEveryCellInTwoWords) {
    for (const auto& puzzle : shippedPuzzles()) {
        SCOPED_TRACE(puzzle.name);
        int lastNumber = 0;
        for (const Pos pos : openCells(puzzle)) {
            // Symmetry here is a half turn: in a grid of size 5, an open cell at row 0, column 1
            // needs another at row 4, column 3.
            EXPECT_TRUE(isOpen(puzzle, {puzzle.size - 1 - pos.rowIndex, puzzle.size - 1 - pos.colIndex}));
            bool startsWord = false;
            for (const auto way : {Direction::Across, Direction::Down}) {
                const auto run = runThrough(puzzle, pos, way);
                EXPECT_GE(run.size(), 3u);
                // The run is found from the blocks alone, so this catches a file whose stated word
                // spans disagree with its grid.
                EXPECT_EQ(puzzle.wordAt(pos, way), run);
                startsWord |= run.front() == pos;
            }
            // A cell that starts words both ways uses up one number, and a cell that starts none
            // must hold 0.
            const int expected = startsWord ? ++lastNumber : 0;
            EXPECT_EQ(puzzle.at(pos).number, expected);
        }
    }
}

TEST(CrosswordContent, GridsAreConnected) {
    for (const auto& puzzle : shippedPuzzles()) {
        const auto open = openCells(puzzle);
        // This vector doubles as the queue: newly found cells go on the end, and the loop runs
        // until it has visited them too. It goes by index because push_back can move the elements.
        std::vector reached{open.front()};
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const auto way : {Direction::Across, Direction::Down})
                for (const Pos pos : puzzle.wordAt(reached[next], way))
                    if (std::ranges::find(reached, pos) == reached.end()) reached.push_back(pos);
        EXPECT_EQ(reached.size(), open.size()) << puzzle.name;
    }
}

TEST(CrosswordContent, EveryWordIsNewToItsPuzzleAndHasAShortClueOfItsOwn) {
    std::set<std::string> clues;
    for (const auto& puzzle : shippedPuzzles()) {
        const auto entries = entriesOf(puzzle);
        EXPECT_EQ(entries.size(), puzzle.acrossClues.size() + puzzle.downClues.size()) << puzzle.name;
        std::set<std::string> answers;
        for (const auto& [answer, clue] : entries) {
            SCOPED_TRACE(puzzle.name + ", " + answer + ": " + clue);
            EXPECT_EQ(answer.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
            EXPECT_TRUE(answers.insert(answer).second);
            // The set of answers is new for each puzzle while the set of clues spans them all, so
            // a word may return in another puzzle, but only with a different clue.
            EXPECT_TRUE(clues.insert(clue).second);
            EXPECT_TRUE(clue.size() >= 3 && clue.size() <= 48);
            EXPECT_FALSE(mentions(clue, answer));
        }
    }
}

}  // namespace
}  // namespace qh::crossword
