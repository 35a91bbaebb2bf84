#include <gmock/gmock.h>

#include "../../../support/killed_copy.h"

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "games/arcade/tallest_towers/level_manager_towers.h"
#include "games/arcade/tallest_towers/rules/challenges.h"
#include "platform/base/files.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/text.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::towers {
namespace {

class TowersTest : public testing::Test {
protected:
    TowersTest() {
        // The home screen, where the game leads, asks for consent only once.
        driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
        enter();
    }

    void enter() {
        driver.open(scene_name::kTallestTowers);
        driver.wait(0.2);
    }

    GameManagerTower& game() { return *GameManagerTower::Instance(); }

    /// Where a block is drawn, in window pixels (every block has the same name, so the driver's paths
    /// cannot tell them apart).
    static Rect onScreen(const Node& block) {
        const Camera& camera = *scenes().active().find("Main Camera")->get<Camera>();
        return (camera.toPixels() * block.toScene()).bounds(block.rect());
    }

    /// Starts the next visit on the given challenge of the first level, with that best score.
    void enterAt(int challenge, int best = 6) {
        driver.open(scene_name::kHome);
        PlayerData saved;
        saved.highestPosition = best;
        saved.setCurrentChallengeIndex(challenge);
        driver.engine().dataFolder.write("playerInfo.db", saved.encode());
        enter();
    }

    /// Waits until the sliding block's left edge is within `tolerance` of the block below's, then taps.
    void dropOnTarget(float offset = 0, float tolerance = 0.05f) {
        for (int i = 0; i < 2000; ++i) {
            const float gap = game().activeBlock->position.x - (game().oldBlock->position.x + offset);
            if (std::abs(gap) <= tolerance) break;
            driver.frames();
        }
        driver.tap({270, 700});
    }

    /// A full block cannot miss the tower, so this cuts one down first and then drops the next one just
    /// past the left edge of the block below.
    void miss() {
        dropOnTarget(0.9f);
        dropOnTarget(-game().oldBlockProperties->getWidth() - 0.3f, 0.15f);
    }

