/*
 * Runs the crossword scene against a series of damaged save texts and checks that it still opens,
 * runs and takes a click. Each text overwrites kSaveFile before the scene opens, so the game
 * starts from that text. At the end one of the texts is loaded again to check the counts that the
 * controller reports.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "games/words/crossword/crossword_controller.h"
#include "mutation/mutation.h"
#include "platform/base/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::crossword {
namespace {

TEST(CrosswordSaveMutations, ADamagedSaveOpensTheGame) {
    Driver driver;
    prefs().setInt("VuzidoredoraConsent", 1);
    prefs().setInt("isSignupDone", 1);
    log::printFrom(log::Level::Error);
    const std::string good =
        R"({"savedCrosswords":[{"key":"quick_1","showIncorrect":true,"timer":12.5,"completed":false,)"
        R"("sectionUniqueId":"quick","levelIndex":1,"setCharacters":"0,0,q,2,1,w,0,1,e"}],)"
        R"("savedCompletedCount":[{"key":"quick","count":3},{"key":"grand","count":2}],)"
        R"("savedCompletedTimes":[{"key":"grand_0","time":61}],"savedActiveCrosswordKey":"quick_1"})";
    auto texts = mutation::variants(good, 43, 25);
    texts.push_back(R"({"savedActiveCrosswordKey":7})");
    texts.push_back(
        R"({"savedCompletedCount":[{"key":"quick","count":-5},{"key":"grand","count":2147483647}]})");
    texts.push_back(R"({"savedCrosswords":[{"key":"x","sectionUniqueId":"quick","levelIndex":-1}]})");
    for (const auto& text : texts) {
        dataFolder().write(kSaveFile, text);
        EXPECT_NO_THROW({
            driver.open("Crossword");
            driver.frames(3);
            driver.click("Puzzles");
            driver.frames(3);
        }) << text;
        ASSERT_EQ(driver.engine().scenes.activeName(), "Crossword") << text;
        // Leaving for the start menu lets the next pass open the crossword scene afresh, with its
        // own text already written.
        driver.open("CS_StartMenu");
        driver.frames(1);
    }
    // Second from the end is the text with counts of -5 and 2147483647, so a new text must be
    // added before it. The counts come back held between 0 and 12: quick gives 0 and grand gives
    // 12.
    dataFolder().write(kSaveFile, texts[texts.size() - 2]);
    driver.open("Crossword");
    driver.frames(3);
    const auto& game = *scenes().active().findComponent<CrosswordController>();
    EXPECT_EQ(game.GetNumCompletedLevels("quick"), 0);
    EXPECT_EQ(game.GetNumCompletedLevels("grand"), 12);
    log::printFrom(log::Level::Info);
}

}  // namespace
}  // namespace qh::crossword
