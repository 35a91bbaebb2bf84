/*
 * Plays the crossword scene through a Driver and, where a tap would add nothing, by calling the
 * scene's CrosswordController directly. The fixture opens the scene and finds its controller; the
 * helpers choose a puzzle, select clues and type, and the tests compare the controller's state,
 * the screen and the save file. Progress passes from one opening to the next through that file, so
 * several tests write it by hand, open the scene and look at what was loaded. Later tests start
 * drivers of their own, to choose the device and the window size. The last one measures the drawn
 * picture itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "../../../support/small_disk.h"
#include "driver/driver.h"
#include "games/words/crossword/crossword_controller.h"
#include "games/words/crossword/crossword_scene.h"
#include "kit/theme.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::crossword {
namespace {

// Each test gets its own app. The controller belongs to the scene, so a reference to it must not
// be used once another scene has been opened; open() returns the one that is current.
class CrosswordTest : public testing::Test {
protected:
    // The default argument lets ordinary tests construct the fixture without options, while a
    // derived fixture can pass a data folder of its own.
    explicit CrosswordTest(AppOptions options = {}) : driver(std::move(options)) {}

    void SetUp() override {
        // The engine is asked for first, so that it is there when the preferences are written.
        driver.engine();
        // The home screen, which the game leaves for, asks for nothing.
        prefs().setInt("VuzidoredoraConsent", 1);
        prefs().setInt("isSignupDone", 1);
    }

    CrosswordController& open() {
        driver.open("Crossword");
        driver.wait(0.5);
        return game();
    }
    static CrosswordController& game() { return *scenes().active().findComponent<CrosswordController>(); }

    /// Opens a puzzle from its button on the sections screen.
    void openPuzzle(const std::string& section, int level) {
        // Starts from the main screen, where the Puzzles button is. Only the page each section is
        // showing is searched, so the level has to be on that page.
        driver.click("Puzzles");
        driver.wait(0.5);
        for (const Handle<SectionUI>& block : game().sectionUIs) {
            for (Node* child : block->CurrentButtonContainer->children()) {
                auto* button = child->get<CrosswordButtonUI>();
                // A button without a puzzle is skipped before its fields are read.
                if (button->crossword && button->crossword->sectionUniqueId == section &&
                    button->crossword->levelIndex == level) {
                    driver.tap(Canvas::toPixels() * child->scenePosition());
                    driver.wait(0.5);
                    return;
                }
            }
        }
        // FAIL returns from this helper but not from the test that called it, so callers check
        // activeCrossword before they go on.
        FAIL() << "no button for " << section << " " << level;
    }

    Vec2 cellPixel(Pos pos) {
        // The cell's position is in scene units, while the driver taps in pixels, hence the
        // conversion.
        return Canvas::toPixels() * game().gridCells[pos.rowIndex][pos.colIndex]->node().scenePosition();
    }

    /// Taps each across clue in the list and types its answer, the last letter left out when asked.
    void solveAcross(bool leaveLastLetter = false) {
        CrosswordController& controller = game();
        // A copy, because typing changes the active puzzle and the last letter may complete it
        // while the loop still needs the clues and the answers.
        const Crossword puzzle = *controller.activeCrossword;
        for (std::size_t i = 0; i < puzzle.acrossClues.size(); ++i) {
            // Selecting the clue highlights its word, and the cells of that word give the answer
            // in typing order. The across words between them cover every letter square, so the
            // down clues need no typing.
            controller.OnClueSelected(puzzle.acrossClues[i].number, true);
            std::string answer;
            for (const Pos pos : controller.highlightedWord())
                answer += char(puzzle.at(pos).correctCharacter);
            // Only the last clue's answer is shortened. One empty square is enough to keep the
            // puzzle unsolved and therefore saved.
            if (leaveLastLetter && i + 1 == puzzle.acrossClues.size()) answer.pop_back();
            driver.type(answer);
        }
    }

    Driver driver;
};

TEST_F(CrosswordTest, TypingEveryAnswerSolvesThePuzzleAndNextOpensTheFollowingOne) {
    CrosswordController& controller = open();
    EXPECT_FALSE(driver.find("Continue"));
    openPuzzle("quick", 0);
    ASSERT_TRUE(controller.activeCrossword);
    driver.tap(cellPixel({0, 0}));
    EXPECT_TRUE(controller.selectedCellPos);
    EXPECT_FALSE(controller.selectedClueText->text.empty());
    // Gives the timer something to count: the completed time checked below has to be more than 2
    // seconds.
    driver.wait(2.5);
    solveAcross();
    driver.wait(0.4);
    EXPECT_TRUE(driver.find("completedPopup/Card/Title"));
    EXPECT_EQ(controller.savedCompletedCount["quick"], 1);
    EXPECT_GT(controller.savedCompletedTimes["quick_0"], 2);
    // A solved puzzle leaves the set of games in progress and is no longer the active one, so
    // nothing is left to continue. Its time and its count are kept separately.
    EXPECT_FALSE(controller.savedCrosswords.contains("quick_0"));
    EXPECT_EQ(controller.savedActiveCrosswordKey, "");
    // The text is compared with itself a second later, which shows that the clock stopped with the
    // solution.
    const std::string time = controller.timerText->text;
    driver.wait(1);
    EXPECT_EQ(controller.timerText->text, time);

    driver.click("NextPuzzle");
    driver.wait(0.5);
    EXPECT_EQ(controller.activeCrossword->levelIndex, 1);
    EXPECT_FALSE(driver.find("completedPopup/Card/Title"));
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(CrosswordTest, TheHelpOpensOnlyFromItsButtonAndStoresNothing) {
    open();
    EXPECT_FALSE(driver.find("CrosswordTutorial/Card/Title"));
    driver.click("main/TopBar/Help");
    driver.wait(0.5);
    EXPECT_TRUE(driver.find("CrosswordTutorial/Card/Title"));
    driver.click("CrosswordTutorial/Card/Close");
    driver.wait(0.5);
    EXPECT_FALSE(driver.find("CrosswordTutorial/Card/Title"));
    // A first-launch mark must not appear even after the help has been opened and closed.
    EXPECT_FALSE(prefs().has("Crosswordfirstlaunch"));
}

TEST_F(CrosswordTest, AReplayIsCalledABestTimeOnlyWhenItBeatsTheStoredOne) {
    CrosswordController& controller = open();
    // The wait of one second below makes the replay slower than 0.5 and leaves it far quicker than
    // 1000, so the two rounds give opposite results whatever the exact time.
    for (const auto& [stored, best] : {std::pair{1000.0f, true}, {0.5f, false}}) {
        controller.savedCompletedTimes["quick_0"] = stored;
        controller.savedCompletedCount["quick"] = 1;
        openPuzzle("quick", 0);
        ASSERT_TRUE(controller.activeCrossword);
        driver.wait(1);
        solveAcross();
        driver.wait(0.4);
        ASSERT_TRUE(driver.find("completedPopup/Card/Title"));
        EXPECT_EQ(controller.completedTimeText->text.ends_with("best time"), best) << stored;
        EXPECT_EQ(controller.savedCompletedTimes["quick_0"] < stored, best) << stored;
        // The section already counts this puzzle as solved, so solving it again must leave the
        // count at 1. Only the time may change, and only when it is better.
        EXPECT_EQ(controller.savedCompletedCount["quick"], 1);
        // Goes back through the sections to the main screen, because openPuzzle() in the next
        // round starts with the button there.
        driver.click("completedPopup/Card/Buttons/Puzzles");
        driver.wait(0.5);
        driver.click("sections/TopBar/Back");
        driver.wait(0.5);
    }
}

TEST_F(CrosswordTest, ProgressIsKeptAndTheContinueButtonReopensIt) {
    open();
    openPuzzle("classic", 2);
    game().OnShowIncorrectButtonClicked();
    solveAcross(true);
    // Copied before the scene is left, since the controller and its puzzle go with it.
    const Crossword before = *game().activeCrossword;
    driver.open("CS_StartMenu");

    CrosswordController& controller = open();
    ASSERT_TRUE(driver.find("Continue"));
    driver.click("Continue");
    driver.wait(0.5);
    ASSERT_TRUE(controller.activeCrossword);
    EXPECT_EQ(controller.activeCrossword->cells, before.cells);
    EXPECT_TRUE(controller.activeCrossword->showIncorrect);
    EXPECT_EQ(controller.showIncorrectButtonText->text, "HIDE INCORRECT");
    EXPECT_GE(controller.activeCrossword->timer, before.timer);
    // Half a second passes on the main screen and another half after Continue. Together they would
    // exceed the 0.7 allowed, so the timer must run only while the puzzle is open.
    EXPECT_LT(controller.activeCrossword->timer, before.timer + 0.7f);
}

// A crash keeps what was typed more than a few seconds before it: the file is written while the game is open.
TEST_F(CrosswordTest, TypedLettersReachTheSaveFileSoonWhileThePuzzleStaysOpen) {
    open();
    openPuzzle("classic", 1);
    // A file that does not exist yet reads as an empty object, so that there is still something to
    // parse.
    const auto onDisk = [] { return dataFolder().read(kSaveFile).value_or("{}"); };
    const auto lettersOnDisk = [&] {
        const auto document = nlohmann::json::parse(onDisk());
        for (const auto& entry : document["savedCrosswords"])
            if (entry["key"] == "classic_1") return entry["setCharacters"].get<std::string>();
        // Told apart from an empty string, which means that the puzzle has an entry but no
        // letters.
        return std::string("none");
    };
    game().OnClueSelected(game().activeCrossword->acrossClues.front().number, true);
    driver.type("qhx");
    // Reads the letters back from the grid row by row. They lie in one across word, so they come
    // out in the order they were typed.
    const std::string typed = [&] {
        std::string letters;
        for (const auto& row : game().activeCrossword->cells)
            for (const CrosswordCell& cell : row)
                if (cell.setCharacter) letters += char(cell.setCharacter);
        return letters;
    }();
    ASSERT_EQ(typed, "qhx");
    driver.wait(1.5);
    const std::string written = lettersOnDisk();
    // Each letter is stored as row, column and character. Three letters make 9 fields, joined by 8
    // commas.
    EXPECT_EQ(std::count(written.begin(), written.end(), ','), 8) << written;
    EXPECT_NE(written.find(",q,"), std::string::npos) << written;

    // Typing steadily, with no pause, is written as well.
    for (int i = 0; i < 12; ++i) {
        driver.key(Key::Backspace);
        driver.wait(0.3);
    }
    EXPECT_EQ(lettersOnDisk(), "");
}

/// The crossword with its data folder on a disk of its own, of 2 MB.
class CrosswordOnASmallDisk : private TemporaryFolder, protected SmallDisk, public CrosswordTest {
protected:
    // Bases are built in the order they are declared: the folder, the disk inside it, then the app
    // that keeps its data on that disk. They are taken down in reverse, so the app is gone before
    // its disk is, and the disk before the folder.
    CrosswordOnASmallDisk()
        : SmallDisk(TemporaryFolder::path() / "disk"),
          CrosswordTest({.dataFolder = TemporaryFolder::path() / "disk" / "data"}) {}
};

TEST_F(CrosswordOnASmallDisk, LettersTypedOnAFullDiskStayUnwrittenAndAreWrittenOnceThereIsRoom) {
    QH_NEEDS_SMALL_DISK(*this);
    open();
    openPuzzle("classic", 1);
    const auto file = dataFolder().path() / "save_data.json";
    game().OnClueSelected(game().activeCrossword->acrossClues.front().number, true);
    driver.type("q");
    driver.wait(1.5);
    // Each letter is kept as its row, its column and itself.
    const auto written = [&](const char* letter) {
        // A letter is followed by a quote when it is the last one stored and by a comma when
        // others come after it, so both endings are tried.
        return readFile(file).value_or("").find(std::string(",") + letter + "\"") != std::string::npos ||
               readFile(file).value_or("").find(std::string(",") + letter + ",") != std::string::npos;
    };
    // Proves that writing works on this disk before it is filled; otherwise the failure expected
    // below would say nothing.
    ASSERT_TRUE(written("q")) << readFile(file).value_or("");

    fill();
    driver.type("hx");
    // Twice the longest delay of the save schedule, so the write has been due and has failed by
    // the time it is checked.
    driver.wait(2 * SaveSchedule::kLongestSeconds);
    EXPECT_TRUE(dataFolder().unwritten(kSaveFile));
    EXPECT_FALSE(written("x"));
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Progress cannot be saved");
    driver.click("OK");

    // This is the fixture's own function, which makes room on the disk again, and not the one from
    // the C library. Nothing is typed afterwards, so the letters can reach the file only through
    // the retry.
    free();
    driver.wait(Engine::kRetrySeconds + 0.5);
    EXPECT_FALSE(dataFolder().unwritten(kSaveFile));
    EXPECT_TRUE(written("h") && written("x")) << readFile(file).value_or("");
}

TEST_F(CrosswordTest, ADamagedSaveIsSetAsideAndBadEntriesCostNoOthers) {
    // The text breaks off inside the array, so none of it can be parsed. The game starts empty,
    // and the broken file is kept under another name.
    dataFolder().write(kSaveFile, "{\"savedCrosswords\":[");
    CrosswordController& fresh = open();
    EXPECT_TRUE(fresh.savedCrosswords.empty());
    EXPECT_TRUE(dataFolder().exists("/save_data.json.damaged"));
    driver.open("CS_StartMenu");

    // Two entries name a section or a level that cannot be found, and one count is not a number.
    // The good neighbours of each have to survive: the puzzle "mine", the count for "grand" and
    // the active key.
    dataFolder().write(
        kSaveFile,
        R"({"savedCrosswords":[{"key":"gone_0","sectionUniqueId":"gone","levelIndex":0},)"
        R"({"key":"quick_40","sectionUniqueId":"quick","levelIndex":40},)"
        R"({"key":"mine","showIncorrect":false,"timer":12.5,"completed":false,)"
        R"("sectionUniqueId":"quick","levelIndex":1,"setCharacters":"0,0,q,9,9,x,0,1,w"}],)"
        R"("savedCompletedCount":[{"key":"quick","count":"x"},{"key":"grand","count":2}],)"
        R"("savedCompletedTimes":[{"key":"grand_0","time":61}],"savedActiveCrosswordKey":"mine"})");
    CrosswordController& loaded = open();
    ASSERT_EQ(loaded.savedCrosswords.size(), 1u);
    const Crossword& mine = loaded.savedCrosswords.at("mine");
    // Letters are read three fields at a time. The q for row 0, column 0 is not taken, yet the w
    // for row 0, column 1 is, so a refused letter does not stop those after it.
    EXPECT_EQ(mine.cells[0][0].setCharacter, 0);
    EXPECT_EQ(mine.cells[0][1].setCharacter, u'w');
    EXPECT_EQ(mine.timer, 12.5f);
    EXPECT_EQ(loaded.GetNumCompletedLevels("grand"), 2);
    EXPECT_EQ(loaded.GetNumCompletedLevels("quick"), 0);
    driver.click("Continue");
    driver.wait(0.5);
    // The addresses are compared: the puzzle being played is the saved entry itself, so what is
    // typed goes straight into what will be saved.
    EXPECT_EQ(loaded.activeCrossword, &loaded.savedCrosswords.at("mine"));
    // What was skipped is still there to be found.
    EXPECT_THAT(dataFolder().read("/save_data.json.damaged-2").value_or(""), testing::HasSubstr("gone_0"));
}

/// A field that cannot be read costs that field alone, and the file is kept aside as it was.
TEST_F(CrosswordTest, AFieldThatCannotBeReadCostsItselfAloneAndTheFileIsKeptAside) {
    // A sound entry, placed after the faulty one in every case to show that reading goes on past
    // it.
    const std::string mine = R"({"key":"mine","timer":12.5,"sectionUniqueId":"quick","levelIndex":1})";
    // One faulty entry and what should be left of it: the key it is found under and the values its
    // fields end up with. A firstLetter of 0 stands for an empty square.
    struct Case {
        const char* entry;
        const char* key;
        bool showIncorrect;
        float timer;
        char16_t firstLetter;
    };
    // Values that can still be understood are used: the text "12" becomes 12 and the number 1
    // becomes true. Others fall back to their defaults: "no" gives false, and -3 and 1e30 both
    // give 0. An unreadable key is rebuilt from section and level, here "quick_2". In every case
    // the original file is set aside.
    for (
        const auto& [entry, key, showIncorrect, timer, firstLetter] :
        {Case{R"({"key":"other","showIncorrect":"no","timer":50,"setCharacters":"0,0,q,0,1,w",)"
              R"("sectionUniqueId":"quick","levelIndex":2})",
              "other", false, 50, u'q'},
         Case{
             R"({"key":"other","timer":"12","sectionUniqueId":"quick","levelIndex":2,"setCharacters":"0,0,q"})",
             "other", false, 12, u'q'},
         Case{
             R"({"key":"other","timer":-3,"setCharacters":"0,0,q","sectionUniqueId":"quick","levelIndex":2})",
             "other", false, 0, u'q'},
         Case{R"({"key":"other","timer":1e30,"showIncorrect":true,"sectionUniqueId":"quick","levelIndex":2})",
              "other", true, 0, 0},
         Case{R"({"key":"other","showIncorrect":1,"timer":50,"sectionUniqueId":"quick","levelIndex":2})",
              "other", true, 50, 0},
         Case{R"({"key":"other","timer":50,"sectionUniqueId":"quick","levelIndex":2,"setCharacters":5})",
              "other", false, 50, 0},
         Case{R"({"key":7,"timer":50,"sectionUniqueId":"quick","levelIndex":2,"setCharacters":"0,0,q"})",
              "quick_2", false, 50, u'q'}}) {
        SCOPED_TRACE(entry);
        const std::string text = R"({"savedCrosswords":[)" + std::string(entry) + "," + mine +
                                 R"(],"savedCompletedTimes":[{"key":"grand_0","time":61}],)" +
                                 R"("savedActiveCrosswordKey":")" + key + R"("})";
        // Removed in each round, so that the next file set aside gets the plain name again and can
        // be compared with this round's text.
        dataFolder().remove("/save_data.json.damaged");
        dataFolder().write(kSaveFile, text);
        CrosswordController& loaded = open();
        ASSERT_EQ(loaded.savedCrosswords.size(), 2u);
        EXPECT_EQ(loaded.savedCrosswords.at("mine").timer, 12.5f);
        ASSERT_TRUE(loaded.savedCrosswords.contains(key));
        const Crossword& other = loaded.savedCrosswords.at(key);
        EXPECT_EQ(other.showIncorrect, showIncorrect);
        EXPECT_EQ(other.timer, timer);
        EXPECT_EQ(other.cells[0][0].setCharacter, firstLetter);
        EXPECT_EQ(dataFolder().read("/save_data.json.damaged"), text);
        driver.click("Continue");
        driver.wait(0.5);
        EXPECT_EQ(loaded.activeCrossword, &other);
        // Leaving the scene writes the file again. The time for "grand_0" has to be in it, so a
        // fault in one puzzle does not cost the records stored beside it.
        driver.open("CS_StartMenu");
        EXPECT_THAT(dataFolder().read(kSaveFile).value_or(""), testing::HasSubstr("grand_0"));
    }
    // Here the fault is in the type of a whole top-level value, and the file is kept aside just
    // the same.
    for (const char* wrong : {R"({"savedCrosswords":{}})", R"({"savedCompletedTimes":"none"})",
                              R"({"savedActiveCrosswordKey":3})"}) {
        SCOPED_TRACE(wrong);
        dataFolder().remove("/save_data.json.damaged");
        dataFolder().write(kSaveFile, wrong);
        open();
        EXPECT_EQ(dataFolder().read("/save_data.json.damaged"), wrong);
        driver.open("CS_StartMenu");
    }

    // A file read whole stays where it is.
    dataFolder().remove("/save_data.json.damaged");
    dataFolder().write(kSaveFile,
                       R"({"savedCrosswords":[)" + mine + R"(],"savedActiveCrosswordKey":"mine"})");
    EXPECT_EQ(open().savedCrosswords.size(), 1u);
    EXPECT_TRUE(driver.find("Continue"));
    EXPECT_FALSE(dataFolder().exists("/save_data.json.damaged"));
}

TEST_F(CrosswordTest, ContinueIsOfferedOnlyForAPuzzleThatIsThereAndBestTimesOnlyWhenTheyCanBe) {
    dataFolder().write(kSaveFile,
                       R"({"savedCrosswords":[{"key":"x","sectionUniqueId":"gone","levelIndex":0}],)"
                       R"("savedCompletedTimes":[{"key":"quick_0","time":1e30},{"key":"quick_1","time":-3},)"
                       R"({"key":"quick_2","time":"x"},{"key":"quick_3","time":61}],)"
                       R"("savedCompletedCount":[{"key":"quick","count":4}],"savedActiveCrosswordKey":"x"})");
    CrosswordController& loaded = open();
    EXPECT_TRUE(loaded.savedActiveCrosswordKey.empty());
    EXPECT_FALSE(driver.find("Continue"));
    // Of the four times only 61 is usable: 1e30 is too large, -3 is negative and "x" is no number.
    // The active key is dropped as well, because its puzzle is in a section that does not exist.
    EXPECT_EQ(loaded.savedCompletedTimes, (std::map<std::string, float>{{"quick_3", 61}}));
    EXPECT_TRUE(dataFolder().exists("/save_data.json.damaged"));
    driver.click("Puzzles");
    driver.wait(0.5);
    std::vector<std::string> times;
    for (const ScreenItem& item : driver.screen())
        if (item.path.ends_with("Time/Text") && item.text) times.push_back(*item.text);
    // 61 seconds are shown as one minute and one second.
    EXPECT_THAT(times, testing::Contains("1:01"));
    for (const std::string& time : times) EXPECT_THAT(time, testing::MatchesRegex("[0-9:]+")) << time;
}

TEST_F(CrosswordTest, BesideTheGridTheControlsGiveWayToTheBannerAsItSlidesIn) {
    // A wide window puts the controls beside the grid, which is the layout this test is about.
    driver.resize({960, 540});
    CrosswordController& controller = open();
    openPuzzle("quick", 0);
    const float topBefore = driver.item("ShowIncorrect").rect.min.y;
    EXPECT_FALSE(driver.find("selectedClueContainer"));
    driver.tap(cellPixel({1, 0}));
    driver.wait(0.6f);
    const Rect banner = driver.item("selectedClueContainer").rect;
    const float topAfter = driver.item("ShowIncorrect").rect.min.y;
    EXPECT_GE(topAfter, banner.max.y);
    // The controls move down by the height of the banner and one gap, give or take 2 pixels.
    EXPECT_NEAR(topAfter - topBefore, banner.size().y + kit::kGap, 2);

    // Leaving the puzzle takes the banner away again.
    controller.OnGameScreenBackButtonClicked();
    driver.wait(0.6f);
    controller.OnContinueButtonClicked();
    driver.wait(0.6f);
    // The puzzle is reopened with no clue selected, so the controls have to be back exactly where
    // they started.
    EXPECT_FLOAT_EQ(driver.item("ShowIncorrect").rect.min.y, topBefore);
}

TEST_F(CrosswordTest, SelectionTypingAndTheClueArrowsKeepToTheWord) {
    CrosswordController& controller = open();
    openPuzzle("quick", 0);
    const Crossword& puzzle = *controller.activeCrossword;
    controller.OnClueSelected(puzzle.acrossClues.front().number, true);
    const auto word = controller.highlightedWord();
    // Two letters more than the word has room for. The selection stays on the last square, so the
    // surplus is typed there and does not run on into the next word.
    driver.type(std::string(word.size() + 2, 'z'));
    EXPECT_EQ(*controller.selectedCellPos, word.back());
    EXPECT_EQ(puzzle.at(word.back()).setCharacter, u'z');

    // The first press empties the last square, and the second steps back and empties the one
    // before it. The start of the word has to keep its letter.
    driver.key(Key::Backspace);
    driver.key(Key::Backspace);
    EXPECT_EQ(puzzle.at(word.back()).setCharacter, 0);
    EXPECT_EQ(puzzle.at(word[word.size() - 2]).setCharacter, 0);
    EXPECT_EQ(puzzle.at(word.front()).setCharacter, u'z');

    controller.OnClueSelected(puzzle.acrossClues.back().number, true);
    // Past the last across clue the arrow goes on to the first down clue. Past the last down clue
    // there is nothing more, and the selection stays where it is.
    controller.OnSelectedClueArrowClicked("right");
    EXPECT_EQ(controller.selectedDirection, Direction::Down);
    EXPECT_EQ(puzzle.at(controller.highlightedWord().front()).number, puzzle.downClues.front().number);
    controller.OnClueSelected(puzzle.downClues.back().number, false);
    const Pos last = *controller.selectedCellPos;
    controller.OnSelectedClueArrowClicked("right");
    EXPECT_EQ(*controller.selectedCellPos, last);

    // A sideways key turns the selection from down to across, so the clearing that follows acts on
    // the across word through that square.
    driver.key(Key::Left);
    EXPECT_EQ(controller.selectedDirection, Direction::Across);
    controller.OnClearButtonClicked();
    for (const Pos pos : controller.highlightedWord()) EXPECT_EQ(puzzle.at(pos).setCharacter, 0);
}

TEST_F(CrosswordTest, SectionsPageByArrowsAndOpenOnePuzzleMoreForEachSolved) {
    CrosswordController& controller = open();
    driver.click("Puzzles");
    driver.wait(0.5);
    SectionUI& quick = *controller.sectionUIs[0];
    // Looked up afresh at each call, because turning the page changes which container is the
    // current one.
    const auto buttons = [&] {
        std::vector<CrosswordButtonUI*> found;
        for (Node* child : quick.CurrentButtonContainer->children())
            found.push_back(child->get<CrosswordButtonUI>());
        return found;
    };
    ASSERT_EQ(buttons().size(), 6u);
    controller.OnSectionArrowClicked(0, "right");
    // Pressed while the first page turn is still sliding. It has to be ignored, which is why the
    // offset ends at 1 and not at 0.
    controller.OnSectionArrowClicked(0, "left");
    driver.wait(0.6);
    EXPECT_EQ(quick.IndexOffset, 1);
    EXPECT_TRUE(buttons()[0]->lockedIndicator->active());
    controller.OnSectionArrowClicked(0, "right");
    // The second page is the last, so a further press to the right changes nothing.
    EXPECT_EQ(quick.IndexOffset, 1);

    controller.savedCompletedCount["quick"] = 1;
    controller.savedCompletedTimes["quick_0"] = 65.4f;
    controller.UpdateSectionCrosswordButtons("quick");
    // The second page starts with the seventh puzzle. One solved puzzle opens that one, and the
    // eighth stays locked.
    EXPECT_FALSE(buttons()[0]->lockedIndicator->active());
    EXPECT_TRUE(buttons()[1]->lockedIndicator->active());
    controller.OnSectionArrowClicked(0, "left");
    driver.wait(0.6);
    EXPECT_EQ(buttons()[0]->completeTimeText->text, "1:05");
    EXPECT_TRUE(buttons()[0]->completeTimeContainer->active());
    EXPECT_FALSE(buttons()[1]->completeTimeContainer->active());

    // The best time keeps clear of the grid's picture and of the number, inside its button, at every size.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.wait(0.1);
        std::optional<Rect> button, icon, number, time;
        for (const ScreenItem& item : driver.screen()) {
            // Many buttons share these paths, so the first match is kept, which is the first
            // button of the first section. The time needs no such guard, since "quick_0" is the
            // only puzzle with a stored time.
            if (item.path.ends_with("Pages/Page/CrosswordButtonUI") && !button) button = item.rect;
            if (item.path.ends_with("CrosswordButtonUI/IconRoom/Icon") && !icon) icon = item.rect;
            if (item.path.ends_with("CrosswordButtonUI/Number") && !number) number = item.rect;
            if (item.path.ends_with("CrosswordButtonUI/Time")) time = item.rect;
        }
        ASSERT_TRUE(button && icon && number && time) << size.x << "x" << size.y;
        EXPECT_FALSE(time->overlaps(*icon)) << size.x << "x" << size.y;
        EXPECT_FALSE(time->overlaps(*number)) << size.x << "x" << size.y;
        // A rectangle that equals its intersection with the button lies wholly inside it.
        EXPECT_EQ(time->intersection(*button), *time) << size.x << "x" << size.y;
    }
}

TEST(CrosswordUtilities, IconAndTimeFollowTheirFormulas) {
    Crossword puzzle{.size = 15};
    puzzle.cells.assign(15, std::vector<CrosswordCell>(15));
    puzzle.cells[0][0].isBlock = true;
    const Bitmap icon = CrosswordUtilities::CreateCrosswordIcon(puzzle, {});
    // The squares start at pixel 2 and follow every 6 pixels, so 15 of them take 15 * 6 + 2 = 92.
    // Pixel 8 is therefore in the second square, and pixel 6 is on the line between the two.
    EXPECT_EQ(icon.width, 92);
    EXPECT_EQ(icon.at(2, 2), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(icon.at(2 + 6, 2), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(icon.at(6, 20), (Pixel{128, 128, 128, 255}));
    // Fractions of a second are cut off, and hours appear only when there are any: 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds.
    for (const auto& [seconds, text] : {std::pair{0.0f, "0:00"}, {65.4f, "1:05"}, {3725.0f, "1:02:05"}})
        EXPECT_EQ(CrosswordUtilities::FormateCompleteTime(seconds), text);
}

}  // namespace
}  // namespace qh::crossword

namespace qh::crossword {
namespace {

TEST_F(CrosswordTest, AMissingOrMalformedPuzzleIsShownUnavailableWhileTheOthersPlay) {
    // Builds the usual scene and then changes two file names in its first section. One names a
    // file that is absent, the other a file that is no puzzle. Levels 0 and 3 keep their own
    // files, so there are good puzzles on both sides of the bad ones.
    driver.engine().scenes.define("DamagedCrossword", [](Scene& scene) {
        buildCrosswordScene(scene);
        auto& files = scene.findComponent<CrosswordController>()->sectionInfos[0].crosswordFiles;
        files[1] = "Crosswords/missing.txt";
        files[2] = "Crosswords/sections.json";
    });
    driver.open("DamagedCrossword");
    driver.wait(0.5);
    driver.click("Puzzles");
    driver.wait(0.5);
    const auto buttons = game().sectionUIs[0]->CurrentButtonContainer->children();
    for (const int broken : {1, 2}) {
        auto& button = *buttons[broken]->get<CrosswordButtonUI>();
        EXPECT_FALSE(button.crosswordButton->interactable);
        EXPECT_EQ(button.levelNumberText->text, "Unavailable");
    }
    // The fourth button must still open the fourth puzzle, so the two that failed keep their
    // places and do not shift the numbering.
    driver.tap(Canvas::toPixels() * buttons[3]->scenePosition());
    driver.wait(0.5);
    ASSERT_TRUE(game().activeCrossword);
    EXPECT_EQ(game().activeCrossword->levelIndex, 3);
}

}  // namespace
}  // namespace qh::crossword

namespace qh::crossword {
namespace {

TEST(CrosswordOnAPhone, TheOnScreenKeyboardEntersLettersAndClosesTheSelection) {
    // A driver of its own instead of the fixture, because the kind of device has to be given when
    // the app is created.
    Driver driver(AppOptions{.device = DeviceKind::Phone});
    driver.engine();
    driver.open("Crossword");
    driver.wait(0.5);
    auto& game = *scenes().active().findComponent<CrosswordController>();
    EXPECT_TRUE(game.usesOnScreenKeyboard);
    game.OnContinueButtonClicked();
    // The puzzle is parsed and made active directly, so the test does not depend on the sections
    // screen.
    Crossword first = *game.ParseCrosswordFile(game.sectionInfos[0], 0);
    game.SetActiveCrossword(first);
    driver.wait(0.5);
    game.OnClueSelected(game.activeCrossword->acrossClues.front().number, true);
    driver.wait(0.6);
    const auto word = game.highlightedWord();
    driver.click("KeyQ");
    driver.click("KeyZ");
    EXPECT_EQ(game.activeCrossword->at(word[0]).setCharacter, u'q');
    EXPECT_EQ(game.activeCrossword->at(word[1]).setCharacter, u'z');
    // One press takes away the z, the letter typed last, and must leave the q before it alone.
    driver.click("Keyback");
    EXPECT_EQ(game.activeCrossword->at(word[1]).setCharacter, 0);
    EXPECT_EQ(game.activeCrossword->at(word[0]).setCharacter, u'q');
    EXPECT_TRUE(driver.find("selectedClueContainer"));
    // Ends the selection at once, while the banner needs time to slide away; hence the wait before
    // looking for it.
    driver.click("Keydone");
    EXPECT_FALSE(game.selectedCellPos);
    driver.wait(0.6);
    EXPECT_FALSE(driver.find("selectedClueText"));
}

}  // namespace
}  // namespace qh::crossword

namespace qh::crossword {
namespace {

TEST(CrosswordOnAPhone, TheLargestGridKeepsReadableNumbersAndTwoWholeCluesAboveTheKeyboard) {
    for (const Vec2 size : {Vec2{360, 800}, Vec2{540, 960}, Vec2{960, 540}}) {
        Driver driver(AppOptions{.device = DeviceKind::Phone});
        driver.engine();
        driver.resize(size);
        driver.open("Crossword");
        driver.wait(0.5);
        auto& game = *scenes().active().findComponent<CrosswordController>();
        Crossword grand = *game.ParseCrosswordFile(*game.GetSectionInfo("grand"), 0);
        ASSERT_EQ(grand.size, 11);
        game.SetActiveCrossword(grand);
        driver.wait(0.5);
        // Selecting a square brings up the clue banner and the keyboard, the state in which the
        // list has the least room.
        game.SetSelectedCell({0, 0});
        driver.wait(0.6);
        const float unit = Canvas::toPixels().xAxis.x;
        // The list shows what lies inside its clipping frame, which must end above the keys.
        const Affine toPixels = Canvas::toPixels() * game.clueListContainer->toScene();
        const Rect frame = game.clueListContainer->rect();
        // Both corners are converted and the larger y is taken, so the result is the lower edge on
        // screen whichever way the scene's y axis points.
        const float listBottom = std::max((toPixels * frame.min).y, (toPixels * frame.max).y);
        EXPECT_LE(listBottom, driver.item("KeyQ").rect.min.y) << size.x << "x" << size.y;
        const float listTop = driver.item("AcrossHeading").rect.min.y;
        int whole = 0;
        int numbers = 0;
        for (const ScreenItem& item : driver.screen()) {
            if (item.path.ends_with("GridCell/Number") && item.text && !item.text->empty()) {
                ++numbers;
                // The height is divided by the canvas scale, so 13 is a size in layout units and
                // means the same at each window size.
                EXPECT_GE(item.rect.size().y / unit, 13) << size.x << "x" << size.y << " " << *item.text;
            }
            // A clue counts only if it lies entirely between the heading and the end of the list;
            // one cut by the frame does not.
            if (item.path.ends_with("ClueListItemUI") && item.rect.min.y >= listTop &&
                item.rect.max.y <= listBottom)
                ++whole;
        }
        // Makes sure that the height check above was really applied to a full grid of numbers.
        EXPECT_GT(numbers, 30);
        EXPECT_GE(whole, 2) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace qh::crossword

namespace qh::crossword {
namespace {

/// The bounds of the pixels in `area` whose colour is mostly `channel` (0 red, 2 blue).
Rect inkOf(const Bitmap& picture, const Rect& area, int channel) {
    // Starts inside out, so the first matching pixel sets both corners. With no match it stays
    // that way, and callers test for it with empty().
    Rect ink{Vec2{1e9f}, Vec2{-1e9f}};
    for (int y = std::max(0, int(area.min.y)); y < std::min(picture.height, int(area.max.y)); ++y) {
        for (int x = std::max(0, int(area.min.x)); x < std::min(picture.width, int(area.max.x)); ++x) {
            const Pixel& pixel = picture.at(x, y);
            // 2 - channel swaps red and blue, so channel must be 0 or 2; with 1 the pixel would be
            // compared with itself. The limits leave out pale edges: red covering half of a white
            // pixel gives about (255, 128, 128), which does not count.
            if (pixel[channel] > 140 && pixel[2 - channel] < 110 && pixel[1] < 110) {
                // The far corner is one past the pixel, so a single pixel at (3, 4) gives a
                // rectangle of width and height 1.
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
    }
    return ink;
}

TEST(CrosswordGrids, LettersKeepClearOfTheNumbersAndATabletGridUsesItsRoom) {
    struct Screen {
        Vec2 size;
        DeviceKind device;
    };
    for (const Screen screen :
         {Screen{{540, 960}, DeviceKind::Desktop}, Screen{{360, 800}, DeviceKind::Phone},
          Screen{{540, 960}, DeviceKind::Phone}, Screen{{768, 1024}, DeviceKind::Tablet},
          Screen{{960, 540}, DeviceKind::Desktop}}) {
        for (const char* section : {"quick", "classic", "grand"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", section, screen.size.x, screen.size.y));
            Driver driver(AppOptions{.windowSize = screen.size, .device = screen.device});
            driver.engine();
            driver.open("Crossword");
            driver.wait(0.5);
            auto& game = *scenes().active().findComponent<CrosswordController>();
            Crossword puzzle = *game.ParseCrosswordFile(*game.GetSectionInfo(section), 0);
            game.SetActiveCrossword(puzzle);
            driver.wait(0.5);
            // Every square gets the widest letter, drawn in blue, and its number in red.
            for (const auto& row : game.gridCells) {
                for (const auto& cell : row) {
                    // W takes the most room, so if it keeps clear of the number, narrower letters
                    // do too. The two colours are what lets inkOf() tell letter from number in the
                    // finished picture.
                    cell->characterText->text = "W";
                    cell->characterText->color = Color::hex(0x0000FF);
                    cell->numberText->color = Color::hex(0xFF0000);
                }
            }
            // The new texts and colours have to be laid out and drawn before the picture is taken.
            driver.frames(2);
            const Bitmap picture = driver.picture();
            int numbered = 0;
            for (const auto& row : game.gridCells) {
                for (const auto& cell : row) {
                    // Squares without a number and blocked squares have nothing to compare.
                    if (cell->numberText->text.empty() || cell->blockObj->active()) continue;
                    ++numbered;
                    const Rect square =
                        (Canvas::toPixels() * cell->node().toScene()).bounds(cell->node().rect());
                    const Rect number = inkOf(picture, square, 0);
                    const Rect letter = inkOf(picture, square, 2);
                    // Both must have been found, since a missing one would make the check for
                    // overlap meaningless.
                    ASSERT_FALSE(number.empty() || letter.empty()) << "number " << cell->numberText->text;
                    // The number is widened by 4 pixels on each side, so a letter that comes close
                    // without touching fails as well.
                    EXPECT_FALSE(number.grown(4).overlaps(letter))
                        << "the letter touches number " << cell->numberText->text;
                }
            }
            EXPECT_GT(numbered, 5);
            if (screen.device == DeviceKind::Tablet) {
                const Rect grid = driver.item("Grid").rect;
                // On the 768 pixel wide tablet the grid has to be at least about 461 pixels
                // across, and the button must still fit beside or below it without overlapping.
                EXPECT_GE(grid.size().x, 0.6f * screen.size.x) << "the grid leaves a tablet's room unused";
                EXPECT_FALSE(driver.item("ShowIncorrect").overflows);
                EXPECT_FALSE(driver.item("ShowIncorrect").rect.overlaps(grid));
            }
        }
    }
}

}  // namespace
}  // namespace qh::crossword
