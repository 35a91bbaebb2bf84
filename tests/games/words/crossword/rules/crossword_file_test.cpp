/*
 * Tests the parsers for puzzle and section texts, mostly through one tiny puzzle, kCorner. The
 * tests use it whole, with one fragment swapped by cornerWith, or cut short, and parse turns its
 * bars into tabs first. A bad puzzle text must give an empty optional, while a bad section is
 * dropped and the others are kept.
 */
#include "games/words/crossword/rules/crossword_file.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "games/words/crossword/rules/sections.h"

namespace qh::crossword {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// GO across and ON down, with '|' for each tab.
constexpr std::string_view kCorner =
    "Corner\n"
    " +2 \n"
    "0|1|1|G|0|0|2|||0|0|1\n"
    "0|1|2|Oh|0|0|2|||0|1|2|spare\n"
    "1|0||#|1|0|1|||1|0|1\n"
    "x|0|7|n|1|1|1|||0|1|2\n"
    "1\n"
    "1||Set off \n"
    "1\n"
    "2||Not off|spare";

std::optional<Crossword> parse(std::string_view text) {
    std::string tabbed(text);
    std::ranges::replace(tabbed, '|', '\t');
    return ParseCrosswordFile(tabbed, "tiny", 3);
}

std::string cornerWith(std::string_view from, std::string_view to) {
    // Only the first match is replaced, and the fragment must occur in kCorner, or replace throws.
    std::string text(kCorner);
    return text.replace(text.find(from), from.size(), to);
}

TEST(CrosswordFile, ReadsCellsWordsAndClues) {
    const auto puzzle = parse(kCorner).value();
    EXPECT_EQ(puzzle.name, "Corner");
    EXPECT_EQ(puzzle.sectionUniqueId, "tiny");
    EXPECT_EQ(puzzle.levelIndex, 3);
    EXPECT_EQ(puzzle.at({0, 1}).correctCharacter, u'o');
    EXPECT_TRUE(puzzle.at({1, 0}).isBlock);
    // The line for this cell holds a 7, but the 0 before it marks the cell as unnumbered.
    EXPECT_EQ(puzzle.at({1, 1}).number, 0);
    EXPECT_THAT(puzzle.wordAt({1, 1}, Direction::Down), ElementsAre(Pos{0, 1}, Pos{1, 1}));
    // The file gives this cell an across span of length 1, which does not count as a word.
    EXPECT_THAT(puzzle.wordAt({1, 1}, Direction::Across), IsEmpty());
    EXPECT_THAT(puzzle.clueAt({0, 1}, Direction::Across), testing::Pointee(CrosswordClue{1, "Set off "}));
    // The cell has no number of its own; its clue is found through the start of its down word, the
    // cell numbered 2.
    EXPECT_THAT(puzzle.clueAt({1, 1}, Direction::Down), testing::Pointee(CrosswordClue{2, "Not off"}));
    EXPECT_EQ(puzzle.clueAt({0, 0}, Direction::Down), nullptr);
}

TEST(CrosswordFile, CarriageReturnsAndTrailingLinesChangeNothing) {
    std::string text;
    for (const char c : kCorner) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(parse(text + "\r\nnotes\r\n"), parse(kCorner).value());
}

TEST(CrosswordFile, MalformedTextsGiveNothing) {
    // A span is the row, column and length of the word through a cell. For G in this 2 by 2 grid,
    // 0, 0, 3 runs off the edge, 0, 1, 1 misses G itself, and the down span 0, 0, 2 crosses the
    // block. With 2147483647 as both column and length, adding them as int would overflow.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {" +2 ", "two"},
        {" +2 ", "0"},
        {" +2 ", "2000000000"},
        {"|G|", "||"},
        {"0|1|1|G", "0|1|one|G"},
        {"G|0|0|2", "G|0|0|3"},
        {"G|0|0|2", "G|0|-1|2"},
        {"G|0|0|2", "G|0|0|0"},
        {"G|0|0|2", "G|0|1|1"},
        {"G|0|0|2", "G|0|2147483647|2147483647"},
        {"G|0|0|2|||0|0|1", "G|0|0|2|||0|0|2"},
        {"n|1|1|1", "n|0|0|2"},
        {"1\n1||Set off \n", "-1\n"},
        {"1\n2||", "2000000000\n2||"},
    };
    for (const auto& [from, to] : damages) EXPECT_FALSE(parse(cornerWith(from, to))) << to;
    // A well-formed grid without an open cell is refused too.
    EXPECT_FALSE(parse("All blocks\n1\n1|0|0|#|0|0|1|||0|0|1\n0\n0\n"));
    // The cuts stop short of the last clue's text, since a cut inside it would still leave a
    // complete puzzle with a shorter clue.
    for (std::size_t length = 0; length < kCorner.find("Not off"); ++length)
        EXPECT_FALSE(parse(kCorner.substr(0, length))) << length;
}

TEST(CrosswordSections, BadEntriesCostNoOthers) {
    const auto sections = parseSections(R"([
        {"displayName": "No id", "crosswordFiles": ["a.txt"]},
        {"displayName": "Empty", "uniqueId": "empty", "crosswordFiles": []},
        {"displayName": "Tiny", "uniqueId": "tiny", "crosswordFiles": ["a.txt", "b.txt"]}])");
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_THAT(sections[0].crosswordFiles, ElementsAre("a.txt", "b.txt"));
}

}  // namespace
}  // namespace qh::crossword
