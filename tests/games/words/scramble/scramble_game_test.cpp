/*
 * Plays the word scramble scene through the driver: menus, dragging over letter tiles, hints,
 * restarts, the daily puzzle and saves. Most tests open the scene, start a level from the menu or
 * with play(), and drag words with spell(), which looks up the path in the shipped board. Found
 * letters fly for about half a second while AnimatingWord is set, so the waits decide whether a
 * check sees the flight or its end. Progress outlives the scene through the save file, which the
 * damage tests write while the start menu is open, before the game reads it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "driver/driver.h"
#include "games/words/scramble/game_manager.h"
#include "games/words/scramble/rules/paths.h"
#include "games/words/scramble/save_file.h"
#include "games/words/scramble/scramble_scene.h"
#include "games/words/scramble/scramble_screens.h"
#include "games/words/screens/json_text.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/clock.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::scramble {
namespace {

class ScrambleTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine();
        appClock().setCalendar(DateTime(2026, 3, 10, 15, 0));
        prefs().setInt("TutorialScramble", 1);
        // The home screen, which the game leaves for, asks for nothing.
        prefs().setInt("VuzidoredoraConsent", 1);
        prefs().setInt("isSignupDone", 1);
    }

    // A test that opens the game a second time goes on with the reference returned here, as the
    // earlier one belongs to the scene that was left.
    GameManager& open() {
        driver.open("WordScramble");
        driver.wait(0.2);
        return *GameManager::Instance();
    }

    // Skips the menus. The level is started first, so the game screen comes up with a board to
    // show, and the wait lets the screen come to rest before spell() reads tile positions.
    void play(GameManager& game, const std::string& category, int level) {
        game.StartLevel(category, level);
        UIScreenController::Instance()->Show(UIScreenController::GameScreenId);
        driver.wait(0.5);
    }

    Vec2 pixelOf(const LetterTile& tile) { return Canvas::toPixels() * tile.node().scenePosition(); }

    /// Drags along the tiles that spell the word.
    void spell(GameManager& game, const std::string& word) {
        // The path is searched in the board as shipped, not in the live state, so a word already
        // found still has a path and can be dragged again. A failed ASSERT in here ends only this
        // helper, and the test runs on.
        const auto board = Utilities::LoadWordBoard(game.ActiveBoardState->wordBoardId);
        ASSERT_TRUE(board);
        const auto paths = pathsOf(*board, word);
        ASSERT_FALSE(paths.empty()) << word;
        // Path indexes serve for letterTiles too, as both follow the order of the board's tiles.
        const auto& tiles = game.letterBoard->letterTiles;
        driver.press(pixelOf(*tiles[paths.front().front()]));
        for (const int index : paths.front()) {
            // The step 6 pixels aside makes the pointer move on the first tile too, where the
            // press has already put it on the centre.
            driver.move(pixelOf(*tiles[index]) + Vec2{6, 0});
            driver.move(pixelOf(*tiles[index]));
        }
        driver.release();
    }

    Driver driver;
};

TEST_F(ScrambleTest, SpellingEveryWordFinishesTheLevelAndTheNextOneComesUp) {
    GameManager& game = open();
    driver.click("Play");
    driver.wait(0.5);
    ASSERT_TRUE(game.ActiveBoardState);
    EXPECT_EQ(game.ActiveBoardState->wordBoardId, "Animals_0");
    driver.takeEffects();
    spell(game, game.ActiveBoardState->words.front());
    EXPECT_TRUE(game.AnimatingWord);
    // The level counts as done as soon as the word is found, while its letters are still in
    // flight.
    EXPECT_TRUE(game.IsLevelCompleted("Animals", 0));
    EXPECT_THAT(driver.takeEffects().sounds, testing::IsEmpty()) << "the word scramble plays no sound";
    EXPECT_FALSE(driver.find("MSSoundOffButtonGame"));
    EXPECT_FALSE(driver.find("MSSoundOnButtonGame"));
    driver.wait(0.6);
    EXPECT_FALSE(game.AnimatingWord);
    driver.wait(0.4);
    EXPECT_TRUE(driver.find("complete/Card/Title"));
    // One second after the word, 0.6 + 0.4, the next board is already active under the overlay.
    EXPECT_EQ(game.ActiveBoardState->wordBoardId, "Animals_1");
    // A second after it came in from the right, the overlay goes on out to the left.
    driver.wait(0.9);
    const auto& screens = UIScreenController::Instance()->switcher.uiScreens;
    const auto overlay =
        std::ranges::find(screens, std::string(UIScreenController::CompleteScreenId),
                          [](const Handle<wordgame::UIScreen>& screen) { return screen->id; });
    ASSERT_NE(overlay, screens.end());
    // About 1.9 seconds after the word the overlay's x is below 0, so it is on its way out; 0.6
    // seconds later its card can't be found any more.
    EXPECT_LT((*overlay)->node().position.x, 0);
    driver.wait(0.6);
    EXPECT_FALSE(driver.find("complete/Card/Title"));
    EXPECT_TRUE(driver.shows("LEVEL 2"));
    EXPECT_EQ(game.CurrentHints, 3);
}

TEST_F(ScrambleTest, ABoardOfManyWordsKeepsItsBlanksClearOfTheButtons) {
    for (const Vec2 window : {Vec2{360, 800}, Vec2{960, 540}}) {
        driver.resize(window);
        GameManager& game = open();
        play(game, "Science", 14);
        ASSERT_GE(game.ActiveBoardState->words.size(), 5u);
        const Rect buttons = driver.item("Restart").rect;
        // Counted so that the test can't pass on a screen where the path matches nothing.
        int blanks = 0;
        for (const ScreenItem& item : driver.screen()) {
            if (item.path.find("WordGrid/Tiles/") == std::string::npos) continue;
            ++blanks;
            EXPECT_TRUE(item.rect.max.y <= buttons.min.y || item.rect.max.x <= buttons.min.x) << item.path;
        }
        EXPECT_GT(blanks, 20);
    }
}

TEST_F(ScrambleTest, AWrongOrRepeatedWordOnlyClearsTheSelection) {
    GameManager& game = open();
    play(game, "Animals", 5);
    const std::string first = game.ActiveBoardState->words[0];
    spell(game, first);
    driver.wait(0.6);
    const BoardState after = *game.ActiveBoardState;
    driver.takeEffects();
    spell(game, first);
    EXPECT_EQ(*game.ActiveBoardState, after);
    EXPECT_TRUE(game.letterBoard->selectedLetterTiles.empty());
    EXPECT_EQ(game.letterBoard->selectedWord, "");
}

TEST_F(ScrambleTest, ARestartWhileAWordFliesLeavesEveryLetterOnTheBoard) {
    GameManager& game = open();
    play(game, "Animals", 10);
    // Copied, because finishing the last word replaces the active state with that of the next
    // level.
    const std::vector<std::string> words = game.ActiveBoardState->words;
    ASSERT_GE(words.size(), 2u);
    spell(game, words[0]);
    const double firstFound = appClock().realTime();
    spell(game, words[1]);
    // Once the first word has landed the second still flies.
    while (appClock().realTime() < firstFound + 0.45) driver.frames(1);
    // The restart must fall into a narrow gap: stepping frame by frame ends at or just after 0.45
    // seconds, and a long frame that overshot 0.5 would no longer test it.
    ASSERT_LT(appClock().realTime(), firstFound + 0.5);
    ASSERT_TRUE(game.AnimatingWord);
    driver.click("Restart");
    driver.wait(1);
    // A letter counts only if its tile exists, is active, is not marked Found and sits two levels
    // below the tile container, which leaves out a tile that hangs elsewhere after its flight.
    const auto onBoard = [&] {
        return std::ranges::count_if(game.letterBoard->letterTiles, [&](const Handle<LetterTile>& tile) {
            return tile && tile->node().active() && !tile->Found &&
                   tile->node().parent()->parent() == game.letterBoard->letterTileContainer.get();
        });
    };
    // Every letter still to find stands on the board, and the board can still be finished.
    const auto letters = std::ranges::count(game.ActiveBoardState->tileStates, TileState::UsedButNotFound);
    EXPECT_EQ(onBoard(), letters);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (game.ActiveBoardState->foundWords[i]) continue;
        spell(game, words[i]);
        driver.wait(0.6);
    }
    EXPECT_TRUE(game.IsLevelCompleted("Animals", 10));
}

TEST_F(ScrambleTest, ProgressHintsAndRestartsOutliveTheScene) {
    GameManager& game = open();
    play(game, "Food", 8);
    spell(game, game.ActiveBoardState->words[1]);
    driver.wait(0.6);
    for (int i = 0; i < 3; ++i) driver.click("Hint");
    EXPECT_EQ(game.CurrentHints, 0);
    EXPECT_EQ(game.ActiveBoardState->hintLettersShown.size(), 3u);

    GameManager& again = open();
    ASSERT_EQ(again.ActiveCategory, "Food");
    play(again, "Food", 8);
    EXPECT_TRUE(again.ActiveBoardState->foundWords[1]);
    EXPECT_EQ(again.ActiveBoardState->hintLettersShown.size(), 3u);
    // Hints take one letter of each word in turn, passing over the word that is found.
    EXPECT_EQ(again.ActiveBoardState->hintLettersShown,
              (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 0}}));
    // The three hints went to words 0, 2 and 3 of the four, after which the index wraps to 0.
    EXPECT_EQ(again.ActiveBoardState->nextHintIndex, 0);
    const auto& hinted = again.wordGrid->allGridTiles[again.ActiveBoardState->words[0]];
    EXPECT_TRUE(hinted[0].displayed);

    driver.click("Restart");
    EXPECT_FALSE(again.ActiveBoardState->foundWords[1]);
    // A restart takes back the found words but not the hints already spent.
    EXPECT_EQ(again.ActiveBoardState->hintLettersShown.size(), 3u);
    EXPECT_FALSE(again.wordGrid->allGridTiles[again.ActiveBoardState->words[1]][1].displayed);
}

TEST_F(ScrambleTest, TheDailyPuzzleIsResumedUntilFinishedAndThenWaitsForMidnight) {
    GameManager& game = open();
    driver.click("Daily");
    driver.wait(0.5);
    const int drawn = game.ActiveDailyPuzzleIndex;
    ASSERT_GE(drawn, 0);
    spell(game, game.ActiveBoardState->words.front());
    driver.wait(0.6);
    driver.key(Key::Escape);
    driver.frames(2);

    // Two days pass with the puzzle unfinished, and still the same one must come back with its
    // first word found, not a new draw.
    appClock().setCalendar(DateTime(2026, 3, 12, 9, 0));
    GameManager& later = open();
    driver.click("Daily");
    driver.wait(0.5);
    EXPECT_EQ(later.ActiveDailyPuzzleIndex, drawn);
    EXPECT_TRUE(later.ActiveBoardState->foundWords.front());
    const std::vector<std::string> words = later.ActiveBoardState->words;
    for (std::size_t i = 1; i < words.size(); ++i) {
        spell(later, words[i]);
        driver.wait(0.6);
    }
    driver.wait(2);
    // Finishing a daily puzzle adds one hint, 3 + 1, and the next puzzle is due at the midnight
    // after the day it was finished, not the day it was drawn.
    EXPECT_EQ(later.CurrentHints, 4);
    EXPECT_EQ(later.NextDailyPuzzleAt, DateTime(2026, 3, 13));
    driver.wait(2);
    EXPECT_TRUE(driver.find("main/Body/Buttons/More/Daily/Countdown"));
    EXPECT_FALSE(driver.item("Daily").pressable);
    const Rect countdown = driver.item("Daily/Countdown").rect;
    for (const char* part : {"Daily/Text", "Daily/Icon"}) {
        const Rect face = driver.item(part).rect;
        EXPECT_FALSE(face.overlaps(countdown)) << part;
        EXPECT_TRUE(face.overlaps(driver.item("Daily").rect)) << part;
    }
}

TEST_F(ScrambleTest, LeavingWhileTheLastWordFliesStillFinishesTheBoard) {
    GameManager& game = open();
    play(game, "Animals", 0);
    spell(game, game.ActiveBoardState->words.front());
    ASSERT_TRUE(game.AnimatingWord);
    driver.key(Key::Escape);
    // Two frames are too short for the letters to land, so the board has to be finished without
    // waiting for the end of the animation.
    driver.frames(2);
    GameManager& again = open();
    EXPECT_TRUE(again.IsLevelCompleted("Animals", 0));
    EXPECT_FALSE(again.progress.SavedBoardStates.contains("Animals_0"));
}

TEST_F(ScrambleTest, ADamagedSaveIsSetAsideAndABadEntryCostsNoOther) {
    driver.open("CS_StartMenu");
    // Nothing can be read from this text, so the game starts with the 3 hints of a new save and
    // keeps the file under another name.
    dataFolder().write(kSaveFile, "{not json");
    GameManager& fresh = open();
    EXPECT_EQ(fresh.CurrentHints, 3);
    EXPECT_TRUE(dataFolder().exists("/save.dat.damaged"));

    // The text mixes good and bad parts: Animals_0 has no tile lists and is dropped, the time
    // can't be read and becomes the one passed to readSave, and Animals_1, the hint count and the
    // completed level are kept.
    const std::string text =
        std::string(R"({"currentHints":5,"activeCategory":"Nowhere","activeLevelIndex":2,)") +
        R"("ActiveDailyPuzzleIndex":-1,"NextDailyPuzzleAt":"2026xx01","savedBoardStates":[)" +
        R"({"wordBoardId":"Animals_0","wordBoardSize":2,"words":["SEAL"],"foundWords":[True]},)" +
        R"({"wordBoardId":"Animals_1","wordBoardSize":2,"nextHintIndex":0,"words":["HARE"],)" +
        R"("foundWords":[False],"tileStates":[2,2,2,2],"tileLetters":["H","A","R","E"],)" +
        R"("hintLetters":["0,1"]}],"completedLevels":["Food_0"]})";
    const auto read = readSave(text, DateTime(2026, 3, 10, 15, 0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CurrentHints, 5);
    EXPECT_EQ(read->NextDailyPuzzleAt, DateTime(2026, 3, 10, 15, 0));
    EXPECT_FALSE(read->SavedBoardStates.contains("Animals_0"));
    ASSERT_TRUE(read->SavedBoardStates.contains("Animals_1"));
    EXPECT_EQ(read->SavedBoardStates.at("Animals_1").hintLettersShown,
              (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_TRUE(read->isCompleted("Food_0"));
    const auto again = readSave(saveText(*read), DateTime());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SavedBoardStates, read->SavedBoardStates);
    EXPECT_EQ(again->CompletedLevels, read->CompletedLevels);

    driver.open("CS_StartMenu");
    dataFolder().write(kSaveFile, text);
    GameManager& loaded = open();
    EXPECT_EQ(loaded.CurrentHints, 5);
    // Nowhere is not among the categories, so the game goes on without an active one.
    EXPECT_EQ(loaded.ActiveCategory, "");
}

/// A file damaged in one place keeps all else in play, and is kept aside as it was.
TEST_F(ScrambleTest, WhatCanBeReadOfADamagedSaveStaysInPlayAndTheFileIsKeptAside) {
    driver.open("CS_StartMenu");
    const auto food = Utilities::LoadWordBoard("Food_8");
    ASSERT_TRUE(food);
    Progress saved{.CurrentHints = 3, .ActiveCategory = "Food", .ActiveLevelIndex = 8};
    saved.NextDailyPuzzleAt = DateTime(2026, 3, 10);
    BoardState board = CreateNewBoardState(*food);
    board.foundWords[0] = true;
    board.hintLettersShown = {{1, 0}};
    // The damaged tile must be one in use and not yet found, because a state of 9 is turned back
    // into just that and the board has to equal the saved one.
    const int tile =
        int(std::ranges::find(board.tileStates, TileState::UsedButNotFound) - board.tileStates.begin());
    saved.SavedBoardStates[board.wordBoardId] = board;
    saved.CompletedLevels["Animals_0"] = true;
    const wordgame::JsonValue intact = *wordgame::readJson(saveText(saved));

    using Damage = std::function<void(wordgame::JsonValue&)>;
    // Each damage spoils one value or adds one bad entry. Numbers written as text are still
    // understood and bad entries are dropped, so all cases lead to the same progress.
    const std::pair<const char*, Damage> kDamage[] = {
        {"nothing", [](auto&) {}},
        {"hints as text", [](auto& file) { file["currentHints"] = "3"; }},
        {"level as text", [](auto& file) { file["activeLevelIndex"] = "8"; }},
        {"a tile state of 9", [&](auto& file) { file["savedBoardStates"][0]["tileStates"][tile] = 9; }},
        {"a hint of no letter",
         [](auto& file) { file["savedBoardStates"][0]["hintLetters"].push_back("0,99"); }},
        {"a level that is a number", [](auto& file) { file["completedLevels"].push_back(4); }},
        {"a board that is not one", [](auto& file) { file["savedBoardStates"].push_back("Food_9"); }},
    };
    for (const auto& [what, damage] : kDamage) {
        SCOPED_TRACE(what);
        // A fresh copy, so that the damages don't add up.
        wordgame::JsonValue document = intact;
        damage(document);
        const std::string text = wordgame::ConvertToJsonString(document, {.capitalBooleans = true});
        // Removes what an earlier case set aside, so that a copy found below can only come from
        // this one.
        dataFolder().remove("/save.dat.damaged");
        dataFolder().write(kSaveFile, text);
        GameManager& game = open();
        // Only the intact file leaves no copy; otherwise the copy must hold the damaged text to
        // the letter. Going through string_view compares the characters and not the pointers.
        EXPECT_EQ(dataFolder().read("/save.dat.damaged"),
                  std::string_view(what) == "nothing" ? std::nullopt : std::optional(text));
        EXPECT_EQ(game.CurrentHints, 3);
        EXPECT_EQ(game.ActiveCategory, "Food");
        EXPECT_EQ(game.ActiveLevelIndex, 8);
        EXPECT_EQ(game.progress.SavedBoardStates, saved.SavedBoardStates);
        EXPECT_EQ(game.progress.CompletedLevels, saved.CompletedLevels);
        // The main screen's button goes on with the board as it was left.
        EXPECT_TRUE(driver.shows("CONTINUE"));
        EXPECT_TRUE(driver.shows("FOOD LEVEL 9"));
        driver.click("Play");
        driver.wait(0.5);
        ASSERT_TRUE(game.ActiveBoardState);
        EXPECT_EQ(*game.ActiveBoardState, board);
        driver.open("CS_StartMenu");
    }
}

TEST_F(ScrambleTest, TheLargestHintCountThatASaveCanHoldStaysSo) {
    driver.open("CS_StartMenu");
    dataFolder().write(kSaveFile, R"({"currentHints":2147483647})");
    GameManager& game = open();
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the
    // count must stop there.
    game.AddHint();
    EXPECT_EQ(game.CurrentHints, std::numeric_limits<int>::max());
}

/// A stored daily puzzle with no board (the list grew shorter, or the file was damaged) gives way to another.
TEST_F(ScrambleTest, ADailyPuzzleThatCannotBeLoadedIsDrawnAnew) {
    // With 30 daily puzzles, 45 lies past the end and -5 before the start.
    for (const int index : {45, -5}) {
        SCOPED_TRACE(index);
        driver.open("CS_StartMenu");
        Progress saved{.CurrentHints = 3, .ActiveDailyPuzzleIndex = index};
        saved.NextDailyPuzzleAt = DateTime(2026, 3, 9);
        dataFolder().write(kSaveFile, saveText(saved));
        GameManager& game = open();
        driver.click("Daily");
        driver.wait(0.5);
        ASSERT_TRUE(game.ActiveBoardState);
        EXPECT_TRUE(game.isDailyActive());
        EXPECT_GE(game.ActiveDailyPuzzleIndex, 0);
        EXPECT_LT(game.ActiveDailyPuzzleIndex, int(game.dailyPuzzles.size()));
        EXPECT_EQ(game.ActiveBoardState->wordBoardId,
                  Utilities::FormatBoardId(GameManager::dailyPuzzleId, game.ActiveDailyPuzzleIndex));
    }
    // A finished daily puzzle waits for the next midnight at most, whatever the file says.
    driver.open("CS_StartMenu");
    dataFolder().write(kSaveFile, R"({"ActiveDailyPuzzleIndex":2,"NextDailyPuzzleAt":"20991231",)"
                                  R"("completedLevels":["DailyPuzzle_2"]})");
    // The far-off time in the file is cut back to the midnight that follows the fixture's clock.
    EXPECT_EQ(open().NextDailyPuzzleAt, DateTime(2026, 3, 11));
}

}  // namespace
}  // namespace qh::scramble

namespace qh::scramble {
namespace {

TEST_F(ScrambleTest, ALevelWhoseBoardIsMissingIsShownUnavailable) {
    // Builds the normal scene under a second name and adds a level with no words and no board to
    // the first category; its index is 15, after levels 0 to 14.
    driver.engine().scenes.define("DamagedScramble", [](Scene& scene) {
        buildWordScrambleScene(scene);
        scene.findComponent<GameManager>()->categoryInfos[0].levelInfos.push_back({});
    });
    driver.open("DamagedScramble");
    driver.wait(0.2);
    GameManager& game = *GameManager::Instance();
    game.progress.CompletedLevels.clear();
    // With all earlier levels done the added one would be open to play, so the Locked state below
    // can only come from its missing board.
    for (int level = 0; level < 15; ++level)
        game.progress.CompletedLevels[Utilities::FormatBoardId("Animals", level)] = true;
    // The category travels in the std::any as a std::string, since any_cast needs the exact type
    // and a bare literal would be stored as a const char pointer.
    UIScreenController::Instance()->Show(UIScreenController::CategoryLevelsScreenId, false, true, false,
                                         wordgame::Tween::TweenStyle::EaseOut, {},
                                         std::any(std::string("Animals")));
    driver.wait(0.5);
    Node& list = *scenes().active().find("category_levels/Body/List/Content");
    const auto* last = list.children().back()->get<LevelListItem>();
    EXPECT_EQ(last->levelText->text, "ANIMALS - LEVEL 16 - UNAVAILABLE");
    EXPECT_EQ(last->type, LevelListItem::Type::Locked);
    // Starting the level directly must fail as well and leave no active board behind.
    EXPECT_FALSE(game.StartLevel("Animals", 15));
    EXPECT_FALSE(game.ActiveBoardState);
}

}  // namespace
}  // namespace qh::scramble
