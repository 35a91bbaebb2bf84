/*
 * Pins down how one line of level data becomes a Level, which lines are refused, and how hints are
 * labelled. Small hand-written lines go through parseLevel, while readLevel picks a line out of a
 * longer text and logs an error when it can't deliver one.
 */
#include "games/connect/rules/level.h"

#include <gmock/gmock.h>

#include "platform/base/log.h"

namespace qh::connect {
namespace {

using testing::ElementsAre;

TEST(ConnectLevel, ReadsNodesByPlaceAndLinksInChainsAndEitherOrder) {
    // A node's number is its place in the list, so the entry that calls itself 9 is node 2. A link
    // starting with 0 takes over the start of the chain, which makes [0,2] the link 1-2, and
    // "3","2" is stored with the lower node first.
    const auto level = parseLevel(R"([[["a",0,0],[9,200,0],["c","200",100.5],["d",-20,100]],)"
                                  R"([[1,3],["",4],[0,2],["3","2"]],[4,1,"3",2,1]])");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->position(2), Vec2(200, 0));
    EXPECT_EQ(level->bounds(), (Rect{{-20, 0}, {200, 100.5}}));
    EXPECT_THAT(level->links, ElementsAre(Link{1, 3}, Link{1, 4}, Link{1, 2}, Link{2, 3}));
    EXPECT_THAT(level->answer, ElementsAre(4, 1, 3, 2, 1));
}

TEST(ConnectLevel, RefusesMalformedLines) {
    // The intact line parses, so the refusals of its variants below come from what was changed in
    // them.
    ASSERT_TRUE(parseLevel("[[[1,0,0],[2,9,9]],[[1,2]],[1,2]]"));
    // Here [0,2] is refused because it is the first link and has no earlier start to take over.
    for (const char* line : {
             "",
             "[[[1,0,0],[2,9,9]],[[1,2]],[1,2]",
             "[[[1,0,0],[2,9,9]],[[1,2]]]",
             R"([[[1,0,0],[2,9,9]],[[1,2]],{"a":1,"b":2}])",
             "[[[1,0,0],[2,9]],[[1,2]],[1,2]]",
             "[[[1,0,0],[2,9,null]],[[1,2]],[1,2]]",
             "[[[1,0,0],[2,9,1e300]],[[1,2]],[1,2]]",
             "[[[1,0,0],[2,9,9]],[],[1,2]]",
             "[[[1,0,0],[2,9,9]],[[1,3]],[1,2]]",
             "[[[1,0,0],[2,9,9]],[[2,2]],[1,2]]",
             "[[[1,0,0],[2,9,9]],[[0,2]],[1,2]]",
             R"([[[1,0,0],[2,9,9]],[[1,"x"]],[1,2]])",
             "[[[1,0,0],[2,9,9]],[[1,2]],[1,0]]",
             "[[[1,0,0],[2,9,9]],[[1,2]],[1]]",
         })
        EXPECT_FALSE(parseLevel(line)) << line;
}

TEST(ConnectLevel, LogsAMissingOrMalformedLineAndStillReadsTheOthers) {
    constexpr std::string_view kFile = "oops\r\n[[[1,0,0],[2,9,9]],[[1,2]],[1,2]]\r\n";
    int errors = 0;
    log::listen([&](log::Level level, const std::string&) { errors += level == log::Level::Error; });
    EXPECT_TRUE(readLevel(kFile, 1));
    // Index 0 is the malformed line, while -1 and 2 lie outside the two lines. Each logs one
    // error, and the good line logs none.
    for (const int index : {-1, 0, 2}) EXPECT_FALSE(readLevel(kFile, index)) << index;
    // The listener refers to the local counter, so it must go before the test returns.
    log::listen({});
    EXPECT_EQ(errors, 3);
}

TEST(ConnectLevel, HintsNumberEveryStepButTheLast) {
    // Node 2 is visited at steps 2 and 5, hence "2,5", and node 5 only at the sixth and last step,
    // hence no label.
    const Level level{.answer = {1, 2, 3, 4, 2, 5}};
    EXPECT_EQ(level.hintLabel(1), "1");
    EXPECT_EQ(level.hintLabel(2), "2,5");
    EXPECT_EQ(level.hintLabel(5), "");
}

}  // namespace
}  // namespace qh::connect
