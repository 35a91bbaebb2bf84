/*
 * Feeds damaged copies of real data to the level and translation readers. A damaged level line may
 * be refused, but a level that is accepted must have links and answer nodes within range, so that
 * its other methods can be called on it.
 */
#include <gtest/gtest.h>

#include "games/connect/rules/level.h"
#include "games/connect/rules/translations.h"
#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace qh::connect {
namespace {

TEST(ConnectMutations, DamagedLevelLinesAreRefusedOrUsable) {
    const auto file = readFile(sharedFolder() / "assets/datas/datas.txt").value();
    const auto lines = splitLines(file);
    // Line index 39 is read below.
    ASSERT_GT(lines.size(), 40u);
    // Swallows the log messages that refused lines cause, until the listener is reset at the end.
    log::listen([](log::Level, const std::string&) {});
    for (const std::size_t which : {std::size_t(0), std::size_t(39)}) {
        for (const auto& line : mutation::variants(lines[which], unsigned(which), 300)) {
            const auto level = parseLevel(line);
            if (!level) continue;
            const int count = int(level->nodes.size());
            for (const Link& link : level->links) {
                // These two comparisons bound both ends as long as low is not above high.
                EXPECT_TRUE(link.low >= 1 && link.high <= count) << line;
            }
            for (const int node : level->answer) {
                // Fatal, so a node out of range never reaches the two calls below.
                ASSERT_TRUE(node >= 1 && node <= count) << line;
                level->position(node);
                level->hintLabel(node);
            }
            level->bounds();
        }
    }
    // Half the text may end in the middle of a level, and the indexes lie before the start, on the
    // first line and far past the end.
    for (const int index : {-1, 0, 1 << 30}) readLevel(file.substr(0, file.size() / 2), index);
    log::listen({});
}

TEST(ConnectMutations, DamagedTranslationsStillGiveTexts) {
    const auto good = readFile(sharedFolder() / "assets/datas/languages/French.txt").value();
    for (const auto& text : mutation::variants(good, 7, 200)) {
        // Looks for a backslash followed by the letter n, not for a real line break.
        for (const auto& [key, value] : readTranslations(text))
            EXPECT_EQ(value.find("\\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace qh::connect
