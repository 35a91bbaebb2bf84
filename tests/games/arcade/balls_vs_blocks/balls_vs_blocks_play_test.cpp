/*
 * Plays the arcade game as a player would, through menus, shots, shop, language and sound, and
 * checks what shows on screen against stored preferences, the app clock and the scene's nodes. The
 * fixture opens the scene afresh for each test; shots are aimed in world units and turned into
 * pixels by the camera. Much of the state outlasts a scene: the preferences, the static VarsOrbix
 * variables, and the app-wide clock and audio. A window has to be resized before any pixel
 * position is worked out for it.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/arcade/balls_vs_blocks/main_ball.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/text.h"

namespace qh::balls {
namespace {

class BallsVsBlocksTest : public testing::Test {
protected:
    BallsVsBlocksTest() {
        // These variables are static and live on from one test to the next, unlike the driver, so
        // they are reset before the scene opens.
        VarsOrbix::RestartAllVariables();
        // The home screen, where the game leads, asks for consent only once.
        driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
        driver.open(scene_name::kBallsVsBlocks);
        driver.wait(0.5);
    }

    // Uses the camera as it stands now, so a result goes stale when the window is resized. The
    // active scene must hold a Camera, as the lookup is followed unchecked.
    Vec2 pixelOf(Vec2 world) { return scenes().active().findComponent<Camera>()->toPixels() * world; }
    // Looks the launcher up on every call, because opening the scene again builds a new one and a
    // kept reference would dangle. The active scene must hold a node named ball.
    MainBall& launcher() { return *scenes().active().find("ball")->get<MainBall>(); }
    // Asks about the screen and not the scene: a node such as speedUpButton can exist while
    // inactive, and then this is false.
    bool showing(std::string_view node) { return driver.find(node).has_value(); }

    /// Aims straight up from wherever the launcher is, and waits for the volley to end.
    void shootUp() {
        const Vec2 from = scenes().active().find("ball")->position;
        driver.press(pixelOf(from + Vec2{0, 4}));
        driver.release();
        // Gives up after 600 steps of 0.05, 30 seconds, without failing, so callers check the
        // outcome themselves. The first look at canShoot comes right after the release, which must
        // already have started the volley or the loop would end at once.
        for (int i = 0; i < 600 && !launcher().canShoot && !showing("continueButtonGameOverMenu"); ++i) {
            driver.wait(0.05);
        }
    }

    Driver driver;
};

TEST_F(BallsVsBlocksTest, AGameIsPlayedToItsEndContinuedRestartedAndLeft) {
    // A click as quick as a mouse's, pressed and released within one frame.
    const Vec2 play = driver.item("playButton").rect.center();
    driver.engine().post(PointerEvent{PointerEvent::Kind::Press, play});
    driver.engine().post(PointerEvent{PointerEvent::Kind::Release, play});
    driver.frames(3);
    EXPECT_TRUE(launcher().canShoot) << "the press on the play button must not shoot";
    EXPECT_EQ(driver.engine().prefs.getInt("numberOfGames"), 1);

    int volleys = 0;
    while (!showing("continueButtonGameOverMenu") && volleys < 30) {
        shootUp();
        ++volleys;
        if (!showing("continueButtonGameOverMenu")) {
            EXPECT_EQ(driver.item("scoreText").text, std::to_string(volleys));
        }
    }
    ASSERT_TRUE(showing("continueButtonGameOverMenu")) << "a row of bricks never reached the bottom";
    EXPECT_GE(volleys, 8);
    // The last volley ends the game without scoring, so a game of 10 volleys stores a best score
    // of 9.
    EXPECT_EQ(driver.engine().prefs.getInt("OrbixbestScore"), volleys - 1);
    EXPECT_FALSE(launcher().enabled());

    const auto scoreBefore = driver.item("scoreText").text;
    driver.click("continue");
    EXPECT_TRUE(launcher().enabled());
    // Continuing clears the lower part of the field: whatever is left with this tag must stand at
    // -0.5 or higher.
    for (Node* object : scenes().active().findAllWithTag("object")) EXPECT_GE(object->position.y, -0.5f);
    EXPECT_EQ(driver.item("scoreText").text, scoreBefore);

    driver.click("Pause");
    EXPECT_EQ(appClock().timeScale, 0);
    driver.click("restart");
    driver.wait(0.5);
    // The pause set the app's clock to 0, which a restart from the pause menu has to undo or the
    // new run would stand still.
    EXPECT_EQ(appClock().timeScale, 1);
    EXPECT_TRUE(showing("scoreText")) << "a restart goes straight into play";
    EXPECT_EQ(driver.engine().prefs.getInt("numberOfGames"), 1) << "a restart is not a new game";
    EXPECT_EQ(VarsOrbix::level, 1);

    driver.click("Pause");
    driver.click("exit");
    driver.wait(0.5);
    EXPECT_TRUE(showing("playButton"));
    // The names differ by case: exit ends the run and shows the menu, while Exit goes on to the
    // home scene.
    driver.click("Exit");
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(BallsVsBlocksTest, AVolleySpedUpFiveTimesKeepsItsSpeedAndStaysInTheField) {
    driver.click("play");
    // The counters and the nodes have to agree: the launcher's own ball and the eight made below
    // are the nine set here.
    VarsOrbix::numberOfBalls = VarsOrbix::newBalls = 9;
    Scene& scene = scenes().active();
    for (int i = 1; i < 9; ++i) scene.instantiate("ball", scene.root())->position = {0, field::kLaunchY};
    driver.frames();
    // The flattest shot there is: the balls bounce from wall to wall for a long time.
    driver.press(pixelOf({3, field::kLaunchY}));
    driver.release();
    // The speed-up is offered seven seconds after the shot.
    driver.wait(6.5);
    // At 6.5 seconds the button is still hidden and at 7.1 it shows, which brackets the seven
    // seconds from both sides.
    EXPECT_FALSE(showing("speedUpButton"));
    driver.wait(0.6);
    ASSERT_FALSE(launcher().canShoot);
    ASSERT_TRUE(showing("speedUpButton"));
    driver.click("5x");
    EXPECT_EQ(appClock().timeScale, 5);
    int inFlightSeen = 0;
    for (int frame = 0; frame < 400 && !launcher().canShoot; ++frame) {
        driver.frames();
        for (Node* ball : scene.findAllWithTag("ball")) {
            const Vec2 at = ball->position;
            ASSERT_LE(std::abs(at.x), field::kWallX) << "frame " << frame;
            ASSERT_LE(at.y, field::kCeilingY);
            ASSERT_GE(at.y, field::kLaunchY - 0.5f);
            const float speed = glm::length(ball->get<Body>()->velocity());
            // Balls at rest or nearly so are passed over. Those in flight must keep kBallSpeed
            // even at a time scale of 5, as it is time that runs faster and not the velocity that
            // grows.
            if (speed > 1) {
                EXPECT_NEAR(speed, field::kBallSpeed, 0.01f);
                ++inFlightSeen;
            }
        }
    }
    // Shows that the speed check really ran. Nine balls give at most nine counts a frame, so
    // passing 200 takes at least 23 frames.
    EXPECT_GT(inFlightSeen, 200);
    EXPECT_TRUE(launcher().canShoot) << "the volley ended";
    EXPECT_EQ(appClock().timeScale, 1);
}

TEST_F(BallsVsBlocksTest, TheAimingGuideStaysInsideTheFieldWhereverTheFingerIs) {
    driver.resize({960, 540});
    driver.click("playButton");
    driver.wait(1.5);
    ASSERT_TRUE(launcher().canShoot);
    // This is the picture to compare with, so it is taken once the scene has come to rest;
    // anything else that moved later would count as guide.
    const Bitmap still = driver.picture();
    // The field, with the launcher that stands on its bottom line.
    const Vec2 corner = pixelOf({-field::kWallX, field::kCeilingY});
    const Vec2 opposite = pixelOf({field::kWallX, field::kLaunchY - 2 * field::kBallRadius});
    // World y points up and pixel y down, so the corners swap order; min and max give a proper
    // rectangle whichever way round they come.
    const Rect field{glm::min(corner, opposite), glm::max(corner, opposite)};
    // Held low in either side margin, and in the field's lower corners: the flattest aims.
    const float low = pixelOf({0, field::kLaunchY + 0.6f}).y;
    for (const Vec2 finger :
         {Vec2{20, low}, Vec2{940, low}, Vec2{field.min.x + 8, low}, Vec2{field.max.x - 8, low}}) {
        driver.press(finger);
        driver.move(finger + Vec2{0, -2});
        driver.frames(2);
        ASSERT_TRUE(driver.find("ball/lines")) << "no guide shows for a finger at " << finger.x;
        const Bitmap aiming = driver.picture();
        int outside = 0;
        for (int y = 0; y < aiming.height; ++y) {
            for (int x = 0; x < aiming.width; ++x) {
                const bool changed = aiming.at(x, y) != still.at(x, y);
                // The bool adds 1 for a changed pixel beyond the field. Growing the field by 2
                // pixels tolerates soft edges along its border.
                outside +=
                    changed && !field.grown(2).contains({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        EXPECT_EQ(outside, 0) << "pixels of the guide outside the field, for a finger at " << finger.x;
        // Lifted back in the margin's upper part, above where a shot is taken, the aim ends unshot.
        driver.move({finger.x, 4});
        driver.release();
        driver.frames(2);
        // A shot here would change the scene, and the next finger would be compared with a picture
        // that no longer fits.
        ASSERT_TRUE(launcher().canShoot);
    }
}

TEST_F(BallsVsBlocksTest, TheShopSellsSkinsForStarsAndWhiteIsOwnedFromTheStart) {
    // One star short of the 200 that green costs, so the purchase below must be refused and leave
    // the stars alone.
    driver.engine().prefs.setInt("numberOfStars", 199);
    driver.click("numberOfStarsMainMenu");
    EXPECT_FALSE(driver.find("white/price")) << "white is owned from the first visit";
    EXPECT_TRUE(driver.find("green/price"));

    driver.click("green");
    EXPECT_EQ(driver.engine().prefs.getInt("numberOfStars"), 199);
    EXPECT_EQ(driver.engine().prefs.getInt("green"), 0);
    EXPECT_THAT(driver.takeEffects().sounds, testing::Contains("Sounds/wrong"));

    // The stars are topped up while the shop is open, so the click has to read the current amount.
    // Exactly 200 is enough and leaves 0.
    driver.engine().prefs.setInt("numberOfStars", 200);
    driver.click("green");
    EXPECT_EQ(driver.engine().prefs.getInt("numberOfStars"), 0);
    EXPECT_EQ(driver.engine().prefs.getInt("starsSpent"), -200);
    EXPECT_EQ(driver.engine().prefs.getString("selectedBall"), "green");
    EXPECT_FALSE(driver.find("green/price"));
    EXPECT_EQ(driver.item("numberOfStarsShop").text, "0");

    driver.click("white");
    EXPECT_EQ(driver.engine().prefs.getString("selectedBall"), "white");
    EXPECT_EQ(driver.engine().prefs.getInt("starsSpent"), -200);
    driver.click("Back");
    EXPECT_TRUE(showing("playButton"));
}

TEST_F(BallsVsBlocksTest, ItsSoundSwitchSilencesTheWholeAppUntilSwitchedBack) {
    driver.click("Sound");
    EXPECT_EQ(audio().listenerVolume, 0);
    EXPECT_TRUE(driver.find("Sound/off"));
    driver.click("Exit");
    EXPECT_EQ(audio().listenerVolume, 0);
    driver.open(scene_name::kBallsVsBlocks);
    driver.wait(0.2);
    // One click has to switch the sound on, so the reopened scene must know that it is off; if it
    // started as on, this click would silence it again.
    driver.click("Sound");
    EXPECT_EQ(audio().listenerVolume, 1);
}

TEST_F(BallsVsBlocksTest, ChoosingSerbianTranslatesTheSceneAndIsKeptForTheNextVisit) {
    driver.click("langButton1");
    driver.click("langButton3");
    // The button names count from 1 and the stored language from 0, so langButton3 stores 2.
    EXPECT_EQ(driver.engine().prefs.getInt("currentLanguage"), 2);
    EXPECT_EQ(driver.item("playButton/Text").text, "nova igra");
    driver.open(scene_name::kBallsVsBlocks);
    driver.wait(0.2);
    EXPECT_EQ(driver.item("playButton/Text").text, "nova igra");
    EXPECT_EQ(driver.item("achevementsButton/Text").text, "medalje");
    // The screens that were hidden when the scene began are translated too.
    driver.click("numberOfStarsMainMenu");
    EXPECT_EQ(driver.item("ballShopTittle").text, "prodavnica lopti");
    EXPECT_EQ(driver.item("greenBall").text, "zelena");
    driver.click("Back");
    driver.click("achevementsButton");
    EXPECT_EQ(driver.item("achievementsMenuTittle").text, "medalje");
    EXPECT_EQ(driver.item("play10games/play10games").text, "odigraj 10 partija");
    driver.click("Back");
    EXPECT_EQ(driver.item("shopButton/Text").text, "prodavnica lopti");
    driver.click("playButton");
    driver.click("Pause");
    EXPECT_EQ(driver.item("pauseMenuText").text, "pauza");
    EXPECT_EQ(driver.item("continueButtonPauseMenu/Text").text, "nastavi");
}

TEST_F(BallsVsBlocksTest, AnAchievementShowsOneBannerThatSlidesAwayAndLightsItsBadge) {
    // Nine games are on record, so pressing play makes the tenth and earns the award for ten.
    driver.engine().prefs.setInt("numberOfGames", 9);
    driver.click("play");
    driver.wait(1);
    ASSERT_TRUE(scenes().active().find("achievementPanel(Clone)"));
    EXPECT_EQ(scenes().active().find("achievementPanel(Clone)/nameOfAchievement")->get<Text>()->text,
              "play 10 Games");
    EXPECT_EQ(driver.engine().prefs.getInt("play10Games"), 1);
    driver.wait(9);
    EXPECT_FALSE(scenes().active().find("achievementPanel(Clone)"));
}

TEST_F(BallsVsBlocksTest, TheBannerIsDrawnOverTheShopAndTheMenu) {
    driver.engine().prefs.setInt("numberOfStars", 500);
    driver.click("shopButton");
    ASSERT_TRUE(showing("ballShopTittle")) << "the menu's shop button opens the shop";
    driver.click("football");
    ASSERT_EQ(driver.engine().prefs.getInt("unlockFootballBall"), 1);
    driver.wait(1.5);
    // The screen lists its items in drawing order, so a later position is drawn on top. Both
    // iterators must point into the same list for the comparison to mean anything.
    const auto drawnOver = [this](std::string_view below) {
        const auto items = driver.screen();
        const auto at = [&](std::string_view path) {
            return std::ranges::find_if(items, [&](const ScreenItem& item) { return item.isAt(path); });
        };
        const auto banner = at("achievementPanel(Clone)/nameOfAchievement");
        const auto under = at(below);
        // A path that is not on screen counts as a failure, so a renamed node cannot let the check
        // pass by accident.
        if (banner == items.end() || under == items.end()) return false;
        return banner > under;
    };
    EXPECT_TRUE(drawnOver("ballsShop")) << "the shop hides the banner";
    EXPECT_TRUE(drawnOver("ballShopTittle"));
    driver.click("Back");
    driver.wait(0.2);
    EXPECT_TRUE(drawnOver("mainMenuBestScoreText")) << "the best score prints across the banner";
    EXPECT_EQ(driver.item("achievementPanel(Clone)/nameOfAchievement").text, "unlock football ball");
}

TEST_F(BallsVsBlocksTest, TheMenuBallKeepsBouncingInsideTheFieldInEveryShapeOfWindow) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{960, 540}, Vec2{1440, 2560}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        driver.resize(window);
        driver.open(scene_name::kBallsVsBlocks);
        const Node& ball = *scenes().active().find("mainMenuBouncingBall");
        float lowest = field::kCeilingY;
        for (int step = 0; step < 300; ++step) {
            driver.wait(0.1f);
            ASSERT_TRUE(ball.active());
            const Vec2 at = ball.position;
            lowest = std::min(lowest, at.y);
            ASSERT_GE(at.y, field::kLaunchY) << "the menu ball left through the floor at step " << step;
            ASSERT_LE(at.y, field::kCeilingY);
            ASSERT_LE(std::abs(at.x), field::kWallX);
        }
        // Staying in bounds is not enough, as a ball hanging in the air would do that too; it must
        // come within one unit of the launch line.
        EXPECT_LT(lowest, field::kLaunchY + 1) << "the ball came down to the floor and bounced back up";
    }
}

TEST_F(BallsVsBlocksTest, TheBackKeyDoesNothingAndTheButtonsLeave) {
    driver.key(Key::Escape);
    driver.wait(0.2);
    EXPECT_EQ(scenes().activeName(), scene_name::kBallsVsBlocks) << "the key does not leave the menu";
    driver.click("numberOfStarsMainMenu");
    driver.key(Key::Escape);
    EXPECT_TRUE(showing("white")) << "the key does not close the shop";
    driver.click("Back");
    driver.click("achevementsButton");
    driver.key(Key::Escape);
    EXPECT_TRUE(showing("play10games")) << "the key does not close the achievements";
    driver.click("Back");

    driver.click("play");
    driver.key(Key::Escape);
    EXPECT_EQ(appClock().timeScale, 1) << "the key does not pause";
    EXPECT_FALSE(showing("continueButtonPauseMenu"));
    EXPECT_TRUE(launcher().enabled());
    driver.click("Pause");
    // The key is tried in a paused game too, where neither the menu nor the stopped clock may
    // change.
    driver.key(Key::Escape);
    EXPECT_TRUE(showing("continueButtonPauseMenu")) << "the key does not resume";
    EXPECT_EQ(appClock().timeScale, 0);

    // The buttons stay the way out: exit back to the menu, then either way home.
    driver.click("exit");
    driver.wait(0.3);
    ASSERT_TRUE(showing("playButton"));
    driver.click("Exit");
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
    driver.open(scene_name::kBallsVsBlocks);
    driver.wait(0.2);
    driver.click("Leave");
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(BallsVsBlocksTest, ItsMenusFitEveryShapeOfScreen) {
    const auto has = [](std::string_view path, std::string_view part) {
        return path.find(part) != std::string_view::npos;
    };
    const auto pressables = [this] {
        std::vector<ScreenItem> found;
        for (const ScreenItem& item : driver.screen()) {
            if (item.pressable) found.push_back(item);
        }
        return found;
    };
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.frames(2);
        const Rect line = driver.item("LaunchLine").rect;
        const auto buttons = pressables();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_FALSE(buttons[i].rect.overlaps(line)) << buttons[i].path << " at " << size.x;
            // Starting at i + 1 compares each pair once and no button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(buttons[i].rect.overlaps(buttons[j].rect))
                    << buttons[i].path << " and " << buttons[j].path << " at " << size.x;
        }

        // The speed-up, once offered, keeps off the launch line too.
        Node& speedUp = *scenes().active().find("Canvas")->find("speedUpButton");
        // The button is hidden on the menu, so it is fetched from the scene and switched on by
        // hand. It goes off again afterwards, or it could join the pressable items at the next
        // size.
        speedUp.setActive(true);
        driver.frames();
        EXPECT_FALSE(driver.item("speedUpButton").rect.overlaps(line)) << "speed-up at " << size.x;
        speedUp.setActive(false);

        // Each skin's ball and name keep apart, as do its price and star, and each badge's picture and name.
        driver.click("numberOfStarsMainMenu");
        driver.frames(2);
        for (const Skin& skin : skins()) {
            const std::string button(skin.name);
            const Rect ball = driver.item(button + "/Ball").rect;
            if (const auto price = driver.find(button + "/price")) {
                EXPECT_FALSE(price->rect.overlaps(driver.item(button + "/star").rect))
                    << button << " at " << size.x;
            }
            for (const ScreenItem& item : driver.screen()) {
                // The name is whatever text sits under the skin's button apart from price and
                // star. The slash after the button's name keeps out skins whose names merely begin
                // the same.
                const bool name = has(item.path, "Grid/" + button + "/") && item.text &&
                                  !item.path.ends_with("/price") && !item.path.ends_with("/star");
                if (name) {
                    EXPECT_FALSE(ball.overlaps(item.rect)) << item.path << " at " << size.x;
                }
            }
        }
        driver.click("Back");
        driver.click("achevementsButton");
        driver.frames(2);
        for (const Achievement& each : achievements()) {
            const std::string badge = "Badges/" + std::string(each.badge);
            const Rect picture = driver.item(badge + "/Picture").rect;
            for (const ScreenItem& item : driver.screen()) {
                // Text inside the picture itself would overlap it by nature, so it is left out.
                if (has(item.path, badge + "/") && item.text && !has(item.path, "/Picture")) {
                    EXPECT_FALSE(picture.overlaps(item.rect)) << item.path << " at " << size.x;
                }
            }
        }
        // Returns to the menu, where the button checks for the next window begin.
        driver.click("Back");
    }
}

}  // namespace
}  // namespace qh::balls
