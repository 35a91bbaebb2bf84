/*
 * Feeds damaged copies of a shipped puzzle and of the section list to their parsers and checks
 * that what is still accepted can be used. A refused puzzle is skipped, an accepted one has its
 * words and clues looked up from every open cell, and a section that survives must have an id.
 */
#include <gtest/gtest.h>

#include "games/words/crossword/rules/crossword_file.h"
#include "games/words/crossword/rules/sections.h"
#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qh::crossword {
namespace {

std::string asset(std::string_view name) {
    return readFile(sharedFolder() / "assets" / name).value();
}

TEST(CrosswordMutations, DamagedPuzzlesAndSectionListsAreRefusedOrSound) {
    log::listen([](log::Level, const std::string&) {});
    for (const auto& text : mutation::variants(asset("Crosswords/quick_01.txt"), 1, 300)) {
        const auto puzzle = ParseCrosswordFile(text, "quick", 0);
        if (!puzzle) continue;
        // Every word through an open cell stays on open cells of the grid.
        for (int row = 0; row < int(puzzle->cells.size()); ++row) {
            for (int column = 0; column < int(puzzle->cells[row].size()); ++column) {
                if (puzzle->cells[row][column].isBlock) continue;
                for (const auto way : {Direction::Across, Direction::Down}) {
                    for (const Pos pos : puzzle->wordAt({row, column}, way)) {
                        // Fatal, because at() on the next line needs a position inside the grid.
                        ASSERT_TRUE(puzzle->contains(pos)) << text;
                        EXPECT_FALSE(puzzle->at(pos).isBlock) << text;
                    }
                    // The result is not needed; the lookup itself has to get through on damaged
                    // clue data.
                    puzzle->clueAt({row, column}, way);
                }
            }
        }
    }
    for (const auto& text : mutation::variants(asset(kSectionsFile), 2, 300)) {
        for (const auto& section : parseSections(text)) EXPECT_FALSE(section.uniqueId.empty()) << text;
    }
    log::listen({});
}

}  // namespace
}  // namespace qh::crossword
