/*
 * Parses damaged copies of one shipped board and checks that each is either refused or gives a
 * full square of tiles from which a consistent game state can be made.
 */
#include <gtest/gtest.h>

#include "games/words/scramble/rules/board_state.h"
#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qh::scramble {
namespace {

TEST(WordBoardMutations, DamagedBoardsAreRefusedOrWhole) {
    const auto good = readFile(sharedFolder() / "assets" / Utilities::boardFile("Animals_3")).value();
    // Were the intact file refused, the loop could pass without checking a single board.
    ASSERT_TRUE(parseWordBoard(good));
    log::listen([](log::Level, const std::string&) {});
    for (const auto& text : mutation::variants(good, 3)) {
        const auto board = parseWordBoard(text);
        if (!board) continue;
        EXPECT_GT(board->size, 0) << text;
        EXPECT_EQ(board->wordTiles.size(), std::size_t(board->size) * std::size_t(board->size)) << text;
        EXPECT_TRUE(CreateNewBoardState(*board).consistent()) << text;
    }
    log::listen({});
}

}  // namespace
}  // namespace qh::scramble
