/*
 * Plays Sudoku in its scene by dragging digits and pressing buttons, then compares the labels, the
 * component and the stored preferences. The fixture opens a ready puzzle and reads the right
 * digits from the component's own cells, so a test can fill the board correctly or wrongly on
 * purpose. A check gives its verdict only some seconds after the press, and several tests act
 * within that gap. The sudoku handle belongs to one opened scene and has to be fetched again after
 * a new game starts.
 */
#include "games/puzzles/sudoku/sudoku.h"

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/graphics/text.h"
#include "platform/storage/preferences.h"

namespace qh::sudoku {
namespace {

class SudokuTest : public testing::Test {
protected:
    // Marks the first launch as done, so that the help does not cover the board. A storedLimit of
    // 0 leads to the default limit of 50.
    void open(int storedLimit = 0) {
        prefs().setInt("Sudokufirstlaunch", 1);
        prefs().setInt("max clues", storedLimit);
        driver.open("Sudoku");
        driver.wait(3);
        sudoku = scenes().active().findComponent<Sudoku>();
        ASSERT_TRUE(sudoku && sudoku->ready());
    }

    std::vector<int> openSquares() const {
        std::vector<int> found;
        for (int square = 0; square < kSquares; ++square)
            if (!sudoku->cells[static_cast<std::size_t>(square)].clue) found.push_back(square);
        return found;
    }

    void dragDigit(int digit, int square) {
        // Squares are numbered box by box, nine to a box, so square 41 is found at Board/Box4/41.
        driver.drag(driver.item("numbers/Digit" + std::to_string(digit)).rect.center(),
                    driver.item("Board/Box" + std::to_string(square / 9) + "/" + std::to_string(square))
                        .rect.center());
        // Gives the drop time to settle before a label is read or the next digit is dragged.
        driver.wait(0.5);
    }

    std::string entry(int square) const {
        return sudoku->cells[static_cast<std::size_t>(square)].label->text;
    }
    int solutionAt(int square) const { return sudoku->cells[static_cast<std::size_t>(square)].solution; }

