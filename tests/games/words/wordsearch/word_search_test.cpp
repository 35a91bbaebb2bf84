/*
 * Plays the word search through the driver as a player would, with clicks, drags between letters
 * and keys, and then compares the game's state, the saved progress and what is on screen. The
 * fixture saves the wanted category and puzzle before it opens the scene, which starts from them.
 * Words are placed at random, so tests take their positions from allWordData instead of fixed
 * cells.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "games/words/wordsearch/line_drawer.h"
#include "games/words/wordsearch/word_search.h"
#include "platform/storage/preferences.h"

namespace qh::wordsearch {
namespace {

class WordSearchTest : public testing::Test {
protected:
    // The category is saved as its index plus one, and 0 means that none is chosen, which brings
    // up the list. So open(3) plays the category at index 2, and a puzzle may be given only with a
    // category of 1 or more.
    WordSearch& open(int category = 0, int puzzle = -1) {
        driver.engine();
        prefs().setInt(kFirstLaunchKey, 1);
        prefs().setInt(kCategoryKey, category);
        if (puzzle >= 0) prefs().setInt(levelKey(category - 1), puzzle);
        driver.open("WordSearch");
        driver.wait(1);
        return search();
    }

    // Looked up in the active scene at each call, so it follows a change of scene, which a
    // reference taken earlier does not. The active scene must hold a WordSearch.
    static WordSearch& search() { return *scenes().active().findComponent<WordSearch>(); }

    // Grid children are named by cell index, the same index that startPosition and endPosition
    // use.
    Vec2 cell(int index) { return driver.item("Grid/" + std::to_string(index) + "/Letter").rect.center(); }
    void line(int from, int to) { driver.drag(cell(from), cell(to)); }
    void find(const wordData& word, bool backwards = false) {
        backwards ? line(word.endPosition, word.startPosition) : line(word.startPosition, word.endPosition);
    }
    int keptLines() { return int(scenes().active().findComponent<LineDrawer>()->lines.size()); }

    Driver driver;
};

TEST_F(WordSearchTest, FindingEveryWordByDrawingLinesEndsThePuzzleAndOpensTheNextOne) {
    open();
    driver.click("Animals");
    driver.wait(1);
    WordSearch& game = search();
    EXPECT_FALSE(driver.find("startLevelUI"));
    ASSERT_EQ(game.size, 7);
    const std::vector<wordData> words = game.allWordData;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Checked before each word, so that a level ending early is caught too.
        EXPECT_FALSE(game.levelDone);
        // Every second word is drawn from its last letter to its first, as both ways must count.
        find(words[i], i % 2 == 1);
        EXPECT_TRUE(game.allWordData[i].found) << words[i].word;
    }
    EXPECT_EQ(keptLines(), int(words.size()));
    EXPECT_TRUE(game.levelDone);
    // The saved level is already the next index when the puzzle ends, before the button is
    // clicked. Index 1 is then shown as "2 / 6".
    EXPECT_EQ(prefs().getInt(levelKey(0)), 1);
    EXPECT_TRUE(driver.takeEffects().sounds.back() == "Sounds/win");

    driver.click("Next puzzle");
    driver.wait(1);
    EXPECT_EQ(search().size, 8);
    EXPECT_EQ(search().category, 0);
    EXPECT_TRUE(driver.shows("2 / 6"));
}

TEST_F(WordSearchTest, OnlyLinesBetweenAWordsEndsAreKeptAndUndoTakesBackTheNewestFirst) {
    WordSearch& game = open(3);
    const wordData first = game.allWordData[0];
    const wordData second = game.allWordData[1];
    // A cell next to the last letter in the same row. At column 0 it steps right, elsewhere left,
    // so it never wraps to another row: with size 7, 14 gives 15 and 20 gives 19.
    const int beside = first.endPosition % game.size == 0 ? first.endPosition + 1 : first.endPosition - 1;
    line(first.startPosition, beside);
    EXPECT_EQ(keptLines(), 0);
    EXPECT_FALSE(game.allWordData[0].found);

    find(first);
    // The same word drawn again from the other end is kept as a second line.
    find(first, true);
    EXPECT_EQ(keptLines(), 2);
    EXPECT_TRUE(game.allWordData[0].found);
    find(second);
    EXPECT_TRUE(driver.find("WordLabel/Mark/labelCheckmark"));

    // Three lines are now kept: the first word, the first word reversed, and the second word. Each
    // click removes the latest of them.
    driver.click("Undo");
    EXPECT_FALSE(game.allWordData[1].found);
    EXPECT_TRUE(game.allWordData[0].found);
    driver.click("Undo");
    EXPECT_TRUE(game.allWordData[0].found) << "the first line still covers the word";
    // The second word's mark went with the first undo, so the mark still found here belongs to the
    // first word.
    EXPECT_TRUE(driver.find("WordLabel/Mark/labelCheckmark"));
    driver.click("Undo");
    EXPECT_FALSE(game.allWordData[0].found);
    EXPECT_FALSE(driver.find("WordLabel/Mark/labelCheckmark"));
}

TEST_F(WordSearchTest, ALineUndoneOverAWordAnotherLineCoversLeavesItFoundAndTheLevelEnds) {
    for (const bool backwards : {false, true}) {
        WordSearch& game = open(3);
        const std::vector<wordData> words = game.allWordData;
        find(words[0]);
        find(words[0], backwards);
        driver.click("Undo");
        EXPECT_TRUE(game.allWordData[0].found) << backwards;
        // Starts at 1, since word 0 must still count through its remaining line. If the undo had
        // taken it away, the level would not end.
        for (std::size_t i = 1; i < words.size(); ++i) find(words[i]);
        EXPECT_TRUE(game.levelDone) << "every word is found once each is drawn once";
    }
}

TEST_F(WordSearchTest, AfterACategorysLastPuzzleTheListReturnsAndTheLastPuzzleCanBePlayedAgain) {
    WordSearch& game = open(2, 5);
    ASSERT_EQ(game.size, 12);
    // Loops over a copy, because find makes the game change its own list.
    for (const wordData& word : std::vector(game.allWordData)) find(word);
    ASSERT_TRUE(game.levelDone);
    EXPECT_TRUE(game.backToMenu);
    // Index 5 is the last of six puzzles. It is not raised to 6, so choosing the category again
    // opens this puzzle.
    EXPECT_EQ(prefs().getInt(levelKey(1)), 5);
    // One way on, not two buttons that do the same.
    EXPECT_FALSE(driver.find("endPanelForDone/Card/Categories"));

    driver.click("Choose a category");
    driver.wait(1);
    EXPECT_EQ(prefs().getInt(kCategoryKey), 0);
    EXPECT_TRUE(driver.find("startLevelUI"));
    driver.click("Fruit and Veg");
    driver.wait(1);
    EXPECT_EQ(search().size, 12);
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST(WordSearchContent, EveryPuzzleOfEveryCategoryCanBeBuilt) {
    Driver driver;
    driver.engine();
    prefs().setInt(kFirstLaunchKey, 1);
    driver.open("WordSearch");
    // Takes the categories that the running game has loaded, not a separate reading of the file.
    const auto categories = scenes().active().findComponent<WordSearch>()->categories;
    ASSERT_GE(categories.size(), 8u);
    Random random(7);
    for (const category& each : categories) {
        EXPECT_GE(splitWords(each.words).size(), 40u) << each.name;
        ASSERT_EQ(each.wordPuzzles.size(), 6u) << each.name;
        for (const wordPuzzle& puzzle : each.wordPuzzles) {
            for (int round = 0; round < 5; ++round) {
                const auto words = chooseWords(each, puzzle, random);
                ASSERT_TRUE(words) << each.name << " " << puzzle.size;
                EXPECT_TRUE(placeWords(*words, puzzle.size, random)) << each.name << " " << puzzle.size;
            }
        }
    }
}

}  // namespace
}  // namespace qh::wordsearch
