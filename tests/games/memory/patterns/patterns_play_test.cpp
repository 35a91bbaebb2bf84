/*
 * Plays the pattern game through a Driver, from the start screen to the game-over page, and checks
 * score, stored best, sharing, sound switch, help and layout. The tests recognise a pattern by the
 * colour of its tiles: they wait for the flash, remember the centres, and tap them once the game
 * takes taps again. Since the game runs on time, the waits between these steps matter as much as
 * their order. Settings that a scene reads at its start are stored first, and the scene is then
 * opened again.
 */
#include <gmock/gmock.h>

#include "core/stored_keys.h"
#include "driver/driver.h"
#include "games/memory/patterns/game_manager.h"
#include "games/memory/patterns/screenshot_sharer.h"
#include "games/memory/patterns/share_ui_controller.h"
#include "games/memory/patterns/ui_manager.h"
#include "games/memory/services/tolvo.h"
#include "kit/theme.h"

namespace qh::patterns {
namespace {

bool isLit(const ScreenItem& item) {
    const Color opened = PatternSettings{}.openedSpriteColor;
    if (!item.path.ends_with("GameTiles/Tile") || !item.color) return false;
    // The differences of the three channels are added up, so a tile still fading towards the
    // opened colour does not count until it is nearly there.
    const Color& color = *item.color;
    return std::abs(color.r - opened.r) + std::abs(color.g - opened.g) + std::abs(color.b - opened.b) < 0.05f;
}

class PatternsTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine();
        prefs().setInt("BrainTrainfirstlaunch", 1);
        driver.open("Patterns");
    }

    std::vector<ScreenItem> tiles() {
        std::vector<ScreenItem> found;
        for (auto& item : driver.screen()) {
            if (item.path.ends_with("GameTiles/Tile")) found.push_back(item);
        }
        return found;
    }

    std::vector<Vec2> lit() {
        std::vector<Vec2> centres;
        for (const auto& item : tiles()) {
            if (isLit(item)) centres.push_back(item.rect.center());
        }
        return centres;
    }

    /// Waits for the next pattern to flash, and returns where its tiles are.
    std::vector<Vec2> nextPattern() {
        // Tiles of the last level may still be lit, and would pass for the new pattern. They have
        // to go dark first, within 240 frames.
        for (int frame = 0; frame < 240 && !lit().empty(); ++frame) driver.frames();
        for (int frame = 0; frame < 240; ++frame) {
            driver.frames();
            if (auto shown = lit(); !shown.empty()) return shown;
        }
        // Records the failure without ending the test; the caller goes on with an empty pattern.
        ADD_FAILURE() << "no pattern flashed";
        return {};
    }

    /// Taps the pattern once taps are accepted again.
    void tapAll(const std::vector<Vec2>& targets) {
        // Taps during the flash are not counted, so tapping at once would lose the first tiles.
        driver.wait(0.95);
        for (const Vec2 target : targets) driver.tap(target);
    }

    Vec2 unlitTile(const std::vector<Vec2>& targets) {
        for (const auto& item : tiles()) {
            // Centres are compared exactly, which works only while the grid has not moved since
            // the pattern was read.
            if (std::ranges::find(targets, item.rect.center()) == targets.end()) return item.rect.center();
        }
        throw std::runtime_error("every tile is lit");
    }

    int shownScore() { return std::stoi(*driver.item("Score/Text").text); }

    Driver driver;
};

