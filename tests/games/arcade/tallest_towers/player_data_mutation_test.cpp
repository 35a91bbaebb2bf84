/*
 * Feeds damaged and extreme saved records to PlayerData's decoder and plays three games on each
 * one it accepts. A record may be refused, but an accepted one must lead to challenges with
 * positive targets and a level that does not go down.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/arcade/tallest_towers/rules/challenges.h"
#include "mutation/mutation.h"

namespace qh::towers {
namespace {

TEST(PlayerDataMutations, DamagedProgressIsRefusedOrPlaysOn) {
    PlayerData good{.highestPosition = 42, .totalScore = 7, .soundVolume = 0.5f};
    good.setCurrentLevelIndex(3);
    good.setCurrentChallengeIndex(2);
    std::vector<std::string> records = mutation::variants(good.encode(), 23, 300);
    // The index fields are set directly here, past the setters used above, so each extreme value
    // reaches the encoder unchanged.
    for (const int extreme : mutation::extremeInts()) {
        PlayerData data = good;
        data.currentLevelIndex = extreme;
        records.push_back(data.encode());
        data = good;
        data.currentChallengeIndex = extreme;
        records.push_back(data.encode());
    }
    // Both indices at the largest int together, where counting one further would overflow.
    const PlayerData most{.currentLevelIndex = std::numeric_limits<int>::max(),
                          .currentChallengeIndex = std::numeric_limits<int>::max()};
    records.push_back(most.encode());
    for (const auto& bytes : records) {
        const auto data = PlayerData::decode(bytes);
        // Refusing a record is a valid outcome, so it ends the check for that one.
        if (!data) continue;
        TowerProgress progress;
        progress.currentLevelIndex = data->currentLevelIndex;
        progress.currentChallengeIndex = data->currentChallengeIndex;
        progress.initialize();
        for (int game = 0; game < 3; ++game) {
            progress.gameStarted();
            // Each block counts as placed and as perfect, so both kinds of challenge advance.
            for (int block = 0; block < 40; ++block) {
                progress.blockPlaced();
                progress.perfectBlockPlaced();
            }
            progress.gameOver();
        }
        for (auto& challenge : progress.getCurrentLevel().getChallenges()) {
            EXPECT_GT(challenge.targetValue(), 0) << data->currentLevelIndex;
        }
        // A level index that wrapped to a negative number on its way up would fail here.
        EXPECT_GE(progress.currentLevelIndex, data->currentLevelIndex);
    }
}

}  // namespace
}  // namespace qh::towers
