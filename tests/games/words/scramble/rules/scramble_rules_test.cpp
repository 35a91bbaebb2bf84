/*
 * Tests the data and rules of the word scramble without a scene: the category list, the text form
 * of a board and the search for paths that spell a word. The shipped boards are loaded by ids made
 * from category and level, while the path tests write out small boards in place. Tiles are listed
 * row by row, and a path is a list of indexes into them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "games/words/scramble/rules/categories.h"
#include "games/words/scramble/rules/paths.h"
#include "platform/base/files.h"

namespace qh::scramble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<CategoryInfo> shippedCategories() {
    return parseCategories(readFile(sharedFolder() / "assets" / kCategoriesFile).value());
}

/// A square board from its letters, with '-' for an empty cell.
WordBoard boardOf(int size, std::string_view letters, std::vector<std::string> words = {}) {
    WordBoard board{.size = size, .words = std::move(words)};
    for (const char letter : letters) board.wordTiles.push_back({true, letter != '-', letter});
    return board;
}

TEST(ScrambleContent, EveryBoardIsNewAndIsClearedHoweverItsWordsAreFound) {
    std::set<std::vector<std::string>> seen;
    for (const auto& category : shippedCategories()) {
        for (int level = 0; level < std::ssize(category.levelInfos); ++level) {
            const auto id = Utilities::FormatBoardId(category.name, level);
            SCOPED_TRACE(id);
            const auto board = Utilities::LoadWordBoard(id);
            ASSERT_TRUE(board);
            EXPECT_EQ(board->id, id);
            EXPECT_EQ(board->words, category.levelInfos[level].words);
            EXPECT_TRUE(hasNoDeadEnds(*board));
            EXPECT_TRUE(seen.insert(board->words).second);
        }
    }
    // Eight categories of 15 levels and 30 daily puzzles make 150 boards.
    EXPECT_EQ(seen.size(), 8u * 15 + 30);
}

TEST(ScrambleContent, EachCategoryGrowsFromTwoOrThreeTilesASideToSixAndTheDailyPuzzlesComeLast) {
    auto categories = shippedCategories();
    ASSERT_EQ(categories.size(), 9u);
    EXPECT_EQ(categories.back().name, dailyPuzzleId);
    categories.pop_back();

    for (const auto& category : categories) {
        std::vector<int> sizes;
        for (int level = 0; level < 15; ++level)
            sizes.push_back(
                Utilities::LoadWordBoard(Utilities::FormatBoardId(category.name, level)).value().size);
        EXPECT_TRUE(std::ranges::is_sorted(sizes)) << category.name;
        EXPECT_LE(sizes.front(), 3) << category.name;
        EXPECT_EQ(sizes.back(), 6) << category.name;
    }
}

TEST(WordBoardFile, ReadsTilesInThreesAndIgnoresALineEnd) {
    // Each tile is two flags and a letter, and the x in 1xZ reads as a flag that is not set. The 3
    // after the last underscore is the level.
    const auto board = parseWordBoard("Big_Cats_3,2,CAT,11C01A1xZ11T\r\n").value();
    EXPECT_EQ(board.id, Utilities::FormatBoardId("Big Cats", 3));
    EXPECT_THAT(board.wordTiles, ElementsAre(WordTile{true, true, 'C'}, WordTile{false, true, 'A'},
                                             WordTile{true, false, 'Z'}, WordTile{true, true, 'T'}));
    EXPECT_EQ(parseWordBoard(formatWordBoard(board)), board);
}

TEST(WordBoardFile, MalformedOrMissingBoardsGiveNothing) {
    // Among these are 65536, whose square wraps to 0 in 32 bits and would match the empty tile
    // list, three tiles for four cells, an empty last word, a letter S that no word uses, and AT
    // given twice.
    for (const char* text : {"", "a,2,CAT", "a,two,CAT,11C11A00-11T", "a,-2,CAT,11C11A00-11T", "a,65536,CAT,",
                             "a,2,CAT,11C11A11T", "a,2,CAT_,11C11A00-11T", "a,2,CAT,11C11A11S11T",
                             "a,2,COT,11C11A00-11T", "a,2,AT_AT,11A11T11A11T"})
        EXPECT_FALSE(parseWordBoard(text)) << text;
    EXPECT_FALSE(Utilities::LoadWordBoard("Animals_99"));
}

TEST(ScrambleCategories, BadEntriesCostNoOthers) {
    const auto categories = parseCategories(R"([
        {"name": "Empty", "displayName": "Empty", "levelInfos": []},
        {"name": "Odd", "displayName": "Odd", "levelInfos": [4]},
        {"name": "Pets", "displayName": "My Pets", "levelInfos": ["CAT DOG"]}])");
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_THAT(categories[0].levelInfos.at(0).words, ElementsAre("CAT", "DOG"));
}

TEST(ScramblePaths, TurnFreelyButNeverWrapJumpOrReuseATile) {
    const auto board = boardOf(3, "C-TSA-O-G");
    EXPECT_THAT(pathsOf(board, "CAT"), ElementsAre(Path{0, 4, 2}));
    // T at 2 and S at 3 are neighbours in the list but not in the grid, C and O are two rows
    // apart, TAT needs the one T twice, and a dash is no letter.
    for (const char* word : {"CATS", "COG", "TAT", "C-"})
        EXPECT_THAT(pathsOf(board, word), IsEmpty()) << word;
}

TEST(ScramblePaths, AWordThatCanBorrowOrLeaveATileIsADeadEnd) {
    EXPECT_TRUE(hasNoDeadEnds(boardOf(3, "CAT---HAM", {"CAT", "HAM"})));
    // The two Es can be taken in either order, but both paths use the same four tiles.
    EXPECT_TRUE(hasNoDeadEnds(boardOf(2, "DEER", {"DEER"})));
    // CAT can run 0, 4, 2 through the A of HAM as well as 0, 1, 2, and that alone is refused,
    // though the A left over still touches H and M.
    EXPECT_FALSE(hasNoDeadEnds(boardOf(3, "CATHAM---", {"CAT", "HAM"})));
    EXPECT_FALSE(hasNoDeadEnds(boardOf(3, "CAT---HAM", {"CAT"})));
    // H at 7 touches A at 6, but that A doesn't touch M at 8, so HAM can't be spelled.
    EXPECT_FALSE(hasNoDeadEnds(boardOf(3, "CAT---AHM", {"CAT", "HAM"})));
    EXPECT_FALSE(hasNoDeadEnds(boardOf(2, "CAT-", {"CAT", "AT"})));
}

}  // namespace
}  // namespace qh::scramble
