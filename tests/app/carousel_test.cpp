/*
 * Tests the row of bonus games on the home screen by finger, wheel and keyboard. The row is a
 * panel that shifts left by 200 for each game, so game number n is centred at -200 * (n - 1), and
 * most checks compare its position with that. Opening a card stores its number, and the next visit
 * starts there; dragging alone stores nothing. The tests give the row time to glide to rest before
 * they read its position.
 */
#include <gmock/gmock.h>

#include "core/bonus_carousel.h"
#include "core/scene_names.h"
#include "driver/driver.h"
#include "platform/device/alerts.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace qh {
namespace {

/// Where the row stands: 0 with the first game centred, -200 for each game further on.
float rowPosition() {
    return scenes().active().findComponent<SortRectSnapMainMenu>()->panel->position.x;
}

/// A scene that has not landed yet only logs, and the home screen stays.
void expectOpened(std::string_view scene) {
    const auto names = scenes().names();
    // The scene is looked up by name, so these tests hold both with and without it, and start to
    // demand the opening as soon as it is defined.
    const bool defined = std::ranges::any_of(names, [&](const std::string& name) { return name == scene; });
    EXPECT_EQ(scenes().activeName(), defined ? scene : scene_name::kHome);
}

class Carousel : public testing::Test {
protected:
    // With consent given and the sign-up done, neither an alert nor the sign-up panel covers the
    // row. The driver already exists as a member, but no frame has run yet when these values are
    // written.
    void SetUp() override {
        prefs().setInt("VuzidoredoraConsent", 1);
        prefs().setInt("isSignupDone", 1);
    }