    Driver driver;
    Handle<Sudoku> sudoku;
};

TEST_F(SudokuTest, APuzzleSolvedByDraggingWinsOnceAndCountsInTheFigures) {
    // Two earlier attempts are stored before the scene opens. Opening it counts the third, and the
    // win below then makes 1 of 3, shown as 33%.
    prefs().setInt("SudokuAttemptScore", 2);
    open();
    EXPECT_EQ(driver.item("Attempts/Text").text, "3");
    EXPECT_EQ(sudoku->maxClues, 50);
    EXPECT_EQ(sudoku->maxCluesText->text, "Most clues: 50");
    // The screen says how many clues the puzzle in play has, and no more than that of the limit.
    const auto clues = std::ranges::count_if(sudoku->cells, &cell::clue);
    EXPECT_LE(clues, 50);
    EXPECT_EQ(sudoku->puzzleCluesText->text,
              fmt::format("New puzzles keep at most this many clues, often fewer. This one has {}.", clues));
    EXPECT_EQ(driver.item("Stats/Clues/Text").text, std::to_string(clues));

    const std::vector<int> squares = openSquares();
    ASSERT_FALSE(squares.empty());
    // A wrong digit first, which the right one dropped on it replaces.
    dragDigit(solutionAt(squares.front()) % 9 + 1, squares.front());
    for (const int square : squares) dragDigit(solutionAt(square), square);

    driver.click("Check");
    driver.wait(3);
    // The verdict is still pending 3 seconds after the press and must be on screen by 6.2.
    EXPECT_FALSE(driver.find("newGameWinPanel/Card"));
    driver.wait(3.2);
    EXPECT_TRUE(driver.shows("Solved!"));
    EXPECT_EQ(driver.item("Wins/Text").text, "1");
    EXPECT_EQ(driver.item("Won/Text").text, "33%");
    driver.click("Close");
    // The same solved board is checked again; the stored wins must stay at 1.
    driver.click("Check");
    driver.wait(6.5);
    EXPECT_EQ(prefs().getInt("SudokuWinScore"), 1);
}

TEST_F(SudokuTest, ACheckJudgesTheBoardAsItWasWhenPressed) {
    open();
    const std::vector<int> squares = openSquares();
    for (const int square : squares) dragDigit(solutionAt(square), square);
    const int last = squares.back();
    // The remainder plus one gives the next digit, with 9 going to 1, so it stays within 1 to 9
    // and is never the right one.
    dragDigit(solutionAt(last) % 9 + 1, last);
    driver.click("Check");
    driver.wait(0.5);
    // Put right at once, but too late for this check.
    dragDigit(solutionAt(last), last);
    // With the waits above, at least 7 seconds have passed since the press. A win would have been
    // shown by then.
    driver.wait(6);
    EXPECT_FALSE(driver.find("newGameWinPanel/Card"));
    EXPECT_EQ(prefs().getInt("SudokuWinScore"), 0);
}

TEST_F(SudokuTest, DigitsGoOnlyOntoOpenSquaresAndOnlyByDrag) {
    open();
    // The distance from the start of the cells is the number of the first square that holds a
    // clue.
    const auto clue = std::ranges::find_if(sudoku->cells, &cell::clue) - sudoku->cells.begin();
    const std::string before = entry(static_cast<int>(clue));
    // The dragged digit differs from the clue, so a drop that was wrongly accepted would change
    // the label.
    dragDigit(solutionAt(static_cast<int>(clue)) % 9 + 1, static_cast<int>(clue));
    EXPECT_EQ(entry(static_cast<int>(clue)), before);
    const Vec2 home = driver.item("numbers/Digit5").rect.center();
    // The tile is let go 40 units above its place and must return to exactly where it was.
    driver.drag(home, home + Vec2{0, -40});
    driver.wait(0.5);
    EXPECT_EQ(driver.item("numbers/Digit5").rect.center(), home);

    // A square and then a digit tapped enter nothing, and the bar holds the nine digits alone.
    const int open = openSquares().front();
    const std::string square = "Box" + std::to_string(open / 9) + "/" + std::to_string(open);
    driver.tap(driver.item(square).rect.center());
    driver.click("numbers/Digit7");
    EXPECT_EQ(entry(open), "");
    // With a 7 in place, the same two taps are tried on a filled square, where they must not
    // replace it.
    dragDigit(7, open);
    driver.tap(driver.item(square).rect.center());
    driver.click("numbers/Digit3");
    EXPECT_EQ(entry(open), "7");
    std::vector<std::string> tiles;
    for (const auto& item : driver.screen())
        if (item.path.find("numbers/") != std::string::npos && item.pressable) tiles.push_back(item.path);
    EXPECT_EQ(tiles.size(), 9u) << testing::PrintToString(tiles);
    EXPECT_FALSE(driver.find("numbers/Erase"));
}

TEST_F(SudokuTest, APuzzleWhoseAnswersWereShownCountsNoWin) {
    open();
    // The board is filled correctly first, so the shown answers are the only thing that can deny
    // the win.
    for (const int square : openSquares()) dragDigit(solutionAt(square), square);
    driver.click("Answers");
    driver.wait(2);
    driver.click("Keep playing");
    driver.click("Check");
    driver.wait(6.5);
    EXPECT_FALSE(driver.shows("Solved!"));
    EXPECT_EQ(prefs().getInt("SudokuWinScore"), 0);
    EXPECT_EQ(driver.item("Wins/Text").text, "0");
    // Shown while the verdict of a check was still to come.
    driver.open("Sudoku");
    driver.wait(3);
    // Opening the scene again makes a new puzzle, so the old handle cannot supply its squares or
    // digits.
    sudoku = scenes().active().findComponent<Sudoku>();
    for (const int square : openSquares()) dragDigit(solutionAt(square), square);
    driver.click("Check");
    driver.wait(1);
    // One second after the press the verdict is still to come, and showing the answers now must
    // still cost the win.
    driver.click("Answers");
    driver.wait(6);
    EXPECT_FALSE(driver.shows("Solved!"));
    EXPECT_EQ(prefs().getInt("SudokuWinScore"), 0);
}

TEST_F(SudokuTest, ShowAnswersFillsInTheSolutionAndTheSliderSetsTheNextLimit) {
    // A stored limit above the slider's range is brought down to the highest one allowed.
    open(99);
    EXPECT_EQ(sudoku->maxClues, kHighestClueLimit);
    driver.click("Answers");
    driver.wait(2);
    for (int square = 0; square < kSquares; ++square)
        EXPECT_EQ(entry(square), std::to_string(solutionAt(square)));
    EXPECT_TRUE(driver.shows("These are the answers."));
    // The panel hides the whole keypad, corners included.
    const ScreenItem panel = driver.item("SolutionGamePanel");
    for (const char* key : {"numbers/Digit1", "numbers/Digit9"}) {
        const Rect keyRect = driver.item(key).rect;
        // The far corner is tested one unit inward, so a key that ends exactly on the panel's edge
        // still counts as covered.
        EXPECT_TRUE(panel.rect.contains(keyRect.min) && panel.rect.contains(keyRect.max - Vec2{1, 1})) << key;
    }
    ASSERT_TRUE(panel.color);
    // Full opacity matters as well as size, since a translucent panel would let the keypad show
    // through.
    EXPECT_EQ(panel.color->a, 1);
    driver.click("Keep playing");
    EXPECT_FALSE(driver.shows("These are the answers."));
    // The new game button used next sits on the answers panel, which was just closed.
    driver.click("Answers");
    driver.wait(2);

    driver.click("SolutionGamePanel/Card/Buttons/NewGame");
    const ScreenItem slider = driver.item("maxCluesSlider");
    // A tap two units from the left end picks the lowest limit, 25, and stores it before the new
    // game starts.
    driver.tap({slider.rect.min.x + 2, slider.rect.center().y});
    EXPECT_EQ(driver.item("maxCluesText").text, "Most clues: 25");
    EXPECT_EQ(prefs().getInt("max clues"), 25);
    driver.click("Start");
    driver.wait(3);
    sudoku = scenes().active().findComponent<Sudoku>();
    EXPECT_EQ(sudoku->maxClues, 25);
    const auto clues = std::ranges::count_if(sudoku->cells, &cell::clue);
    EXPECT_LE(clues, 25);
    EXPECT_TRUE(sudoku->puzzleCluesText->text.ends_with(fmt::format("This one has {}.", clues)));
    EXPECT_EQ(driver.item("Stats/Clues/Text").text, std::to_string(clues));
    // Opening the scene was the first attempt and Start the second; moving the slider adds none.
    EXPECT_EQ(prefs().getInt("SudokuAttemptScore"), 2);
}

TEST_F(SudokuTest, TheSwitchDecidesWhetherRightSquaresStayGreen) {
    for (const bool keepGreen : {true, false}) {
        // The stored value is the reverse of the switch: 0 keeps right squares green, 1 does not.
        // It is written before open so that the new scene starts with it.
        prefs().setInt("isSudokuCheckLabelOn", keepGreen ? 0 : 1);
        open();
        EXPECT_EQ(sudoku->IsCheckCorrectLabelsONToggle->isOn(), keepGreen);
        const int square = openSquares().front();
        dragDigit(solutionAt(square), square);
        driver.click("Check");
        driver.wait(0.3);
        const Color colour = sudoku->cells[static_cast<std::size_t>(square)].background->color;
        // Both colours are checked, so a square that lost its green must be back to the empty
        // colour and not just some other one.
        EXPECT_EQ(colour == Sudoku::Settings{}.correctColor, keepGreen);
        EXPECT_EQ(colour == Sudoku::Settings{}.emptyColor, !keepGreen);
    }
}

TEST_F(SudokuTest, TheHelpShowsUntilItIsFirstClosedAndItsExampleOpens) {
    // Opens the scene directly, because the fixture's open would mark the help as seen.
    driver.open("Sudoku");
    driver.wait(0.5);
    EXPECT_TRUE(driver.shows("How to play"));
    driver.click("See an example");
    EXPECT_TRUE(driver.shows("This box lacks only a 5"));
    // The full path picks the example's own close button and leaves the help beneath it open.
    driver.click("ZoomImageSoduku/Card/Close");
    driver.click("Got it");
    EXPECT_FALSE(driver.shows("How to play"));
    EXPECT_EQ(prefs().getInt("Sudokufirstlaunch"), 1);
    driver.open("Sudoku");
    driver.wait(0.5);
    EXPECT_FALSE(driver.shows("How to play"));
    driver.click("Help");
    EXPECT_TRUE(driver.shows("How to play"));
}

TEST_F(SudokuTest, EachActionLabelStaysOnOneLineAtEverySize) {
    for (const Vec2 size :
         {Vec2{360, 800}, Vec2{540, 960}, Vec2{960, 540}, Vec2{768, 1024}, Vec2{1280, 720}}) {
        // The size is set before the scene opens, so the labels are laid out for it from the
        // start.
        driver.resize(size);
        open();
        std::vector<float> heights;
        for (const char* action : {"NewGame", "Answers", "Check"}) {
            Text& label =
                *scenes().active().find("Canvas/Page/Actions/" + std::string(action) + "/Text")->get<Text>();
            const float oneLine = label.style.size * label.style.lineSpacing;
            heights.push_back(label.inkRect().size().y);
            // A second line would add a whole line height to the ink, so one and a half separates
            // one line from two.
            EXPECT_LT(heights.back(), 1.5f * oneLine) << action << " wraps at " << size.x << "x" << size.y;
            EXPECT_FALSE(label.overflows()) << action << " at " << size.x << "x" << size.y;
        }
        EXPECT_NEAR(heights[0], heights[1], 0.5f)
            << "the labels differ in size at " << size.x << "x" << size.y;
        EXPECT_NEAR(heights[1], heights[2], 0.5f)
            << "the labels differ in size at " << size.x << "x" << size.y;
    }
}

TEST(SudokuFigures, ThePercentageRoundsHalvesToEven) {
    // Halves go to the even neighbour: 12.5 becomes 12, 37.5 becomes 38, 57.5 becomes 58 and 54.5
    // becomes 54. With no attempts the result is 0, not a division by zero.
    for (const auto& [wins, attempts, percent] : {std::tuple{1, 3, 33.0f},
                                                  {1, 8, 12.0f},
                                                  {3, 8, 38.0f},
                                                  {23, 40, 58.0f},
                                                  {109, 200, 54.0f},
                                                  {0, 0, 0.0f},
                                                  {5, 5, 100.0f}})
        EXPECT_EQ(winPercentage(wins, attempts), percent) << wins << " of " << attempts;
}

}  // namespace
}  // namespace qh::sudoku