    Driver driver;
};

TEST_F(TowersTest, PerfectDropsStackAndAMissEndsTheGameAndSavesTheBest) {
    EXPECT_TRUE(driver.shows("PLACE 10 BLOCKS TOTAL (0/10)"));
    for (int i = 0; i < 4; ++i) dropOnTarget();
    EXPECT_EQ(game().totalScore, 4);
    EXPECT_EQ(game().totalPerfectScore, 4);
    EXPECT_FLOAT_EQ(game().oldBlockProperties->getWidth(), game().oldBlockProperties->originalSize.x);
    EXPECT_EQ(driver.item("counterText").text, "4");

    // A drop well off to the side is cut, and the piece falls away and fades.
    dropOnTarget(0.6f);
    EXPECT_EQ(game().totalScore, 5);
    EXPECT_EQ(game().totalPerfectScore, 4);
    ASSERT_TRUE(game().brokenBlock);
    const Handle<Node> piece = game().brokenBlock;
    const float startY = piece->position.y;
    EXPECT_NEAR(game().oldBlockProperties->getWidth(), game().blockBasePrefab->size().x - 0.6f, 0.06f);
    driver.wait(1);
    EXPECT_LT(piece->position.y, startY - 1.5f);
    EXPECT_FALSE(driver.find(piece->path()));

    // Then a drop that misses the block below entirely.
    miss();
    EXPECT_TRUE(GameManagerTower::isGameOver);
    EXPECT_TRUE(driver.shows("GAME OVER"));
    EXPECT_EQ(driver.item("Score").text, "6");
    EXPECT_EQ(driver.item("Best").text, "6");
    EXPECT_TRUE(driver.find("NewBest"));
    EXPECT_EQ(driver.engine().prefs.getInt("BestScoreTallestTower"), 6);

    // The panel's buttons wait a moment, so that a quick tap meant for the block is not a new game.
    driver.tap({270, 700});
    driver.tap(driver.item("Play").rect.center());
    EXPECT_TRUE(driver.shows("GAME OVER"));
    driver.wait(0.5);
    driver.click("Play again");
    EXPECT_FALSE(driver.find("NewBest"));
    EXPECT_EQ(game().totalScore, 0);
    EXPECT_TRUE(scenes().active().findAllWithTag("Block").size() == 1);
}

TEST_F(TowersTest, TheCameraClimbsWithTheTowerAndComesBackDownAfterAGame) {
    Node& camera = *scenes().active().find("Main Camera");
    const float start = camera.position.y;
    for (int i = 0; i < 14; ++i) dropOnTarget();
    driver.wait(3);
    EXPECT_GT(camera.position.y, start + 3);
    EXPECT_LT(camera.position.y, game().activeBlock->position.y);
    miss();
    driver.wait(8);
    EXPECT_FLOAT_EQ(camera.position.y, start);
}

TEST_F(TowersTest, ProgressSurvivesLeavingTheSceneAndABrokenFileIsSetAside) {
    for (int i = 0; i < 5; ++i) dropOnTarget();
    miss();
    driver.wait(0.5);
    driver.click("Play again");
    for (int i = 0; i < 3; ++i) dropOnTarget();
    EXPECT_FALSE(driver.shows("CHALLENGE COMPLETED"));
    dropOnTarget();
    // The first challenge, ten blocks in all, is done at the fourth block of the second game.
    EXPECT_TRUE(driver.shows("CHALLENGE COMPLETED"));
    driver.click("pauseButton");
    driver.click("Home");
    enter();
    EXPECT_EQ(game().bestScore, 6);
    EXPECT_TRUE(driver.shows("PLACE 5 PERFECT BLOCKS TOTAL (0/5)"));

    driver.open(scene_name::kHome);
    driver.engine().dataFolder.write("playerInfo.db", "not a record");
    enter();
    EXPECT_EQ(game().bestScore, 0);
    EXPECT_TRUE(driver.engine().dataFolder.exists("playerInfo.db.damaged"));
}

// What a kill leaves is the data folder as it is: a copy of it, opened by another app, is the restart. A best
// score, a challenge done and the sound switch from the middle of a game are in it, sent to the background
// or not.
TEST_F(TowersTest, AKilledAppKeepsWhatTheGameReachedAMomentBefore) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "killed in the background" : "killed in play");
        enterAt(0, 0);
        for (int i = 0; i < 11; ++i) dropOnTarget();
        driver.click("soundOffButton");
        driver.wait(0.1);
        if (background) driver.background();
        ASSERT_FALSE(GameManagerTower::isGameOver);
        const TemporaryFolder copy;
        copyAsAKillLeavesIt(dataFolder().path(), copy.path());
        // The game's single instances belong to one app at a time.
        driver.open(scene_name::kHome);
        {
            Driver restarted({.dataFolder = copy.path()});
            restarted.frames();
            audio().listenerVolume = 1;
            restarted.open(scene_name::kTallestTowers);
            restarted.wait(0.2);
            EXPECT_EQ(GameManagerTower::Instance()->bestScore, 11);
            EXPECT_EQ(restarted.engine().prefs.getInt("BestScoreTallestTower"), 11);
            EXPECT_TRUE(restarted.shows("PLACE 5 PERFECT BLOCKS TOTAL (0/5)"));
            EXPECT_EQ(audio().listenerVolume, 0);
        }
        driver.engine();
    }
}

