/*
 * Plays the chimp number game through Driver as a player would: open a scene, click, tap, let time
 * pass, then read the screen, the sounds and the stored preferences. The fixture finds the numbers
 * on the board by their screen paths, and its tap helpers build on that. Timing matters
 * throughout, since a cleared level is followed by the next after about 3 seconds, and a classic
 * level counts its attempt and hides its numbers about a second after it starts. Modes, scores and
 * win counts are followed across levels through prefs().
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "games/memory/chimp/fifteen_controler.h"
#include "games/memory/chimp/rules/chimp_rules.h"

namespace qh::chimp {
namespace {

class ChimpTest : public testing::Test {
protected:
    void SetUp() override { driver.engine(); }

    void open(const char* scene) {
        // With 0 here the help screen would open over the game, as the first test shows.
        prefs().setInt(FifteenControler::kFirstLaunchKey, 1);
        driver.open(scene);
        driver.frames(2);
    }

    /// Where each number of the level lies, read from the board.
    std::map<int, ScreenItem> numbers() {
        std::map<int, ScreenItem> found;
        for (const auto& item : driver.screen()) {
            // The score badges also end in "/Number", so the path must name the board's buttons
            // too. Hidden numbers are still found, because their text stays and only the colour
            // changes.
            if (item.path.find("PanelBody/Button") != std::string::npos && item.path.ends_with("/Number"))
                found.emplace(std::stoi(*item.text), item);
        }
        return found;
    }

    // Throws when the number isn't on the board.
    void tapNumber(int number) { driver.tap(numbers().at(number).rect.center()); }

    void playLevel() {
        // The map is sorted by number, so the taps go up from 1. Places are read once beforehand,
        // so changes on the board during play don't matter. Numbers already tapped may be tapped
        // again without harm.
        const auto board = numbers();
        for (const auto& [number, item] : board) driver.tap(item.rect.center());
    }

    bool over() { return driver.find("PanelGameOver").has_value(); }

    Driver driver;
};

TEST_F(ChimpTest, GrowingLevelsLengthenTheTimerAndReplayRestoresIt) {
    prefs().setInt("HighScore", 1234);
    prefs().setInt(FifteenControler::kFirstLaunchKey, 0);
    driver.open("ChimpTest");
    driver.frames(2);
    EXPECT_TRUE(driver.find("HelperScreenUI"));
    EXPECT_EQ(driver.item("ButtonHighScore/Line/Badge/Face/Number").text, "5");
    EXPECT_FALSE(driver.find("ButtonHighScore/Line/Multiplier"));
    driver.click("Got it");

    EXPECT_EQ(numbers().size(), 5u);
    driver.click("Start");
    tapNumber(1);
    // Empties the collected effects, so the next check hears only the second tap.
    driver.takeEffects();
    tapNumber(1);
    EXPECT_THAT(driver.takeEffects().sounds, testing::IsEmpty()) << "a number already tapped is ignored";
    playLevel();
    driver.wait(3.2);
    EXPECT_EQ(numbers().size(), 6u);
    driver.click("Start");
    playLevel();
    driver.wait(3.2);
    EXPECT_EQ(numbers().size(), 7u);
    // Levels of five and six numbers were cleared, so the best is 6.
    EXPECT_EQ(prefs().getInt(Common::HighScore), 6);
    EXPECT_EQ(prefs().getInt("HighScore"), 1234) << "another game's best is left alone";

    driver.click("Start");
    // The bar now lasts 20 + 12 = 32 seconds: 31.5 leaves it running and one more second ends it.
    driver.wait(31.5);
    EXPECT_FALSE(over()) << "two levels add 12 s to the 20 s bar";
    driver.wait(1);
    EXPECT_TRUE(over());
    // The panel shields the board; the game itself must refuse a late tap as well.
    driver.takeEffects();
    // Calls the game directly, because a tap through the driver would be stopped by the panel.
    auto& game = *scenes().active().findComponent<FifteenControler>();
    for (NumberButton& button : game.listButton) {
        if (button.value == 1) game.CheckResult(button);
    }
    driver.frames();
    EXPECT_THAT(driver.takeEffects().sounds, testing::IsEmpty()) << "taps are ignored once time is up";

    driver.click("Play again");
    driver.wait(0.4);
    EXPECT_EQ(numbers().size(), 5u);
    driver.click("Start");
    // Back to a 20 second bar, so the game is still on at 19.5 and over at 20.5.
    driver.wait(19.5);
    EXPECT_FALSE(over());
    driver.wait(1);
    EXPECT_TRUE(over());
}

TEST_F(ChimpTest, ClassicCountsAttemptsWhenTheNumbersHideAndWinsAsAShare) {
    open("Classic");
    EXPECT_TRUE(driver.find("Attempts"));
    driver.click("Start");
    for (const auto& [number, item] : numbers()) EXPECT_EQ(*item.color, kBlack) << number;
    // Long enough for the level to count its attempt and hide its numbers.
    driver.wait(1.1);
    EXPECT_EQ(driver.item("Attempts/Text").text, "1");
    // Tapping 2 before 1 loses the level: no win in one attempt, so 0%.
    tapNumber(2);
    EXPECT_TRUE(over());
    EXPECT_EQ(driver.item("Won/Text").text, "0%");
    driver.wait(0.5);
    for (const auto& item : driver.screen()) EXPECT_FALSE(item.overflows) << item.path;

    driver.click("Play again");
    // No click on Start follows a replay in this mode. The two waits add up to 1.1 seconds, after
    // which the second attempt has been counted.
    driver.wait(0.5);
    for (const auto& [number, item] : numbers()) EXPECT_EQ(*item.color, kBlack) << "dealt black after a loss";
    driver.wait(0.6);
    playLevel();
    EXPECT_EQ(driver.item("Wins/Text").text, "1");
    EXPECT_EQ(driver.item("Won/Text").text, "50%");
    EXPECT_EQ(prefs().getFloat(FifteenControler::kAverageKey), 50);

    // 3 seconds until the next level is dealt, 1.1 until it counts its attempt, and the rest to
    // run out its bar. One win in three attempts then gives 33.
    driver.wait(3 + 1.1 + 23.5);
    EXPECT_TRUE(over()) << "the next level's bar ran out";
    EXPECT_EQ(driver.item("Attempts/Text").text, "3");
    EXPECT_EQ(driver.item("Won/Text").text, "33%") << "a level lost to the clock counts as lost";
    EXPECT_EQ(prefs().getFloat(FifteenControler::kAverageKey), 33);
}

TEST_F(ChimpTest, PastTheMostNumbersEachClearRaisesTheMultiplierAndTheLevelStays) {
    open("Challenge");
    auto& game = *scenes().active().findComponent<FifteenControler>();
    game.total = 6;  // the same rule as at 17, two levels sooner
    // The three rounds clear levels of 5, 6 and 6 numbers.
    for (int round = 0; round < 3; ++round) {
        driver.click("Start");
        playLevel();
        driver.wait(3.2);
    }
    EXPECT_EQ(numbers().size(), 6u) << "the level stays at the most numbers";
    EXPECT_EQ(driver.item("ButtonScore/Line/Multiplier").text, "x2");
    EXPECT_EQ(driver.item("ButtonHighScore/Line/Multiplier").text, "x2");
    EXPECT_EQ(prefs().getInt(Common::HighMultiply), 2);
    EXPECT_EQ(prefs().getInt(Common::HighScore), 6);

    driver.click("Start");
    // A wrong first tap loses the level, which brings up the replay button.
    tapNumber(2);
    driver.click("Play again");
    driver.frames(2);
    EXPECT_FALSE(driver.find("ButtonScore/Line/Multiplier")) << "replay clears the multiplier";
    EXPECT_EQ(driver.item("ButtonHighScore/Line/Multiplier").text, "x2");
}

TEST_F(ChimpTest, PauseHoldsTheBarAndTheTaps) {
    Common::currentValue = 3;  // as a lost level leaves it
    open("Challenge");
    EXPECT_FALSE(driver.item("ImagePause").pressable) << "nothing to pause before the bar runs";
    driver.click("Start");
    EXPECT_TRUE(driver.item("ImagePause").pressable);
    driver.takeEffects();
    // If the 3 set above survived the opening of the scene, 1 would not be the number expected
    // next.
    tapNumber(1);
    EXPECT_THAT(driver.takeEffects().sounds, testing::ElementsAre("Sounds/tick")) << "each visit starts at 1";
    driver.click("ImagePause");
    EXPECT_TRUE(driver.find("PanelGamePause"));
    driver.wait(15);
    driver.click("Resume");
    driver.click("Help");
    EXPECT_TRUE(driver.find("PanelGamePause")) << "the help pauses a running bar";
    driver.wait(25);
    // Closing the help leaves the pause panel up, so the game needs a separate Resume.
    driver.click("Got it");
    driver.click("Resume");
    // The waits of 15 and 25 seconds together exceed the 20 second bar, so the game is still on
    // only if both pauses held it.
    EXPECT_FALSE(over());
    // Taps 1 once more, which is ignored, and goes on with 2.
    playLevel();
    driver.wait(0.1);
    EXPECT_EQ(driver.item("ButtonScore/Line/Badge/Face/Number").text, "5");
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(ChimpTest, TheMenuOpensEachModeAndTheHelp) {
    prefs().setInt(FifteenControler::kFirstLaunchKey, 1);
    driver.open("ChimpMenu");
    driver.click("How to play");
    driver.wait(1.6);
    EXPECT_EQ(scenes().activeName(), "HowToPlay");
    driver.click("Back to the menu");
    driver.frames(2);
    driver.click("Classic");
    // Two frames catch the menu while the scene is still changing, and the longer wait below lets
    // the change finish.
    driver.frames(2);
    EXPECT_FALSE(driver.item("Challenge").pressable) << "the other choices dim while the chosen one opens";
    EXPECT_TRUE(driver.item("Classic").pressable);
    driver.wait(1.6);
    EXPECT_EQ(scenes().activeName(), "Classic");
    EXPECT_EQ(prefs().getInt(FifteenControler::kModeKey), 1);
    driver.click("Growing");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "Classic") << "the switch changes the mode, not the screen";
    EXPECT_EQ(prefs().getInt(FifteenControler::kModeKey), 0);
}

TEST_F(ChimpTest, SwitchingTheModeRecoloursTheLevelInPlayAndKeepsIt) {
    open("Challenge");
    // Cuts "/Number" off the path to reach the button itself, whose colour is that of the face.
    const auto face = [this](const ScreenItem& number) {
        return *driver.item(number.path.substr(0, number.path.rfind('/'))).color;
    };
    driver.wait(0.4);  // the numbers' pop-in
    driver.click("Start");
    tapNumber(1);
    // Taken after the pop-in has ended, since the rectangles are compared with those after the
    // switch and must not still be moving.
    const auto before = numbers();
    for (const auto& [number, item] : before) EXPECT_EQ(face(item), growingColors(number).button) << number;

    driver.click("ClassicMode");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "Challenge");
    EXPECT_EQ(prefs().getInt(FifteenControler::kModeKey), 1);
    const auto after = numbers();
    ASSERT_EQ(after.size(), before.size()) << "the level in play stays";
    for (const auto& [number, item] : after) {
        EXPECT_EQ(item.rect, before.at(number).rect) << number;
        EXPECT_EQ(face(item), kWhite) << number;
        EXPECT_EQ(*item.color, number == 1 ? kBlack : kWhite) << "tapped numbers read, the rest stay hidden";
    }
    EXPECT_EQ(*driver.item("ButtonScore/Line/Badge/Face").color, kWhite);
    EXPECT_EQ(*driver.item("ButtonScore/Line/Badge/Face/Number").color, kBlack);

    // The taps still count from where they were, and the growing level is judged as a growing level.
    for (int number = 2; number <= 5; ++number) tapNumber(number);
    EXPECT_EQ(prefs().getInt(FifteenControler::kWinsKey), 0) << "a level that counted no attempt wins none";
    // The next level is dealt after 3 seconds and counts its attempt about a second later.
    driver.wait(3 + 1.1);
    EXPECT_EQ(numbers().size(), 5u) << "the classic mode deals its five numbers";
    EXPECT_EQ(prefs().getInt(FifteenControler::kAttemptsKey), 1) << "the classic mode starts it itself";

    driver.click("Growing");
    driver.frames(2);
    for (const auto& [number, item] : numbers()) {
        EXPECT_EQ(face(item), growingColors(number).button) << number;
        EXPECT_EQ(*item.color, growingColors(number).button) << "hidden in its face's colour";
    }
}

TEST_F(ChimpTest, ALevelIsJudgedUnderTheModeThatDealtItWhateverTheSwitchSaysSince) {
    // The last three fields are the totals expected after the level. A level dealt in Challenge
    // leaves the stored 1 of 1 alone; one dealt in Classic makes it 2 of 2 when cleared, or 1 of 2
    // and thus 50 when lost.
    struct Case {
        const char* scene;
        const char* toggle;
        bool cleared;
        int attempts;
        int wins;
        float average;
    };
    // One classic level won before, of one attempt.
    const Case cases[] = {
        {"Challenge", "ClassicMode", true, 1, 1, 100},
        {"Challenge", "ClassicMode", false, 1, 1, 100},
        {"Classic", "Growing", true, 2, 2, 100},
        {"Classic", "Growing", false, 2, 1, 50},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.scene) + (c.cleared ? " cleared" : " lost");
        // Cases run in one engine and flip the stored mode, so mode and totals are set anew for
        // each.
        prefs().setInt(FifteenControler::kModeKey, std::string_view(c.scene) == "Classic" ? 1 : 0);
        prefs().setInt(FifteenControler::kAttemptsKey, 1);
        prefs().setInt(FifteenControler::kWinsKey, 1);
        prefs().setFloat(FifteenControler::kAverageKey, 100);
        Common::currentValue = 1;
        open(c.scene);
        driver.wait(0.4);
        driver.click("Start");
        // The wait also lets a classic level count its attempt before the mode is switched.
        driver.wait(1.1);  // a classic level hides its numbers itself
        driver.click(c.toggle);
        driver.frames(2);
        if (c.cleared) {
            playLevel();
        } else {
            // 2 before 1 is a wrong tap and loses the level.
            tapNumber(2);
        }
        EXPECT_EQ(over(), !c.cleared) << label;
        // Stays well below the 3 seconds after which the next level comes, because a new classic
        // level would add an attempt of its own.
        driver.wait(0.5);
        const int attempts = prefs().getInt(FifteenControler::kAttemptsKey);
        const int wins = prefs().getInt(FifteenControler::kWinsKey);
        EXPECT_EQ(attempts, c.attempts) << label;
        EXPECT_EQ(wins, c.wins) << label;
        EXPECT_LE(wins, attempts) << label;
        EXPECT_EQ(prefs().getFloat(FifteenControler::kAverageKey), c.average) << label;
    }
}

TEST_F(ChimpTest, ScreensFitEverySize) {
    for (const char* scene : {"ChimpTest", "Classic", "ChimpMenu", "HowToPlay"}) {
        open(scene);
        for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
            driver.resize(size);
            driver.frames(2);
            for (const auto& item : driver.screen()) {
                EXPECT_FALSE(item.overflows) << scene << " " << item.path << " at " << size.x;
                // Tests the min corner only, with a margin of one unit around the screen.
                EXPECT_TRUE(Rect({0, 0}, size).grown(1).contains(item.rect.min))
                    << scene << item.path << size.x;
            }
        }
        // Lets the next scene open at the same size as the first.
        driver.resize({540, 960});
    }
}

}  // namespace
}  // namespace qh::chimp
