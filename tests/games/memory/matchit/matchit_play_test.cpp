/*
 * Plays the matching game the way a player would: a Driver opens the scene, taps at pixel
 * positions and lets time pass, and the tests then read the board, the on-screen texts, the stored
 * best time and the recorded sounds. The fixture reads the live cards afresh before each turn,
 * because matched cards leave the board, and then waits long enough for the pair to be checked.
 * The last test leaves the game aside and fills a small grid in a scene of its own, to measure its
 * cells.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "games/memory/matchit/grid_filler.h"
#include "games/memory/matchit/memory_game.h"
#include "games/memory/matchit/memory_tile.h"
#include "kit/page.h"
#include "platform/graphics/image.h"
#include "platform/graphics/stage.h"

namespace qh::matchit {
namespace {

class MatchItTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine();
        // Stored before the scene opens, so that the scene already finds the key set when it
        // starts.
        prefs().setInt(memoryTutorial::kFirstLaunchKey, 1);
        driver.open("MatchIt");
        // The grid filler adds its cells one after another, so a test may read the board only
        // after this wait.
        driver.wait(1);
    }

    struct Card {
        int pair;
        Vec2 centre;
    };

    /// The cards still on the board, where a player would tap them.
    std::vector<Card> cards() {
        std::vector<Card> found;
        Node* grid = scenes().active().find("Board/Grid");
        for (Node* cell : grid->children()) {
            Node* tile = cell->find("Tile");
            // A cell can outlive its tile, so only live tiles count. One matched pair takes the
            // result from 12 cards to 10.
            if (!tile || !tile->alive()) continue;
            found.push_back(
                {tile->get<MemoryTile>()->pairIndex, toPixels(*tile).bounds(tile->rect()).center()});
        }
        return found;
    }

    /// Turns two cards, and waits for their check.
    void turn(Vec2 first, Vec2 second) {
        driver.tap(first);
        driver.tap(second);
        driver.wait(1.2);
    }

    void clearBoard() {
        // The list is read again after each turn, so it ends when no live card is left. Twelve
        // cards need six turns; the limit of 100 stops an endless loop if pairs fail to go.
        for (auto left = cards(); !left.empty(); left = cards()) {
            ASSERT_LT(++turns_, 100) << "the board does not clear";
            // The search starts behind the first card, so that it cannot be chosen as its own
            // partner. It relies on both cards of a pair being on the board together.
            const auto partner = std::ranges::find_if(
                left.begin() + 1, left.end(), [&](const Card& each) { return each.pair == left[0].pair; });
            turn(left[0].centre, partner->centre);
        }
        driver.wait(1);
    }

    Driver driver;
    int turns_ = 0;
};

TEST_F(MatchItTest, APlayerClearsTheBoardAndTheFirstTimeBecomesTheBest) {
    auto board = cards();
    ASSERT_EQ(board.size(), 12u);
    EXPECT_EQ(driver.item("Pairs/Text").text, "6");
    EXPECT_EQ(driver.item("Best/Text").text, "–") << "no time yet on this difficulty";
    const auto other =
        std::ranges::find_if(board, [&](const Card& each) { return each.pair != board[0].pair; });
    driver.tap(board[0].centre);
    driver.wait(0.8);
    driver.tap(board[0].centre);  // face up already: no pair with itself
    driver.tap(other->centre);
    driver.wait(1.2);
    EXPECT_EQ(cards().size(), 12u);
    EXPECT_FALSE(driver.find("Face/Picture")) << "a mismatch turns back";
    EXPECT_EQ(driver.item("Pairs/Text").text, "6");

    // Drops the effects recorded so far, so that the check below sees only the sounds made while
    // the board is cleared.
    driver.takeEffects();
    clearBoard();
    EXPECT_THAT(driver.takeEffects().sounds, testing::IsSupersetOf({"Sounds/success", "Sounds/win"}));
    EXPECT_TRUE(driver.find("PopUPSolvedMemory"));
    // Index 0 holds the best of the Easy level, the one the scene opens with. Six turns of 1.2
    // seconds alone take about 7 seconds, hence a value above 3.
    const float best = prefs().getFloat(MemoryGame::kBestKeys[0]);
    EXPECT_GT(best, 3);
    EXPECT_EQ(driver.item("Best/Text").text, fmt::format("{:.1f}", best));
    EXPECT_THAT(*driver.item("SolvedTime").text, testing::EndsWith("Your best on Easy!"));

    // A copy of the text, to compare with a fresh reading two seconds later.
    const std::string shown = *driver.item("Time/Text").text;
    driver.wait(2);
    EXPECT_EQ(driver.item("Time/Text").text, shown) << "the clock stops at the end";
}

// The third card is tapped 0.1 seconds after two cards that differ, while their check is still
// pending. It must neither disturb that check nor be lost: the count stays at 12, and drops to 10
// once its partner is tapped.
TEST_F(MatchItTest, AThirdQuickCardWaitsForTheNextOneWhileTheFirstTwoAreChecked) {
    const auto board = cards();
    const Card& first = board[0];
    // Returns a copy of the first card that fits. Six pairs on the board guarantee that a third
    // pair exists beside the two already chosen.
    const auto pick = [&](auto wanted) { return *std::ranges::find_if(board, wanted); };
    const Card second = pick([&](const Card& each) { return each.pair != first.pair; });
    const Card third =
        pick([&](const Card& each) { return each.pair != first.pair && each.pair != second.pair; });
    // Both cards of a pair share the same index, so their positions tell them apart.
    const Card partner =
        pick([&](const Card& each) { return each.pair == third.pair && each.centre != third.centre; });
    driver.tap(first.centre);
    driver.tap(second.centre);
    driver.wait(0.1);
    driver.tap(third.centre);
    driver.wait(1.2);
    EXPECT_EQ(cards().size(), 12u) << "the first two did not match";
    driver.tap(partner.centre);
    driver.wait(1.8);
    EXPECT_EQ(cards().size(), 10u) << "the third card paired with the next one";
    EXPECT_EQ(driver.item("Pairs/Text").text, "5");
}

// No best is stored beforehand, so the first completion has to be written however long it took.
// The 1000 seconds pass after the first tap, and the stored time must include them.
TEST_F(MatchItTest, AFirstCompletionCountsEvenAfterAThousandSeconds) {
    const auto board = cards();
    driver.tap(board[0].centre);
    driver.wait(1000);
    driver.tap(board[0].centre);
    clearBoard();
    EXPECT_GT(prefs().getFloat(MemoryGame::kBestKeys[0]), 1000);
}

TEST_F(MatchItTest, ASlowerCompletionKeepsTheBest) {
    // Six turns of 1.2 seconds take more than 7 seconds, so this game cannot beat 2.5.
    prefs().setFloat(MemoryGame::kBestKeys[0], 2.5f);
    clearBoard();
    EXPECT_EQ(prefs().getFloat(MemoryGame::kBestKeys[0]), 2.5f);
    EXPECT_EQ(driver.item("Best/Text").text, "2.5");
    EXPECT_THAT(*driver.item("SolvedTime").text, testing::EndsWith(" s."));
}

TEST_F(MatchItTest, PauseStopsTheClockAndAHarderLevelDealsMoreCards) {
    const auto board = cards();
    driver.tap(board[0].centre);
    driver.wait(1);
    driver.click("Pause");
    const std::string shown = *driver.item("Time/Text").text;
    driver.wait(2);
    EXPECT_EQ(driver.item("Time/Text").text, shown);
    driver.click("Resume");
    driver.wait(0.5);
    EXPECT_NE(driver.item("Time/Text").text, shown);
    driver.click("Help");
    const std::string reading = *driver.item("Time/Text").text;
    driver.wait(2);
    driver.click("Got it");
    EXPECT_EQ(driver.item("Time/Text").text, reading) << "the help stops the clock as well";
    driver.click("Resume");

    driver.click("New game");
    driver.click("Expert  5 × 6");
    driver.wait(1.5);
    EXPECT_EQ(cards().size(), 30u);
    EXPECT_TRUE(driver.shows("BEST · EXPERT"));
    // Tall, wide and large screens in turn, each given two frames to lay out before it is
    // measured.
    for (const Vec2 size : {Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.frames(2);
        for (const auto& item : driver.screen())
            EXPECT_FALSE(item.overflows) << item.path << " at " << size.x;
        EXPECT_FALSE(driver.item("Grid/Cell/Tile").rect.overlaps(driver.item("Best").rect));
    }
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST(MatchItGrid, AFillerAddsItsCellsOverTimeInRowsFromTheTop) {
    Driver driver;
    driver.engine().scenes.define("GridFixture", [](Scene& scene) {
        Node& area = kit::themedCanvas(scene).addChild("Area", Anchors::centered({300, 200}));
        area.add<Grid>(
            Grid::Settings{.x = 3, .y = 2, .effectTime = 0.6f, .square = false, .spacing = Vec2{10}},
            [](Node& cell) { cell.add<Image>(kWhite); });
    });
    driver.open("GridFixture");
    const auto cells = [&] {
        std::vector<Rect> found;
        for (const auto& item : driver.screen()) {
            if (item.path.ends_with("Area/Cell")) found.push_back(item.rect);
        }
        return found;
    };
    // The cells are spread over 0.6 seconds: after 0.25 some are still to come, after 0.75 all six
    // are there.
    driver.wait(0.25);
    EXPECT_LT(cells().size(), 6u) << "the cells come one after another";
    driver.wait(0.5);
    const auto all = cells();
    ASSERT_EQ(all.size(), 6u);
    const Vec2 size = all[0].size();
    // Two gaps of 10 leave 280 of the width for three columns, and one gap leaves 190 of the
    // height for two rows. A cell is thus about 93.3 by 95, a ratio near 0.98.
    EXPECT_NEAR(size.x / size.y, (280.0f / 3) / 95, 0.02f);
    for (std::size_t index = 1; index < all.size(); ++index) {
        EXPECT_NEAR(all[index].size().x, size.x, 1) << index;
        EXPECT_NEAR(all[index].size().y, size.y, 1) << index;
    }
    EXPECT_LT(all[0].min.x, all[1].min.x);
    EXPECT_LT(all[1].min.x, all[2].min.x);
    EXPECT_NEAR(all[3].min.x, all[0].min.x, 1) << "the fourth cell starts the second row";
    // Row distance is one cell height plus the gap of 10, so it must exceed the height alone.
    EXPECT_GT(std::abs(all[3].min.y - all[0].min.y), size.y) << "rows lie apart by a cell and a gap";
}

}  // namespace
}  // namespace qh::matchit
