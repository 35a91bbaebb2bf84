/*
 * Checks the tower rules directly, with no scene: how a dropped block snaps, is cut or misses, how
 * placed blocks and finished games move challenges and levels on, and how a player record comes
 * back from its encoded form. The progress test keeps one TowerProgress through all its games, so
 * each expectation builds on the counts that earlier games left and the order of the calls
 * matters.
 */
#include <gtest/gtest.h>

#include "games/arcade/tallest_towers/rules/challenges.h"
#include "games/arcade/tallest_towers/rules/drop.h"

namespace qh::towers {
namespace {

TEST(Drop, SnapsCutsOrMisses) {
    const Span below{0, 2};
    // An offset equal to the tolerance, 0.1, still counts as perfect, and then nothing is cut.
    EXPECT_TRUE(dropOnto(below, {0.1f, 2}, 0.1f).perfect);
    EXPECT_FALSE(dropOnto(below, {0.1f, 2}, 0.1f).cut);
    // The block spans 0.5 to 2.5 over 0 to 2: 1.5 of its 2 units stay (0.75), and the piece from 2
    // to 2.5 falls (0.25).
    const Drop right = dropOnto(below, {0.5f, 2}, 0.1f);
    EXPECT_FALSE(right.perfect);
    EXPECT_FLOAT_EQ(right.kept.left, 0.5f);
    EXPECT_FLOAT_EQ(right.kept.width, 1.5f);
    EXPECT_FLOAT_EQ(right.piece.left, 2);
    EXPECT_FLOAT_EQ(right.keptShare, 0.75f);
    EXPECT_FLOAT_EQ(right.pieceShare, 0.25f);
    const Drop left = dropOnto(below, {-0.5f, 2}, 0.1f);
    EXPECT_FLOAT_EQ(left.kept.left, 0);
    EXPECT_FLOAT_EQ(left.piece.left, -0.5f);
    EXPECT_FALSE(dropOnto(below, {2, 2}, 0.1f).missed) << "touching edges overlap";
    EXPECT_TRUE(dropOnto(below, {2.01f, 2}, 0.1f).missed);
}

TEST(Progress, LevelOneRunsThroughItsFiveChallengesToLevelTwo) {
    TowerProgress progress;
    progress.initialize();
    EXPECT_EQ(progress.getCurrentChallenge().getDisplayText(), "Place 10 blocks total (0/10)");
    // Plays one game and gathers what every call announces, since each returns only its own news.
    // The first `perfect` blocks are also reported as perfect, after being placed.
    const auto play = [&](int blocks, int perfect) {
        TowerProgress::Announcements told;
        progress.gameStarted();
        for (int i = 0; i < blocks; ++i) {
            const auto placed = progress.blockPlaced();
            told.challengeUp |= placed.challengeUp;
            told.levelUp |= placed.levelUp;
            if (i < perfect) {
                const auto shown = progress.perfectBlockPlaced();
                told.challengeUp |= shown.challengeUp;
                told.levelUp |= shown.levelUp;
            }
        }
        const auto over = progress.gameOver();
        told.challengeUp |= over.challengeUp;
        told.levelUp |= over.levelUp;
        return told;
    };
    // Six blocks fall short of 10; six more make 12, so this goal counts across games.
    EXPECT_FALSE(play(6, 0).challengeUp);
    EXPECT_TRUE(play(6, 0).challengeUp);
    EXPECT_EQ(progress.currentChallengeIndex, 1);
    EXPECT_TRUE(play(5, 5).challengeUp);
    for (int game = 0; game < 2; ++game) EXPECT_FALSE(play(4, 0).challengeUp);
    EXPECT_EQ(progress.getCurrentChallenge().getDisplayText(), "Play 3 games by placing 4 blocks (2/3)");
    EXPECT_TRUE(play(4, 0).challengeUp);
    EXPECT_FALSE(play(4, 0).challengeUp) << "a one-game goal of 5 needs 5 in one game";
    EXPECT_TRUE(play(5, 0).challengeUp);
    const auto last = play(3, 3);
    EXPECT_TRUE(last.challengeUp);
    EXPECT_TRUE(last.levelUp);
    EXPECT_EQ(progress.currentLevelIndex, 1);
    EXPECT_EQ(progress.getCurrentChallenge().getDisplayText(), "Place 20 blocks total (0/20)");
}

TEST(PlayerData, SurvivesASaveAndRefusesWhatIsNotARecord) {
    PlayerData data{.highestPosition = 42, .soundVolume = 0};
    data.setCurrentLevelIndex(1);
    data.setCurrentChallengeIndex(1);
    const auto back = PlayerData::decode(data.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->highestPosition, 42);
    EXPECT_EQ(back->currentLevelIndex, 1);
    EXPECT_EQ(back->currentChallengeIndex, 1);
    EXPECT_EQ(back->soundVolume, 0);
    // A valid record with one extra byte is refused too, so a good beginning is not enough.
    for (const std::string& bad :
         {std::string(), std::string("QHT1"), data.encode() + "x", std::string(24, '\xff')}) {
        EXPECT_FALSE(PlayerData::decode(bad));
    }
}

}  // namespace
}  // namespace qh::towers