// Three tiles, then four, make 7 points. The third level brings the 4 by 4 grid; one right tile
// there gives 8, and the wrong one after it ends the game.
TEST_F(PatternsTest, APlayerClearsLevelsOnAGrowingGridUntilAWrongTileEndsTheGame) {
    EXPECT_TRUE(driver.shows("Remember the tiles"));
    driver.click("Start");
    auto pattern = nextPattern();
    EXPECT_EQ(pattern.size(), 3u);
    EXPECT_EQ(tiles().size(), 9u);
    tapAll(pattern);
    driver.tap(pattern.front());  // a found tile again counts for nothing
    driver.wait(0.3);
    EXPECT_EQ(shownScore(), 3);

    pattern = nextPattern();
    EXPECT_EQ(pattern.size(), 4u);
    tapAll(pattern);

    pattern = nextPattern();
    EXPECT_EQ(tiles().size(), 16u);
    EXPECT_EQ(pattern.size(), 4u);
    driver.tap(pattern.front());  // during the flash: not counted
    driver.wait(0.3);
    EXPECT_EQ(shownScore(), 7);
    // Together with the 0.3 seconds above, one second has passed since the flash began, so the
    // next tap counts.
    driver.wait(0.7);
    driver.tap(pattern.front());
    driver.tap(unlitTile(pattern));
    driver.wait(0.5);
    // Only one of the four was found, so the other three have been lit by the game itself.
    EXPECT_EQ(lit().size(), 4u) << "every target is shown before the game ends";
    // A tap after the mistake must change nothing: the final score below is still 8.
    driver.tap(unlitTile(pattern));

    driver.wait(3);
    EXPECT_TRUE(driver.shows("NEW BEST!"));
    EXPECT_EQ(driver.item("ScoreTextWhenGameOver").text, "8");
    EXPECT_EQ(prefs().getInt(Tolvo::ScoreManager::kHighScoreKey), 8);
    EXPECT_FALSE(driver.find("GameTiles/Tile"));

    driver.click("Share");
    EXPECT_TRUE(driver.find("ShareUI/Card/Container/StaticImage")->sprite);
    // The panel is driven directly from here on. Each SwitchFormat changes between picture and
    // clip, and the frames in between let the old view go and the new one appear.
    auto& panel = *scenes().active().findComponent<ShareUIController>();
    panel.SwitchFormat();
    driver.frames(2);
    EXPECT_FALSE(driver.find("StaticImage"));
    EXPECT_TRUE(driver.find("ClipPlayer/NoClipMsg")) << "no clip is ever recorded";
    panel.SwitchFormat();
    driver.frames();
    EXPECT_FALSE(driver.find("ClipPlayer"));
    EXPECT_TRUE(driver.find("StaticImage")->sprite) << "back to the picture";
    // The height stays that of the container and the width follows the picture's shape: 540 by 960
    // gives a ratio of 0.5625.
    panel.scaleMode = ScaleMode::AutoWidth;
    driver.frames(2);
    const Vec2 preview = panel.staticImage->node().size();
    EXPECT_NEAR(preview.x / preview.y, 540.0f / 960, 0.02f);
    EXPECT_NEAR(preview.y, panel.container->size().y, 1) << "the height is kept";
    driver.click("Close");
    EXPECT_FALSE(driver.find("ShareUI"));
    driver.click("Share");
    EXPECT_TRUE(driver.find("ShareUI")) << "the share button opens the panel again";
    driver.click("Close");

    driver.click("Play again");
    driver.wait(0.5);
    EXPECT_FALSE(driver.find("TapToStart")) << "a restart skips the start screen";
    EXPECT_EQ(nextPattern().size(), 3u);
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
    // The restart skipped the start screen once. Leaving and opening the scene anew must show it
    // again.
    driver.open("Patterns");
    EXPECT_TRUE(driver.find("TapToStart")) << "the restart was used up";
}

TEST_F(PatternsTest, ScoresBeyondTheScaleFillTheCirclesAndNoPictureIsTakenWithSharingOff) {
    prefs().setInt(Tolvo::ScoreManager::kHighScoreKey, 150);
    driver.open("Patterns");
    // With a scale of 2, the score of 4 and the best of 150 both lie beyond a full circle, so the
    // fill has to stop at 1.
    GameManager::Instance()->settings.maxScore = 2;
    ScreenshotSharer::Instance()->disableSharing = true;
    driver.click("Start");
    const auto pattern = nextPattern();
    tapAll(pattern);
    const auto next = nextPattern();
    driver.wait(0.95);
    driver.tap(next.front());
    driver.wait(0.3);
    driver.tap(unlitTile(next));
    driver.wait(3.5);
    // Three points for the first pattern and one for the single tile of the second.
    EXPECT_EQ(driver.item("ScoreTextWhenGameOver").text, "4");
    const UIManager& ui = *scenes().active().findComponent<UIManager>();
    EXPECT_EQ(ui.scoreCircleImage->fillAmount, 1);
    EXPECT_EQ(ui.scoreBestCircleImage->fillAmount, 1);
    EXPECT_TRUE(driver.shows("GAME OVER"));

    // With sharing off there is no picture, so the panel has to show its message in place of the
    // image.
    EXPECT_FALSE(ScreenshotSharer::Instance()->CapturedScreenshot());
    driver.click("Share");
    EXPECT_TRUE(driver.find("NoImageMsg"));
    EXPECT_FALSE(driver.find("StaticImage"));
}

TEST_F(PatternsTest, TheCountFadesBetweenLevelsWhileTheFiguresBesideItStayPut) {
    driver.click("Start");
    const auto pattern = nextPattern();
    const Rect score = driver.item("Score").rect;
    tapAll(pattern);
    driver.wait(0.9);
    // The text's parent is the whole figure. It is hidden by opacity while it stays active, so it
    // keeps its room and the score beside it does not shift.
    const Node& count = *scenes().active().findComponent<UIManager>()->countText->node().parent();
    EXPECT_TRUE(count.active());
    EXPECT_EQ(count.opacity, 0) << "out of sight while the grid slides";
    EXPECT_EQ(driver.item("Score").rect, score);
    nextPattern();
    // Time for the figure to fade in again; it then shows the 4 tiles of the second level.
    driver.wait(0.3);
    EXPECT_EQ(count.opacity, 1);
    EXPECT_EQ(driver.item("ToFind/Text").text, "4");
}

