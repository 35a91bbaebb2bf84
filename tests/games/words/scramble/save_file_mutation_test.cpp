/*
 * Reads damaged copies of a small save and checks that each one is either refused or yields only
 * consistent boards, and that what was read can be saved and read again.
 */
#include <gtest/gtest.h>

#include "games/words/scramble/save_file.h"
#include "mutation/mutation.h"
#include "platform/base/log.h"

namespace qh::scramble {
namespace {

TEST(ScrambleSaveMutations, DamagedSavesKeepOnlyPlayableBoards) {
    const std::string good =
        R"({"currentHints":5,"activeCategory":"Animals","activeLevelIndex":1,"ActiveDailyPuzzleIndex":2,)"
        R"("NextDailyPuzzleAt":"20260311150000","savedBoardStates":[)"
        R"({"wordBoardId":"Animals_1","wordBoardSize":2,"nextHintIndex":1,"words":["HARE"],)"
        R"("foundWords":[false],"tileStates":[2,0,0,2],"tileLetters":["H","A","R","E"],)"
        R"("hintLetters":["0,1"]}],"completedLevels":["Food_0","Animals_0"]})";
    log::listen([](log::Level, const std::string&) {});
    for (const auto& text : mutation::variants(good, 4)) {
        const auto read = readSave(text, DateTime(2026, 3, 10, 15, 0));
        if (!read) continue;
        for (const auto& [id, state] : read->SavedBoardStates) EXPECT_TRUE(state.consistent()) << text;
        // A value that slipped through the first reading must not produce a save that the second
        // one refuses.
        EXPECT_TRUE(readSave(saveText(*read), DateTime(2026, 3, 10, 15, 0))) << text;
    }
    log::listen({});
}

}  // namespace
}  // namespace qh::scramble