    Driver driver{{.firstScene = scene_name::kHome}};
};

TEST_F(Carousel, OpensAtTheLastGameAndADragSnapsWithoutOpeningAnything) {
    driver.frames(2);
    EXPECT_EQ(rowPosition(), 0);
    // The first card is centred at the start, so this point is the middle of the row and serves
    // for the later drags too.
    const Vec2 middle = driver.item("2048").rect.center();
    driver.drag(middle, middle - Vec2{390, 0}, 12);
    driver.wait(2);
    // A drag of 390 leaves the row near -390, and the closest game lies at -400.
    EXPECT_NEAR(rowPosition(), -400, 1) << "the third game is the nearest";
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
    EXPECT_FALSE(prefs().has(SortRectSnapMainMenu::kLastGame));

    driver.drag(middle, middle - Vec2{40, 0}, 4);
    driver.wait(2);
    // The 40 dragged take the row to about -440, still closer to -400 than to -600.
    EXPECT_NEAR(rowPosition(), -400, 1) << "a short drag falls back";

    const Rect centred = driver.item("Minesweeper").rect;
    EXPECT_NEAR(centred.center().x, 270, 1);
    driver.tap(centred.center());
    // Stored as a number counted from 1, so the card at -400 is game 3.
    EXPECT_EQ(prefs().getInt(SortRectSnapMainMenu::kLastGame), 3);
    driver.frames(2);
    expectOpened(scene_name::kMinesweeper);

    driver.open(scene_name::kHome);
    driver.frames(2);
    EXPECT_NEAR(rowPosition(), -400, 1);
}

TEST_F(Carousel, TheFourteenthGameOpensAt2600AndThe2048CardOpensItsMenu) {
    prefs().setInt(SortRectSnapMainMenu::kLastGame, 14);
    driver.frames(2);
    // Thirteen games further on gives 13 * 200 = 2600. The exact comparison after two frames means
    // that the row starts there without gliding in from 0.
    EXPECT_EQ(rowPosition(), -2600);
    driver.wait(1);
    EXPECT_EQ(rowPosition(), -2600);
    EXPECT_NEAR(driver.item("Solitaire").rect.center().x, 270, 1);

    // Seven drags of 480 add up to 3360, more than the 2600 needed, so the row is pulled past its
    // beginning and has to come back to 0.
    for (int i = 0; i < 7; ++i) driver.drag({30, 700}, {30 + 480, 700}, 10);
    driver.wait(3);
    EXPECT_NEAR(rowPosition(), 0, 1) << "the row ends at the first game";
    driver.click("2048");
    EXPECT_EQ(prefs().getInt(SortRectSnapMainMenu::kLastGame), 1);
    // The menu takes the place of the quiz buttons, and its own button then opens the game.
    EXPECT_FALSE(driver.find("QuillHarborBTN"));
    driver.click("Play 2048");
    driver.frames(2);
    expectOpened(scene_name::k2048);
}

TEST_F(Carousel, TheKeyboardReachesEveryGameAndTheRowBringsTheFocusedOneToTheMiddle) {
    driver.frames(2);
    const auto& cards = scenes().active().findComponent<SortRectSnapMainMenu>()->bttn;
    // Tab passes other controls first; the limit of 20 keeps a card that cannot be reached from
    // looping forever.
    for (int i = 0; i < 20 && !cards[0]->focused(); ++i) driver.key(Key::Tab);
    ASSERT_TRUE(cards[0]->focused());
    for (std::size_t card = 1; card < cards.size(); ++card) {
        SCOPED_TRACE(cards[card]->node().name);
        driver.key(Key::Tab);
        driver.wait(1);
        ASSERT_TRUE(cards[card]->focused());
        EXPECT_NEAR(rowPosition(), -200.0f * static_cast<float>(card), 1);
    }
    // The loop ends on the sixteenth card at -3000, so one step left lands on the fifteenth at
    // -2800.
    driver.key(Key::Left);
    driver.wait(1);
    EXPECT_NEAR(rowPosition(), -2800, 1);

    // Turned by the wheel or dragged, the row rests where it is left, not at the focused game.
    driver.scroll(driver.item("Tallest towers").rect.center(), 2);
    driver.wait(2);
    // The wheel has to take the focus away, or the row would be drawn back to the focused card.
    EXPECT_FALSE(cards[14]->focused());
    EXPECT_GT(rowPosition(), -2800 + 100);
    for (int i = 0; i < 20 && !cards[14]->focused(); ++i) driver.key(Key::Tab);
    driver.wait(2);
    ASSERT_NEAR(rowPosition(), -2800, 1);
    const Vec2 middle = driver.item("Tallest towers").rect.center();
    driver.drag(middle, middle + Vec2{390, 0}, 12);
    driver.wait(2);
    // From -2800 the drag of 390 reaches about -2410, and the row settles at -2400.
    EXPECT_NEAR(rowPosition(), -2400, 1);
    EXPECT_FALSE(cards[14]->focused());

    // Finds the focused card by turning each handle into its pointer first, on which
    // Button::focused can be called. It returns the end of the list when the focus is elsewhere.
    const auto focused = [&] { return std::ranges::find_if(cards, &Button::focused, &Handle<Button>::get); };
    for (int i = 0; i < 20 && focused() == cards.end(); ++i) driver.key(Key::Tab);
    ASSERT_NE(focused(), cards.end());
    driver.wait(1);
    const auto number = static_cast<int>(focused() - cards.begin()) + 1;
    EXPECT_NEAR(rowPosition(), -200.0f * static_cast<float>(number - 1), 1);
    driver.key(Key::Enter);
    EXPECT_EQ(prefs().getInt(SortRectSnapMainMenu::kLastGame), number);
}

TEST_F(Carousel, EveryCardRemembersItsNumberAndOpensItsGame) {
    driver.frames(2);
    // In row order: game k is remembered as k.
    const std::pair<const char*, const char*> games[] = {
        {"Colour blocks", scene_name::kColourBlocks},
        {"Minesweeper", scene_name::kMinesweeper},
        {"Connect", scene_name::kConnect},
        {"Patterns", scene_name::kPatterns},
        {"Hangman", scene_name::kHangman},
        {"Sudoku", scene_name::kSudoku},
        {"Word search", scene_name::kWordSearch},
        {"Word scramble", scene_name::kWordScramble},
        {"Slide puzzle", scene_name::kSlidePuzzle},
        {"Chimp test", scene_name::kChimpTest},
        {"General trivia", scene_name::kCategoryChallenge},
        {"Match-it", scene_name::kMatchIt},
        {"Solitaire", scene_name::kSolitaire},
        {"Tallest towers", scene_name::kTallestTowers},
        {"Balls vs blocks", scene_name::kBallsVsBlocks},
    };
    // Counting starts at 2 because the first card opens a menu and has a test of its own.
    for (int number = 2; const auto& [card, scene] : games) {
        SCOPED_TRACE(card);
        driver.open(scene_name::kHome);
        // A rating may be asked for at an opening.
        if (alerts().showing()) driver.click("Later");
        auto* row = scenes().active().findComponent<SortRectSnapMainMenu>();
        ASSERT_EQ(row->bttn[static_cast<std::size_t>(number - 1)]->node().name, card);
        // Places the row directly instead of dragging, since a card has to be on the screen to be
        // clicked.
        row->panel->position.x = -200.0f * static_cast<float>(number - 1);
        driver.wait(0.5);
        driver.click(card);
        EXPECT_EQ(prefs().getInt(SortRectSnapMainMenu::kLastGame), number++);
        // Wrapped in a string_view so that the text is compared and not the two pointers.
        if (scene == std::string_view(scene_name::kCategoryChallenge)) {
            // Opened a second later, and counted.
            driver.takeEffects();
            // At 0.9 seconds the home screen is still there; another 0.2 takes the time past the
            // full second.
            driver.wait(0.9);
            EXPECT_EQ(scenes().activeName(), scene_name::kHome);
            driver.wait(0.2);
            EXPECT_THAT(driver.takeEffects().analytics, testing::Contains(scene_name::kCategoryChallenge));
        }
        expectOpened(scene);
        driver.frames(2);
    }
    driver.open(scene_name::kHome);
    // Crossword stands outside the row, so it needs no positioning.
    driver.click("Crossword");
    driver.frames(2);
    expectOpened(scene_name::kCrossword);
}

}  // namespace
}  // namespace qh
