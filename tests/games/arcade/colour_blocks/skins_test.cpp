/*
 * Drives the skin carousel and checks which skin it centres, what a purchase does to the coins,
 * and which skin the next game's pieces are drawn with. The stored choice and the coins are
 * preferences, so openCarousel writes them before it opens the scene and then lets the purse read
 * them. A choice made in the carousel goes back into the same preference, where the game picks it
 * up when its scene opens.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "games/arcade/colour_blocks/character_scroller_blocks.h"
#include "games/arcade/colour_blocks/colour_blocks_scene.h"
#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/player_controller_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "games/memory/services/coin_manager.h"
#include "platform/storage/preferences.h"

namespace qh::colour_blocks {
namespace {

class SkinsTest : public testing::Test {
protected:
    void SetUp() override { driver.engine(); }

    void openCarousel(int stored, int coins = 0) {
        // Both values are written before the scene opens, because the carousel centres the stored
        // skin as it opens. Without a second argument the player has no coins.
        prefs().setInt(CharacterManagerBlocks::CURRENT_CHARACTER_KEY, stored);
        prefs().setInt(Tolvo::CoinManager::kCoinsKey, coins);
        driver.open(kCharacterSelection);
        // The purse lasts from the first scene that made it, and reads the store again.
        Tolvo::CoinManager::Instance()->Reset();
        driver.wait(0.5);
    }

    static CharacterScrollerBlocks& carousel() { return *CharacterScrollerBlocks::Instance(); }
    // Needs an open carousel with a centred skin, as neither pointer is checked.
    static int centred() { return carousel().currentCharacter->characterSequenceNumber; }

    Driver driver;
};

TEST_F(SkinsTest, ANewPlayerWhoOpensTheCarouselFirstHoldsThePursesStartingCoins) {
    // Opened directly and not through openCarousel, which would store a number of coins and so
    // hide the starting amount.
    driver.open(kCharacterSelection);
    driver.wait(0.2);
    EXPECT_EQ(driver.item("Coins/Text").text, std::to_string(Tolvo::CoinManager::kStartingCoins));
}

TEST_F(SkinsTest, TheCarouselCentresTheStoredSkinClampedToTheList) {
    const int last = static_cast<int>(kSkins.size()) - 1;
    // An index within the list is kept, 99 becomes the last skin and -3 the first.
    for (const auto& [stored, expected] : {std::pair{2, 2}, {99, last}, {-3, 0}}) {
        openCarousel(stored);
        EXPECT_EQ(centred(), expected) << stored;
        const Node& skin = carousel().currentCharacter->node();
        EXPECT_NEAR(skin.position.x, 0, 1e-4) << "it stands in the centre";
    }
}

TEST_F(SkinsTest, ASkinIsBoughtWithExactlyItsPriceAndNeverChargedTwice) {
    const Skin& gem = kSkins[2];
    // One coin short: the button is offered, but the purchase must fail and leave the coins as
    // they are.
    openCarousel(2, gem.price - 1);
    EXPECT_TRUE(driver.find("unlockButton"));
    EXPECT_FALSE(driver.find("selectButon"));
    carousel().UnlockCharacter();
    EXPECT_FALSE(carousel().currentCharacter->IsUnlocked());
    EXPECT_EQ(Tolvo::CoinManager::Instance()->Coins(), gem.price - 1);

    // Exactly the price must be enough, and the purchase leaves 0.
    openCarousel(2, gem.price);
    driver.takeEffects();
    driver.click("Unlock");
    EXPECT_EQ(Tolvo::CoinManager::Instance()->Coins(), 0);
    EXPECT_EQ(prefs().getInt("GEM"), 1);
    EXPECT_THAT(driver.takeEffects().sounds, testing::Contains("Sounds/unlock"));
    EXPECT_TRUE(driver.find("selectButon"));
    EXPECT_FALSE(driver.find("unlockButton"));
    // With 0 coins left, a second charge could not pass unnoticed: either the call would fail or
    // the count would change.
    EXPECT_TRUE(carousel().currentCharacter->Unlock()) << "bought already";
    EXPECT_EQ(Tolvo::CoinManager::Instance()->Coins(), 0);
}

TEST_F(SkinsTest, SideSwipesScrollButVerticalDragsAndTapsDoNot) {
    openCarousel(0);
    // Neither a drag of 200 pixels straight up nor a tap may scroll the list.
    driver.drag({400, 400}, {400, 200}, 6);
    driver.tap({300, 400});
    driver.wait(0.6);
    EXPECT_EQ(centred(), 0);
    // The 4 pixels of vertical drift must not keep a mostly sideways drag from scrolling.
    driver.drag({400, 400}, {160, 404}, 6);
    driver.wait(0.6);
    EXPECT_GT(centred(), 0);
    EXPECT_NEAR(carousel().currentCharacter->node().position.x, 0, 1e-3) << "it snaps to the centre";
}

TEST_F(SkinsTest, TheChosenSkinDrawsTheNextGamesPieces) {
    // The carousel opens first in this run of the app: its services are there for the purchase.
    openCarousel(0, 500);
    ASSERT_NE(Tolvo::CoinManager::Instance(), nullptr);
    driver.drag({400, 400}, {220, 404}, 6);
    driver.wait(0.6);
    const int chosen = centred();
    ASSERT_GT(chosen, 0);
    // The swipe may stop at a skin that is already unlocked, which has no Unlock button to click.
    if (!carousel().currentCharacter->IsUnlocked()) driver.click("Unlock");
    driver.click("Use this skin");
    EXPECT_EQ(prefs().getInt(CharacterManagerBlocks::CURRENT_CHARACTER_KEY), chosen);

    prefs().setInt(BlockTutorial::kFirstLaunchKey, 1);
    driver.click("Back");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kPatterns) << "opened by nobody else, it leads to patterns";
    driver.open(scene_name::kColourBlocks);
    driver.wait(0.2);
    // Opening the carousel from the game sets where the back key leads, unlike the direct opening
    // above.
    driver.click("Skins");
    driver.frames(2);
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kColourBlocks) << "back to the game that opened it";
    driver.wait(0.2);
    driver.click("Play");
    const auto& piece = *pentominoBar::Instance()->pentominoHolderList.front();
    // A unit's node is named after the skin it was copied from, which shows the skin in use.
    EXPECT_EQ(piece.pentominoUnitList.front()->node().name, std::string(kSkins[chosen].name) + "(Clone)");

    // A stored choice beyond the list draws the last skin.
    prefs().setInt(CharacterManagerBlocks::CURRENT_CHARACTER_KEY, 99);
    driver.open(scene_name::kColourBlocks);
    driver.wait(0.2);
    // The tray is already filled when the scene opens, so its pieces can be read without pressing
    // Play.
    const auto& clamped = *pentominoBar::Instance()->pentominoHolderList.front();
    EXPECT_EQ(clamped.pentominoUnitList.front()->node().name, std::string(kSkins.back().name) + "(Clone)");
}

}  // namespace
}  // namespace qh::colour_blocks
