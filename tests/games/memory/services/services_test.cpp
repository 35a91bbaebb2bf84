/*
 * Checks the services that the memory games share: score, coins, sound and small utilities. A
 * fixture scene creates them, and they live on when another scene opens, so the tests read them
 * through their instances and compare what they hold with the stored preferences. Subscribers
 * collect the events, to show that one is sent only for a real change.
 */
#include <gmock/gmock.h>

#include "core/stored_keys.h"
#include "driver/driver.h"
#include "games/memory/services/app_info.h"
#include "games/memory/services/tolvo.h"

namespace qh::Tolvo {
namespace {

class ServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // Every purse made by this scene starts with 40 coins. The second scene is empty, so that
        // the services can be seen to outlive the first.
        driver.engine().scenes.define("Fixture", [](Scene& scene) { addServices(scene, 40); });
        driver.engine().scenes.define("Other", [](Scene&) {});
    }

    Driver driver;
};

TEST_F(ServicesTest, TheBestMovesOnlyWhenAScorePassesItAndIsStoredAtOnce) {
    driver.open("Fixture");
    ScoreManager& score = *ScoreManager::Instance();
    std::vector<int> bests;
    ScoreManager::HighscoreUpdated.subscribe(score, [&](int best) { bests.push_back(best); });
    EXPECT_EQ(score.HighScore(), 0);
    score.AddScore(1);
    EXPECT_TRUE(score.HasNewHighScore());
    EXPECT_EQ(prefs().getInt(ScoreManager::kHighScoreKey), 1);

    // The best is raised behind the manager's back. After the reset, 5 points only equal it, and
    // the sixth passes it, so the events are 1 and 6 with no 5 between them.
    prefs().setInt(ScoreManager::kHighScoreKey, 5);
    score.Reset();
    score.AddScore(5);
    EXPECT_FALSE(score.HasNewHighScore());
    score.AddScore(1);
    EXPECT_TRUE(score.HasNewHighScore());
    EXPECT_EQ(prefs().getInt(ScoreManager::kHighScoreKey), 6);
    EXPECT_THAT(bests, testing::ElementsAre(1, 6));
}

TEST_F(ServicesTest, ServicesOutliveTheirSceneAndLaterCopiesGo) {
    driver.open("Fixture");
    ScoreManager* first = ScoreManager::Instance();
    first->AddScore(3);
    driver.open("Other");
    // The second opening builds the services again; the first manager stays, with its 3 points,
    // and the new copy is removed.
    driver.open("Fixture");
    EXPECT_EQ(ScoreManager::Instance(), first);
    EXPECT_EQ(first->Score(), 3);
    int managers = 0;
    for (const auto& item : scenes().active().root().children())
        managers += item->get<ScoreManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(ServicesTest, APurseStartsAtTheInitialCoinsAndStoresEveryChange) {
    driver.open("Fixture");
    CoinManager& purse = *CoinManager::Instance();
    EXPECT_EQ(purse.Coins(), 40);
    // The initial coins are not written until the first change: 40 less 15 stores 25. Adding 5
    // makes 30, which a reset leaves alone.
    EXPECT_FALSE(prefs().has(CoinManager::kCoinsKey));
    purse.RemoveCoins(15);
    EXPECT_EQ(prefs().getInt(CoinManager::kCoinsKey), 25);
    purse.AddCoins(5);
    purse.Reset();
    EXPECT_EQ(purse.Coins(), 30);

    // Clearing the scores empties the store under a purse that lives on.
    prefs().removeAll();
    // With the key gone the purse falls back to its initial 40, so taking 10 stores 30 and not 20.
    EXPECT_EQ(purse.Coins(), 40);
    purse.RemoveCoins(10);
    EXPECT_EQ(prefs().getInt(CoinManager::kCoinsKey), 30);
}

TEST_F(ServicesTest, OverlappingPlaysOfOneClipStopAtTheLimitUntilTheFirstOnesFade) {
    driver.open("Fixture");
    SoundManager& sound = *SoundManager::Instance();
    driver.takeEffects();
    // One play more than the limit of 7: the eighth is dropped and not queued.
    for (int play = 0; play < 8; ++play) sound.PlaySound(sound.correct);
    driver.frames();
    EXPECT_EQ(driver.takeEffects().sounds.size(), 7u);
    EXPECT_EQ(sound.correct.simultaneousPlayCount, 7);
    // A play stops counting after 70 percent of the clip's length; the 0.05 seconds are a margin.
    driver.wait(sound.correct.clip.length * 0.7 + 0.05);
    EXPECT_EQ(sound.correct.simultaneousPlayCount, 0);
}

TEST_F(ServicesTest, MuteTogglesBothKeysAndMusicOnlyItsOwn) {
    prefs().setInt(key::kMuted, 1);
    driver.open("Fixture");
    SoundManager& sound = *SoundManager::Instance();
    EXPECT_TRUE(sound.IsMuted());
    std::vector<bool> muted;
    SoundManager::MuteStatusChanged.subscribe(sound, [&](bool each) { muted.push_back(each); });
    sound.ToggleMute();
    EXPECT_EQ(prefs().getInt(key::kMuted), 0);
    EXPECT_EQ(prefs().getInt(SoundManager::MUTE_PREF_KEY), 0);
    sound.ToggleMusic();
    EXPECT_TRUE(sound.IsMusicOff());
    EXPECT_EQ(prefs().getInt(key::kMuted), 0);
    // With music switched off, the request must leave the player stopped.
    sound.PlayMusic(sound.levelComplete);
    EXPECT_EQ(sound.musicState, SoundManager::PlayingState::Stopped);
    // One event from the mute switch, and none from the music switch.
    EXPECT_THAT(muted, testing::ElementsAre(false));
}

TEST_F(ServicesTest, LinksThatAreNotSetLeadNowhereAndTextsAreEscaped) {
    driver.open("Fixture");
    // A space becomes %20 and not a plus, and a real plus is escaped, so the two cannot be
    // confused; the dot stays as it is.
    EXPECT_EQ(UtilitiesP42::EscapeURL("Quill harbor [1.0] a+b"), "Quill%20harbor%20%5B1.0%5D%20a%2Bb");
    EXPECT_FALSE(UtilitiesP42::facebookLink());
    EXPECT_FALSE(UtilitiesP42::rateLink()) << "a desktop has no store";
    UtilitiesP42::OpenTwitterPage();
    UtilitiesP42::ContactUs();
    EXPECT_THAT(driver.takeEffects().links, testing::IsEmpty());

    const auto indices = UtilitiesP42::GenerateShuffleIndices(6);
    EXPECT_THAT(indices, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    const DateTime moment(2026, 3, 4, 5, 6, 7);
    UtilitiesP42::StoreTime("Moment", moment);
    EXPECT_EQ(UtilitiesP42::GetTime("Moment", {}), moment);
    // A missing key returns the fallback passed in.
    EXPECT_EQ(UtilitiesP42::GetTime("Missing", moment), moment);
}

}  // namespace
}  // namespace qh::Tolvo