TEST_F(TowersTest, PauseHoldsTheBlockAndTheBackKeyIsNotHandled) {
    dropOnTarget();
    driver.click("pauseButton");
    const float heldAt = game().activeBlock->position.x;
    driver.wait(0.5);
    EXPECT_EQ(game().activeBlock->position.x, heldAt);
    driver.key(Key::Escape);
    driver.wait(0.3);
    EXPECT_TRUE(driver.find("Resume")) << "the key does not close the pause screen";
    EXPECT_EQ(game().activeBlock->position.x, heldAt);
    driver.click("Resume");
    driver.wait(0.3);
    EXPECT_NE(game().activeBlock->position.x, heldAt);
    driver.key(Key::Escape);
    driver.wait(0.3);
    EXPECT_EQ(scenes().activeName(), scene_name::kTallestTowers) << "the key does not leave the game";
    EXPECT_EQ(game().totalScore, 1) << "neither the pause nor the key drops a block";
    // The on-screen button stays the way out.
    driver.click("Home");
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(TowersTest, APerfectDropSparklesOnTheBlockAtAnyHeight) {
    for (int i = 0; i < 14; ++i) {
        dropOnTarget();
        const Node& placed = *game().oldBlock;
        const Node* effect = scenes().active().find("PerfectFx(Clone)");
        ASSERT_TRUE(effect) << "drop " << i;
        const auto sparks = effect->get<Particles>()->positions();
        ASSERT_FALSE(sparks.empty()) << "drop " << i;
        const Vec2 centre{placed.position.x + game().oldBlockProperties->getWidth() / 2, placed.position.y};
        float farthest = 0;
        for (const Vec2 spark : sparks) farthest = std::max(farthest, glm::distance(spark, centre));
        ASSERT_LT(farthest, 0.6f) << "drop " << i << " sparkles away from its block";
        driver.wait(1.1);
    }
}

TEST_F(TowersTest, TheScoreNeverHidesTheSlidingBlockOrTheTopOfTheTower) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
        driver.resize(size);
        enter();
        for (int i = 0; i < 16; ++i) {
            dropOnTarget();
            for (int frame = 0; frame < 90; ++frame) {
                driver.frames();
                const Rect score = driver.item("counterText").rect;
                ASSERT_FALSE(score.overlaps(onScreen(*game().activeBlock)))
                    << "the score covers the sliding block at " << size.x << "x" << size.y << ", block " << i;
                ASSERT_FALSE(score.overlaps(onScreen(*game().oldBlock)))
                    << "the score covers the tower at " << size.x << "x" << size.y << ", block " << i;
            }
        }
    }
}

TEST_F(TowersTest, TheBestScoreLineMarksTheTopOfTheBestTower) {
    for (int i = 0; i < 6; ++i) dropOnTarget();
    miss();
    ASSERT_EQ(game().bestScore, 7);
    const Rect line = driver.item("Highest Point/Renderer/Piece1").rect;
    EXPECT_NEAR(line.min.y, onScreen(*game().oldBlock).min.y, 2) << "the line is not on the seventh block";
}

TEST_F(TowersTest, TheBestScoreMarkerKeepsOffTheScoreTheHeadingAndTheSlidingBlock) {
    // With the best far above, the line comes down the screen through the score and the heading as the
    // tower climbs to it, and the sliding block then passes the tag's height. The block that reaches the best
    // hangs from the line, which a tablet's window shows with the tag clear of every text.
    const auto inPixels = [](const Node& node, const Rect& rect) {
        const Camera& camera = *scenes().active().find("Main Camera")->get<Camera>();
        return (camera.toPixels() * node.toScene()).bounds(rect);
    };
    const auto inkInPixels = [](const char* name) {
        Node* node = scenes().active().find("Canvas/" + std::string(name));
        if (!node || !node->activeInScene()) return Rect{};
        Text& text = *node->get<Text>();
        return (Canvas::toPixels() * node->toScene()).bounds(text.inkRect());
    };
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}, Vec2{768, 1024}, Vec2{360, 800}}) {
        driver.resize(size);
        enterAt(0, 14);
        int linesThroughText = 0;
        int tagsOnTheBlock = 0;
        int linesSeen = 0;
        for (int block = 0; block < 16; ++block) {
            for (int frame = 0; frame < 40; ++frame) {
                driver.frames();
                const Node& marker = *scenes().active().find("Highest Point");
                // The line, drawn whole or in pieces.
                const Node& drawn = *marker.find("Renderer");
                std::vector<const Node*> pieces{&drawn};
                pieces.insert(pieces.end(), drawn.children().begin(), drawn.children().end());
                for (const Node* piece : pieces) {
                    if (!piece->activeInScene() || !piece->get<Image>()) continue;
                    const Rect line = inPixels(*piece, piece->rect());
                    linesSeen += line.overlaps(Rect{{0, 0}, size});
                    for (const char* text : {"counterText", "Heading/levelText", "Heading/challengeText"}) {
                        linesThroughText += line.overlaps(inkInPixels(text));
                    }
                }
                const Node& tag = *marker.find("Tag");
                if (tag.get<Image>()->enabled() && game().activeBlock) {
                    tagsOnTheBlock += inPixels(tag, tag.rect()).overlaps(onScreen(*game().activeBlock));
                }
            }
            dropOnTarget();
        }
        EXPECT_GT(linesSeen, 100);
        EXPECT_EQ(linesThroughText, 0)
            << "frames with the line through a text at " << size.x << "x" << size.y;
        EXPECT_EQ(tagsOnTheBlock, 0) << "frames with the tag on the block at " << size.x << "x" << size.y;
    }
}

