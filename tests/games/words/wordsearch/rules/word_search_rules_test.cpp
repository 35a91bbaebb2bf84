/*
 * Checks the word search rules on the shipped categories and on small made-up ones:
 * parseCategories reads the entries, chooseWords picks words for a puzzle, and placeWords hides
 * them in a square grid. A cell is one index, row times size plus column. The helpers turn a
 * word's two end indexes back into a heading and a run of letters, so a placement is judged by
 * reading the grid itself.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "games/words/wordsearch/rules/categories.h"
#include "games/words/wordsearch/rules/placement.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace qh::wordsearch {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::UnorderedElementsAre;
using Words = std::vector<std::string>;

// Reads the real asset, so a bad edit to the content fails here. A file that cannot be read makes
// value() throw.
std::vector<category> shippedCategories() {
    return parseCategories(readFile(sharedFolder() / "assets" / kCategoriesFile).value());
}

/// The signs of the columns and rows from a word's first letter to its last.
std::pair<int, int> headingOf(const PlacedWord& word, int size) {
    // In a grid of size 5, a word from 12 to 4 goes from column 2, row 2 to column 4, row 0. The
    // differences 2 and -2 clamp to 1 and -1, which is right and up.
    return {std::clamp(word.endPosition % size - word.startPosition % size, -1, 1),
            std::clamp(word.endPosition / size - word.startPosition / size, -1, 1)};
}

/// What a player reads between a word's ends; empty when they are not on a straight line.
std::string lettersAlong(const LetterGrid& grid, const PlacedWord& word) {
    const int columns = std::abs(word.endPosition % grid.size - word.startPosition % grid.size);
    const int rows = std::abs(word.endPosition / grid.size - word.startPosition / grid.size);
    // A diagonal must cover as many columns as rows. With size 5, 0 to 7 spans two columns and one
    // row, so it gives an empty text, which equals no word.
    if (columns != 0 && rows != 0 && columns != rows) return {};
    const auto [right, down] = headingOf(word, grid.size);
    std::string letters;
    // Both ends are included, so a four-letter word takes steps 0 to 3. One step right and down in
    // a grid of size 7 adds 8 to the index.
    for (int k = 0; k <= std::max(columns, rows); ++k)
        letters += grid.letters.at(word.startPosition + k * (down * grid.size + right));
    return letters;
}

// Returns void because the ASSERT macros need it, and a failed one leaves only this function: the
// caller goes on with the next round. The random source is passed by reference so that rounds
// differ.
void expectPlayable(const category& source, const wordPuzzle& puzzle, Random& random) {
    const auto words = chooseWords(source, puzzle, random);
    ASSERT_TRUE(words);
    const auto grid = placeWords(*words, puzzle.size, random);
    ASSERT_TRUE(grid);
    // Success alone is not enough here. A puzzle that uses up a large share of the allowed resets
    // could fail with another run of random numbers.
    EXPECT_LT(grid->resetCount, kMostResets / 30) << "too near giving up";
    ASSERT_EQ(std::ssize(grid->letters), puzzle.size * puzzle.size);
    // This covers the filler cells too: none may be left blank.
    EXPECT_EQ(grid->letters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    ASSERT_EQ(std::ssize(grid->words), puzzle.numberOfWords);
    for (const auto& word : grid->words) EXPECT_EQ(lettersAlong(*grid, word), word.word);
}

TEST(WordSearchContent, EveryPuzzleGrowsAndHidesItsWordsOnStraightLines) {
    const auto categories = shippedCategories();
    ASSERT_EQ(categories.size(), 10u);
    Random random(7);
    for (const auto& source : categories) {
        EXPECT_EQ(source.wordPuzzles.size(), 6u);
        int previousSize = 0;
        for (const auto& puzzle : source.wordPuzzles) {
            SCOPED_TRACE(source.name + " " + std::to_string(puzzle.size));
            // The exchange hands back the former size while storing this one, so sizes must grow
            // strictly within a category, starting from above 0.
            EXPECT_GT(puzzle.size, std::exchange(previousSize, puzzle.size));
            for (int round = 0; round < 20; ++round) expectPlayable(source, puzzle, random);
        }
    }
}

// A word that also shows inside another would be seen there and then refused.
TEST(WordSearchContent, NoWordIsDroppedOrReadsInsideAnother) {
    for (const auto& source : shippedCategories()) {
        const auto words = splitWords(source.words);
        EXPECT_GE(words.size(), 40u) << source.name;
        // splitWords leaves out what it does not accept, while a plain split keeps everything, so
        // equal counts show that nothing was dropped.
        EXPECT_EQ(words.size(), split(source.words, ' ').size()) << source.name;
        for (const auto& outer : words) {
            // For OAK this is "OAK KAO". The space keeps a match from running across the join of
            // the two readings.
            const auto bothWays = outer + ' ' + std::string(outer.rbegin(), outer.rend());
            for (const auto& inner : words)
                EXPECT_TRUE(inner == outer || bothWays.find(inner) == std::string::npos) << inner << outer;
        }
    }
}

TEST(WordSearchCategories, BadEntriesCostNoOthers) {
    // Each bad entry fails in its own way. The huge size is 2 to the power 32 plus 5, which would
    // pass for a size of 5 if it were cut to 32 bits.
    const auto categories = parseCategories(R"([
        {"name": "No puzzles", "wordPuzzles": []}, 7, {"wordPuzzles": [{"size": 5, "numberOfWords": 1}]},
        {"name": "Huge", "wordPuzzles": [{"size": 4294967301, "numberOfWords": 1}]},
        {"name": "Nothing to find", "wordPuzzles": [{"size": 5}]},
        {"name": "Good", "wordPuzzles": [{"size": 5, "words": "oak  Elm x b2b OAK ash\r\n"}]}])");
    ASSERT_EQ(categories.size(), 1u);
    Random random;
    // The puzzle's own list is used, in its order and in capitals. The x, b2b and the second OAK
    // are left out, and the double space and line ending add no words.
    EXPECT_THAT(chooseWords(categories[0], categories[0].wordPuzzles[0], random, {.textFileWords = false}),
                Optional(ElementsAre("OAK", "ELM", "ASH")));
    EXPECT_TRUE(parseCategories("[{").empty());
}

TEST(WordSearchCategories, WordsAsLongAsTheGridAreUsedOnlyOnRequest) {
    const category source{.words = "oak birch pine"};
    // OAK has three letters, PINE four and BIRCH five. On request PINE counts too, which makes the
    // two words wanted; otherwise OAK is alone and nothing is returned.
    const wordPuzzle puzzle{.size = 4, .numberOfWords = 2};
    Random random;
    EXPECT_THAT(chooseWords(source, puzzle, random, {.includeWordsWithSameLength = true}),
                Optional(UnorderedElementsAre("OAK", "PINE")));
    EXPECT_FALSE(chooseWords(source, puzzle, random));
}

TEST(WordPlacement, EachSlotEnablesItsOwnDirection) {
    // Pairs of column and row steps, clockwise from straight up, as rows grow downwards. The order
    // must match the slots of enabledDirections.
    const std::pair<int, int> headings[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                            {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    Random random;
    for (std::size_t slot = 0; slot < std::size(headings); ++slot) {
        PlacementSettings settings{.enabledDirections = {}};
        settings.enabledDirections[slot] = true;
        const auto grid = placeWords(Words{"MAPLE", "PINE", "OAK"}, 6, random, settings).value();
        for (const auto& word : grid.words) {
            EXPECT_EQ(headingOf(word, 6), headings[slot]) << slot;
            EXPECT_EQ(lettersAlong(grid, word), word.word) << slot;
        }
    }
}

TEST(WordPlacement, WordsCrossWhereTheyCanAndAreFoundFromEitherEnd) {
    Random random;
    const auto grid = placeWords(Words{"MAPLE", "ELM"}, 12, random).value();
    const auto& maple = grid.words[0];
    // MAPLE ends in the E that ELM begins with, so the two share that cell although a grid of 12
    // has plenty of room apart.
    EXPECT_EQ(grid.words[1].startPosition, maple.endPosition);
    EXPECT_TRUE(maple.hasEnds(maple.startPosition, maple.endPosition));
    EXPECT_TRUE(maple.hasEnds(maple.endPosition, maple.startPosition));
    EXPECT_FALSE(maple.hasEnds(maple.startPosition, grid.words[1].endPosition));
}

TEST(WordPlacement, GivesUpOnWhatCannotFit) {
    Random random;
    // Three different dead ends: a word longer than the grid, six different letters for four
    // cells, and no direction to place along.
    EXPECT_FALSE(placeWords(Words{"BIRCH"}, 4, random));
    EXPECT_FALSE(placeWords(Words{"AB", "CD", "EF"}, 2, random, {.triesBeforeResetting = 2}));
    EXPECT_FALSE(placeWords(Words{"OAK"}, 4, random, {.enabledDirections = {}}));
}

}  // namespace
}  // namespace qh::wordsearch
