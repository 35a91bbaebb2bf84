/*
 * Plays the hangman scene through a driver that clicks keys, types, resizes the window and lets
 * time pass, then checks the controller's counters, the items on screen, the stored scores and the
 * sounds. Tests enter through open(), which loads the scene and can replace the drawn word. Sounds
 * pile up in the driver until takeEffects() hands them over, so a count covers what was played
 * since the last call.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/stored_keys.h"
#include "driver/driver.h"
#include "games/words/hangman/hangman_game.h"
#include "platform/storage/preferences.h"

namespace qh::hangman {
namespace {

class HangmanTest : public testing::Test {
protected:
    /// Opens a game whose word is `word`, or the drawn one when it is empty.
    HMGameController& open(const std::string& word = {}) {
        driver.engine();
        prefs().setInt(kFirstLaunchKey, 1);
        driver.open("Hangman");
        auto& game = *HMGameController::Instance();
        // The word is swapped before time moves on, so that the blanks and the length are worked
        // out from it: "TOP HAT" gives a currentWordLength of 6.
        if (!word.empty()) game.currentWord = word;
        driver.wait(0.1);
        // Drops the sounds of opening, so that a test counts only its own.
        driver.takeEffects();
        return game;
    }

    void press(char letter) { driver.click(std::string("Key") + letter); }

    int count(const std::vector<std::string>& sounds, std::string_view name) {
        return int(std::ranges::count(sounds, std::string(name)));
    }

    Driver driver;
};

TEST_F(HangmanTest, GuessingEveryLetterWinsAndTheNextButtonStartsAnotherGame) {
    auto* game = &open();
    const std::string word = game->currentWord;
    EXPECT_FALSE(driver.item("UINextButton").pressable);
    EXPECT_EQ(game->solveText().find_first_not_of("- "), std::string::npos) << game->solveText();

    // The set gives each different letter once, since a used key can't be pressed again.
    for (const char letter : std::set<char>(word.begin(), word.end())) {
        if (letter != ' ') press(letter);
    }
    EXPECT_TRUE(game->solved);
    EXPECT_EQ(game->solveText(), word);
    EXPECT_EQ(prefs().getInt(kWinScoreKey), 1);
    EXPECT_TRUE(driver.shows("WIN: 1"));
    EXPECT_TRUE(driver.item("hangmanWin").rect.size().x > 0);
    EXPECT_FALSE(driver.find("Stage0"));
    EXPECT_EQ(count(driver.takeEffects().sounds, "Sounds/win"), 1);

    driver.click("UINextButton");
    driver.wait(0.1);
    // The controller is looked up afresh, as the old pointer may not outlive the start of another
    // game.
    game = HMGameController::Instance();
    EXPECT_FALSE(game->solved);
    EXPECT_EQ(game->lettersFound, 0);
    EXPECT_TRUE(driver.shows("WIN: 1"));
}

TEST_F(HangmanTest, TheSeventhWrongLetterLosesShowsTheWordAndLocksTheKeys) {
    auto& game = open("BEE");
    // None of these letters is in BEE, so each press adds one to the state; index 6, the I, is the
    // seventh.
    const std::string wrong = "QWRTYUIO";
    for (int i = 0; i < 6; ++i) press(wrong[i]);
    EXPECT_FALSE(game.failed);
    EXPECT_EQ(game.currentHangmanState, 6);
    press(wrong[6]);
    EXPECT_TRUE(game.failed);
    EXPECT_EQ(game.currentHangmanState, 7);
    EXPECT_TRUE(driver.find("Stage7"));
    EXPECT_EQ(driver.item("UISolutionText").text, "BEE");
    EXPECT_EQ(prefs().getInt(kLoseScoreKey), 1);
    EXPECT_TRUE(driver.item("UINextButton").pressable);

    // E is in BEE twice, so a key that still worked would raise lettersFound to 2.
    press('E');
    EXPECT_EQ(game.lettersFound, 0);
    driver.wait(0.3);
    EXPECT_EQ(count(driver.takeEffects().sounds, "Sounds/game_over_music"), 1);
}

TEST_F(HangmanTest, ARepeatedLetterRevealsEveryPlaceAndSpacesNeedNoGuess) {
    auto& game = open("TOP HAT");
    EXPECT_EQ(game.solveText(), "--- ---");
    EXPECT_EQ(game.currentWordLength, 6);
    press('T');
    EXPECT_EQ(game.solveText(), "T-- --T");
    // One press revealed both Ts, which leaves 6 - 2 = 4 letters and plays a single sound.
    EXPECT_EQ(driver.item("UILettersLeft/Text").text, "4");
    EXPECT_EQ(count(driver.takeEffects().sounds, "Sounds/success"), 1);

    // A key works once; a wrong one stays marked for the rest of the game.
    EXPECT_FALSE(driver.item("KeyT").pressable);
    // The hardware key has to respect the used mark as well, or the count of 2 would grow.
    driver.key(keyFor('t'));
    EXPECT_EQ(game.lettersFound, 2);
    press('Z');
    EXPECT_EQ(game.currentHangmanState, 1);
    EXPECT_FALSE(driver.item("KeyZ").pressable);
}

TEST_F(HangmanTest, TheHardwareKeyboardPressesTheKeysAndEscapeGoesHome) {
    auto& game = open("OWL");
    driver.key(keyFor('o'));
    driver.key(keyFor('x'));
    EXPECT_EQ(game.solveText(), "O--");
    EXPECT_EQ(game.currentHangmanState, 1);

    // Letters typed while the help shows guess nothing.
    driver.click("Help");
    // W is in OWL and Q is not, so a letter that got through would change either the text or the
    // state.
    driver.key(keyFor('w'));
    driver.key(keyFor('q'));
    EXPECT_EQ(game.solveText(), "O--");
    EXPECT_EQ(game.currentHangmanState, 1);
    driver.click("Got it");
    driver.key(keyFor('w'));
    EXPECT_EQ(game.solveText(), "OW-");
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(HangmanTest, LandscapePlayWidensTheKeysAfterThreeSecondsAndTheBoardMakesRoom) {
    struct Case {
        int landscapeChosen;
        Vec2 window;
        float widening;
    };
    // Only the setting and a wide window together widen the keys, to 1.5 times; either one alone
    // leaves the factor at 1.
    for (const Case& each : {Case{1, {960, 540}, 1.5f}, Case{0, {960, 540}, 1}, Case{1, {540, 960}, 1}}) {
        SCOPED_TRACE(testing::Message() << each.landscapeChosen << " " << each.window.x);
        driver.engine();
        prefs().setInt(key::kLandscape, each.landscapeChosen);
        driver.resize(each.window);
        open();
        const auto keysWidth = [&] {
            return driver.item("KeyP").rect.max.x - driver.item("KeyQ").rect.min.x;
        };
        const float before = keysWidth();
        // open() has already let 0.1 seconds pass, so the two measurements fall at about 2.6 and
        // 3.2 seconds, on either side of the three-second mark.
        driver.wait(2.5f);
        EXPECT_FLOAT_EQ(keysWidth(), before);
        driver.wait(0.6f);
        EXPECT_NEAR(keysWidth() / before, each.widening, 0.01f);
        EXPECT_LE(driver.item("KeyP").rect.max.x, each.window.x);
        if (each.window.x > each.window.y) {
            EXPECT_LE(driver.item("UISolveText").rect.max.x, driver.item("KeyQ").rect.min.x);
        }
        // The word is a drawn one, so Q may be right or wrong; its key is used up in both cases,
        // which shows that clicks still land after the widening.
        press('Q');
        EXPECT_FALSE(driver.item("KeyQ").pressable);
    }
}

}  // namespace
}  // namespace qh::hangman
