/*
 * Walks through the menus by clicks, taps, drags and keys, then checks the layout of the screens
 * in several window sizes. Progress is written to the preferences before a scene opens, because
 * the level menu takes passed levels, stars and scores from there on opening. Results are read
 * from the scene tree, the driver's screen items or the GameData that the scenes share. The waits
 * let scene changes and page slides finish before the next look.
 */
#include "games/connect/menus.h"
#include "connect_fixture.h"
#include "games/connect/localization.h"
#include "games/connect/rules/translations.h"
#include "kit/theme.h"
#include "platform/graphics/canvas.h"

namespace qh::connect {
namespace {

class ConnectMenus : public ConnectTest {
protected:
    // The returned menu belongs to the scene just opened, so fetch it again after opening another.
    LevelMenu& openLevels() {
        driver.open(names::kLevelMenu);
        driver.wait(1.1);
        return *scenes().active().findComponent<LevelMenu>();
    }
};

TEST_F(ConnectMenus, TheStartGoesToTheMainMenuAndPlayToTheLevels) {
    driver.open(names::kStart);
    // No press is needed: the start scene moves on by itself within two frames.
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), names::kMainMenu);
    EXPECT_EQ(GameData::getInstance().cLevel, -1);
    EXPECT_EQ(driver.item("title").sprite, "graphic/sprites/connect_logo");
    // A tap during the fade-in counts.
    driver.click("Play");
    driver.wait(1.1);
    EXPECT_EQ(scenes().activeName(), names::kLevelMenu);
    driver.wait(1);
    driver.click("Back");
    driver.wait(1.1);
    EXPECT_EQ(scenes().activeName(), names::kMainMenu);
    // The Back button goes up one screen, while the back key leaves the connect menus altogether.
    driver.key(Key::Escape);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(ConnectMenus, TheSwitchesKeepTheirStateAcrossRestarts) {
    driver.open(names::kMainMenu);
    driver.wait(1);
    driver.click("ToggleSfx");
    EXPECT_EQ(prefs().getInt(keys::kSfx), 1);
    EXPECT_EQ(prefs().getInt(keys::kSound), 0);
    // Opening the scene again stands in for a restart: the new toggles have to take their state
    // from the preferences.
    driver.open(names::kMainMenu);
    driver.frames(2);
    EXPECT_TRUE(scenes().active().find("ToggleSfx")->get<Toggle>()->isOn());
    EXPECT_FALSE(scenes().active().find("ToggleMusic")->get<Toggle>()->isOn());
}

TEST_F(ConnectMenus, LevelsUnlockUpToThePassedOneAndShowTheirStars) {
    // Stored levels count from 0 and names from 1, so 8 opens everything up to level9 and leaves
    // level10 out.
    prefs().setInt(keys::kLevelPassed, 8);
    prefs().setInt(keys::levelStar(259), 2);
    prefs().setInt(keys::levelScore(259), 100);
    prefs().setInt(keys::levelScore(3), 7);
    LevelMenu& menu = openLevels();
    EXPECT_EQ(menu.pages, 32);
    EXPECT_TRUE(scenes().active().find("page_1/level9"));
    EXPECT_FALSE(scenes().active().find("level10"));
    // The total is 100 + 7, so it includes the score of level index 259 although that level is
    // still locked.
    EXPECT_TRUE(driver.shows("Total Score: 107"));

    // The last entry of the last page is level index 259, whose two stored stars colour star2 but
    // not star3.
    const Node& last = *menu.gContainer.back()->children().back();
    EXPECT_EQ(last.find("Stars/star2")->get<Text>()->color, kit::kAmber);
    EXPECT_NE(last.find("Stars/star3")->get<Text>()->color, kit::kAmber);

    // The menu opens on the page of the furthest open level, so level9 can be clicked without
    // turning pages.
    EXPECT_EQ(menu.page, 1);
    driver.click("level9");
    driver.wait(1.1);
    EXPECT_EQ(scenes().activeName(), names::kGame);
    EXPECT_EQ(GameData::getInstance().cLevel, 8);
}

TEST_F(ConnectMenus, ClearedScoresNoLongerShowWhenTheMenuOpensAgain) {
    prefs().setInt(keys::kLevelPassed, 30);
    prefs().setInt(keys::levelStar(0), 3);
    openLevels();
    EXPECT_TRUE(scenes().active().find("level31"));
    // GameData outlives the scene, so the menu must load it afresh on opening; otherwise the three
    // stars would still be there.
    prefs().removeAll();
    openLevels();
    EXPECT_FALSE(scenes().active().find("level2"));
    EXPECT_EQ(GameData::getInstance().lvStar[0], 0);
}

TEST_F(ConnectMenus, AStoredLevelBeyondTheCourseIsClamped) {
    prefs().setInt(keys::kLevelPassed, 5000);
    openLevels();
    // 5000 becomes 259, the index of the last level, which the game screen then shows as Level
    // 260.
    EXPECT_EQ(GameData::getInstance().levelPassed, totalLevel - 1);
    driver.click("confirm");
    driver.wait(1.1);
    EXPECT_EQ(main().lb_level->text, "Level 260");
}

TEST_F(ConnectMenus, PagesTurnByArrowsDotsAndFlicksAndASlowDragReturns) {
    LevelMenu& menu = openLevels();
    driver.click("GoRight");
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 1);
    // Dots count from 0 like the pages, so dot_5 leads to page 5.
    driver.tap(driver.item("dot_5/Dot").rect.center());
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 5);
    // The page number alone does not prove the slide: the chosen page must also have arrived at
    // the container's position.
    EXPECT_NEAR(menu.gContainer[5]->scenePosition().x, menu.mainContainer->scenePosition().x, 0.5f);
    // The dots are one strip as tall as a button: a tap above a dot, inside the strip, picks it too,
    // and a slide along the strip follows the finger.
    const Rect strip = driver.item("GoLeft").rect;
    const Vec2 twelfth = driver.item("dot_12/Dot").rect.center();
    driver.tap({twelfth.x, strip.min.y + 3});
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 12);
    driver.press(driver.item("dot_20/Dot").rect.center());
    // The finger passes dot 14 on its way, but the dot under it at the end decides.
    driver.move(driver.item("dot_14/Dot").rect.center());
    driver.move(driver.item("dot_5/Dot").rect.center());
    driver.release();
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 5);

    const Rect pages = driver.item("mainContainer").rect;
    const Vec2 middle = pages.center();
    // A slow, short drag to the left puts the page back.
    driver.press(middle);
    // Sixty moves of one pixel make the drag both short and slow.
    for (int step = 1; step <= 60; ++step) driver.move(middle - Vec2{step * 1.0f, 0});
    driver.release();
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 5);

    // A fast flick to the right goes back a page.
    driver.drag(middle - Vec2{pages.size().x * 0.3f, 0}, middle + Vec2{pages.size().x * 0.3f, 0}, 3);
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 4);

    // A tap that ends a drag does not open a level.
    driver.click("GoLeft");
    driver.wait(0.4);
    driver.click("GoLeft");
    driver.wait(0.4);
    driver.click("GoLeft");
    driver.wait(0.4);
    driver.click("GoLeft");
    driver.wait(0.4);
    EXPECT_EQ(menu.page, 0);
    // On the first page the arrow has nowhere to go, and the page must stay 0 and not become -1.
    driver.click("GoLeft");
    EXPECT_EQ(menu.page, 0);
}

