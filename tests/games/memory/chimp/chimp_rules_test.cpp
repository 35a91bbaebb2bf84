/*
 * Tests the parts of the chimp game that need no screen: dealing numbers onto cells, rounding the
 * win percentage, and deciding from a list of network interfaces whether one leads out. Each is
 * called directly with made-up input.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/memory/chimp/marrowind_utils.h"
#include "games/memory/chimp/rules/chimp_rules.h"

namespace qh::chimp {
namespace {

TEST(ChimpRules, ALevelDealsEachNumberOnceOnDistinctCellsBesideTheTopLeft) {
    // The deal is random, so the rules are checked for fifty seeds.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        const auto dealt = dealLevel(17, random);
        ASSERT_EQ(dealt.size(), 17u);
        EXPECT_EQ(dealt.back().value, 17);
        // Sets drop duplicates, so a size of 17 proves that no value or cell occurs twice.
        std::set<int> values;
        std::set<int> cells;
        for (const Placed& each : dealt) {
            values.insert(each.value);
            cells.insert(each.cell);
            // Cell 0, the top left, must stay free.
            EXPECT_GE(each.cell, 1);
            EXPECT_LE(each.cell, kColumns * kRows - 1);
        }
        EXPECT_EQ(values.size(), 17u);
        EXPECT_EQ(cells.size(), 17u);
    }
}

TEST(ChimpRules, TheWinPercentageRoundsHalvesToEven) {
    struct Case {
        int wins;
        int attempts;
        int percent;
    };
    // 1 of 8 is 12.5 and goes down to the even 12, while 3 of 8 is 37.5 and goes up to the even
    // 38. No attempts at all give 0 instead of a division by zero.
    for (const Case c : {Case{0, 0, 0}, {0, 1, 0}, {1, 2, 50}, {1, 8, 12}, {3, 8, 38}, {2, 3, 67}}) {
        EXPECT_EQ(winPercentage(c.wins, c.attempts), c.percent) << c.wins << "/" << c.attempts;
    }
}

TEST(ChimpDevice, OnlyAnInterfaceThatIsUpWithAnAddressAndNotTheLoopbackLeadsOut) {
    using Interface = Marrowind::Utils::Interface;
    // Up and addressed, so only the loopback flag can rule it out. The next two each lack one
    // condition, and one good interface in a list is enough.
    const Interface loopback{.up = true, .loopback = true, .hasAddress = true};
    const Interface down{.up = false, .hasAddress = true};
    const Interface unaddressed{.up = true};
    const Interface wifi{.up = true, .hasAddress = true};
    EXPECT_FALSE(Marrowind::Utils::anyLeadsOut({}));
    EXPECT_FALSE(Marrowind::Utils::anyLeadsOut(std::vector{loopback, down, unaddressed}));
    EXPECT_TRUE(Marrowind::Utils::anyLeadsOut(std::vector{loopback, wifi}));
    EXPECT_EQ(Marrowind::Utils::GetOS(), "ANDROID");
}

}  // namespace
}  // namespace qh::chimp