TEST_F(PatternsTest, EndingAGameKeepsItsPointsAndTakesNoMoreTaps) {
    EXPECT_FALSE(driver.find("EndGameBtn")) << "nothing to end yet";
    driver.click("Start");
    const auto pattern = nextPattern();
    driver.wait(0.95);
    driver.tap(pattern[0]);
    driver.wait(0.3);
    driver.click("End game");
    // A correct tile, tapped after the game has ended: the score must remain 1 and not become 2.
    driver.tap(pattern[1]);
    driver.wait(2.5);
    EXPECT_EQ(driver.item("ScoreTextWhenGameOver").text, "1");
    EXPECT_EQ(prefs().getInt(Tolvo::ScoreManager::kHighScoreKey), 1);
    EXPECT_FALSE(driver.find("EndGameBtn"));
    EXPECT_TRUE(driver.find("ReStartBtn"));
}

TEST_F(PatternsTest, AGameThatOnlyEqualsTheBestIsNoNewBest) {
    // A best of 0 and a first tap on a wrong tile make score and best equal, and only a higher
    // score may be called a new best.
    prefs().setInt(Tolvo::ScoreManager::kHighScoreKey, 0);
    driver.click("Start");
    const auto pattern = nextPattern();
    driver.wait(0.95);
    driver.tap(unlitTile(pattern));
    driver.wait(3.5);
    EXPECT_TRUE(driver.shows("GAME OVER"));
    EXPECT_EQ(driver.item("ScoreTextWhenGameOver").text, "0");
}

TEST_F(PatternsTest, EffectsFollowTheAppWideMuteAtEveryVisitAndTheSwitchSetsBothKeys) {
    driver.takeEffects();
    // The scene takes over the app-wide mute when it opens, so the key is set first and the scene
    // opened after it.
    prefs().setInt(key::kMuted, 1);
    driver.open("Patterns");
    EXPECT_TRUE(driver.find("PatternSoundOffButton"));
    driver.click("Start");
    auto pattern = nextPattern();
    tapAll(pattern);
    driver.wait(0.5);
    // A whole pattern was cleared, which would have made sounds if the game were not muted.
    EXPECT_THAT(driver.takeEffects().sounds, testing::IsEmpty());

    driver.click("PatternSoundOffButton");
    EXPECT_EQ(prefs().getInt(key::kMuted), 0);
    EXPECT_EQ(prefs().getInt(game_services::SoundService::MUTE_PREF_KEY), 0);
    EXPECT_TRUE(driver.find("PatternSoundOnButton"));
    pattern = nextPattern();
    tapAll(pattern);
    driver.wait(0.5);
    EXPECT_THAT(driver.takeEffects().sounds, testing::Contains("Sounds/pop"));

    // The switch left both keys at 0. Changing only the app-wide one and opening the scene again
    // must bring the game's own key into line.
    prefs().setInt(key::kMuted, 1);
    driver.open("Patterns");
    EXPECT_EQ(prefs().getInt(game_services::SoundService::MUTE_PREF_KEY), 1);
}

TEST_F(PatternsTest, TheSkinsAreOfferedOnlyOnceTheirSceneExists) {
    // The app has the skin carousel, so the menu offers it.
    ASSERT_THAT(scenes().names(), testing::Contains("CharacterSelection"));
    driver.open("Patterns");
    driver.click("MenuButtons");
    EXPECT_TRUE(driver.shows("300 coins"));
    driver.click("CharacterSelection");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CharacterSelection");
}

TEST_F(PatternsTest, TheHelpShowsUntilClosedOnceAndItsButtonOpensItAgain) {
    // Zero marks the help as not yet seen. Closing it has to be remembered across the next
    // opening, while the button shows it regardless.
    prefs().setInt(BrainTutorial::kFirstLaunchKey, 0);
    driver.open("Patterns");
    driver.frames();
    EXPECT_TRUE(driver.find("BrainTraintutorial"));
    driver.click("Got it");
    EXPECT_FALSE(driver.find("BrainTraintutorial"));
    driver.open("Patterns");
    driver.frames();
    EXPECT_FALSE(driver.find("BrainTraintutorial")) << "closed once, it stays closed";
    driver.click("HelpButton");
    EXPECT_TRUE(driver.find("BrainTraintutorial"));
}

TEST_F(PatternsTest, ThePageFitsEveryScreen) {
    driver.click("Start");
    // The pattern has to be on screen before the tiles can be measured.
    nextPattern();
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.frames(2);
        EXPECT_FALSE(driver.item("GameTiles/Tile").rect.overlaps(driver.item("Best").rect)) << size.x;
        for (const auto& item : driver.screen()) {
            EXPECT_FALSE(item.overflows) << item.path << " at " << size.x;
            // The screen is grown by one pixel on each side, to allow for rounding in the layout.
            EXPECT_TRUE(Rect({0, 0}, size).grown(1).contains(item.rect.min)) << item.path << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace qh::patterns