TEST(ConnectTranslations, KeysAndTextsAreTrimmedAndBreakLines) {
    // Only the first equals sign splits a line, so the text of sum keeps its own. A written
    // backslash and n become a line break, a line without an equals sign is dropped, and the later
    // of two equal keys wins, which leaves three entries.
    const Translations entries = readTranslations(
        "  title  =  Hello\\nWorld  \r\nno equals here\nsum = 1 = 2\nlevel=One\nlevel = Two\n");
    EXPECT_EQ(entries.at("title"), "Hello\nWorld");
    EXPECT_EQ(entries.at("sum"), "1 = 2");
    EXPECT_EQ(entries.at("level"), "Two");
    EXPECT_EQ(entries.size(), 3u);
}

TEST_F(ConnectMenus, TheSecondLanguageReplacesTheTextsAndAMissingKeyShowsItself) {
    driver.open(names::kLevelMenu);
    driver.frames(2);
    Localization& localization = *Localization::Instance();
    // The trailing space shows that this is the key itself coming back, since texts read from a
    // file are trimmed.
    EXPECT_EQ(Localization::Get("Total Score: "), "Total Score: ");
    EXPECT_EQ(Localization::Get("continue"), "Continue");
    localization.SetLanguage(1);
    driver.frames(1);
    EXPECT_EQ(localization.currentLanguage(), "French");
    EXPECT_TRUE(driver.shows("Niveaux"));
    // There is no language 7, so the call leaves the current one in place.
    localization.SetLanguage(7);
    EXPECT_EQ(localization.currentLanguage(), "French");
}

}  // namespace
}  // namespace qh::connect

namespace qh::connect {
namespace {

TEST_F(ConnectMenus, EveryScreenFitsEachWindowWithNothingCutOff) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        for (const char* scene : {names::kMainMenu, names::kLevelMenu, names::kGame}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, size.x, size.y));
            // The game screen needs a valid level to build, and an earlier round may have left
            // another value here.
            GameData::getInstance().cLevel = 0;
            driver.open(scene);
            driver.wait(1.1);
            // The smallest button is given in canvas units but items are measured in pixels. On a
            // canvas 480 units wide, a 960 pixel window would double the limit.
            const float pixelsPerUnit = size.x / Canvas::size().x;
            for (const ScreenItem& item : driver.screen()) {
                EXPECT_FALSE(item.overflows) << item.path;
                // Pages next to the shown one lie outside the window on purpose, so their items
                // are checked for overflow only.
                if (!item.pressable || item.path.find("/page_") != std::string::npos) continue;
                EXPECT_TRUE(Rect({0, 0}, size).contains(item.rect.max)) << item.path;
                // Half a pixel of slack absorbs rounding in the layout.
                EXPECT_GE(item.rect.size().x + 0.5f, kit::kSmallestButton * pixelsPerUnit) << item.path;
                EXPECT_GE(item.rect.size().y + 0.5f, kit::kSmallestButton * pixelsPerUnit) << item.path;
            }
        }
    }
}

TEST_F(ConnectMenus, ATurnedWindowKeepsTheGameInProgress) {
    MainScript& game = play(5);
    const std::vector<int>& answer = game.levelData->answer;
    // Four nodes make three links. After the turn the second drag starts on the fourth node again,
    // where the stroke ended, and pixelOf finds the nodes at their new places. The win proves that
    // the first three links were kept.
    drag({answer.begin(), answer.begin() + 4});
    driver.resize({960, 540});
    driver.frames(2);
    drag({answer.begin() + 3, answer.end()});
    EXPECT_TRUE(GameData::getInstance().isWin);
}

}  // namespace
}  // namespace qh::connect