TEST_F(TowersTest, TheBestScoreTagKeepsOffTheNotice) {
    // The fourth challenge, five blocks in one game, is done at the fifth block. The tag passes through
    // every height of the screen as the tower climbs, so the two must not share a column.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
        driver.resize(size);
        enterAt(3);
        for (int i = 0; i < 5; ++i) dropOnTarget();
        ASSERT_TRUE(driver.shows("CHALLENGE COMPLETED"));
        const ScreenItem notice = driver.item("notificationText");
        const Rect tag = driver.item("Highest Point/Tag").rect;
        EXPECT_TRUE(notice.rect.max.x <= tag.min.x || notice.rect.min.x >= tag.max.x)
            << "the tag can cover the notice at " << size.x << "x" << size.y;
        EXPECT_FALSE(notice.overflows);
    }
}

TEST_F(TowersTest, AChallengeCompletedByAGameOverIsAnnouncedBesideThePanel) {
    // The third challenge of the first level: three games of four blocks, done at the third game over.
    driver.open(scene_name::kHome);
    PlayerData saved;
    saved.setCurrentChallengeIndex(2);
    driver.engine().dataFolder.write("playerInfo.db", saved.encode());
    enter();
    ASSERT_TRUE(driver.shows("PLAY 3 GAMES BY PLACING 4 BLOCKS (0/3)"));
    for (int game = 0; game < 3; ++game) {
        for (int i = 0; i < 4; ++i) dropOnTarget();
        miss();
        ASSERT_TRUE(driver.shows("GAME OVER"));
        if (game < 2) {
            EXPECT_FALSE(driver.shows("CHALLENGE COMPLETED"));
            driver.wait(0.5);
            driver.click("Play again");
        }
    }
    EXPECT_TRUE(driver.shows("CHALLENGE COMPLETED"));
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.wait(0.4);
        EXPECT_FALSE(driver.item("notificationText").rect.overlaps(driver.item("gameOverPanel/Card").rect))
            << "the notice covers the panel at " << size.x;
    }
    driver.wait(3);
    EXPECT_FALSE(driver.shows("CHALLENGE COMPLETED"));
}

TEST_F(TowersTest, TheTowerStandsOnTheBottomOfEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.frames(2);
        const Rect base = driver.item("Base/Renderer").rect;
        const auto footing = driver.find("Base/Footing");
        const float bottom = footing ? std::max(base.max.y, footing->rect.max.y) : base.max.y;
        EXPECT_GE(bottom, size.y) << "the base floats above the bottom at " << size.x << "x" << size.y;
    }
}

TEST_F(TowersTest, TheSoundSwitchIsKeptInTheProgressFile) {
    dropOnTarget();
    driver.click("soundOffButton");
    EXPECT_EQ(audio().listenerVolume, 0);
    miss();
    driver.open(scene_name::kHome);
    // Another game's switch turns the sound back on; entering the towers restores their own.
    audio().listenerVolume = 1;
    enter();
    EXPECT_EQ(audio().listenerVolume, 0);
    EXPECT_TRUE(driver.find("soundOnButton"));
    driver.click("soundOnButton");
    EXPECT_EQ(audio().listenerVolume, 1);
}

}  // namespace
}  // namespace qh::towers
