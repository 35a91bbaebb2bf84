/*
 * Checks how a grid size and a list of pictures become a shuffled set of pairs, what is reported
 * when they don't fit, and when a time counts as a new best.
 */
#include <gmock/gmock.h>

#include <map>

#include "games/memory/matchit/rules/deal.h"

namespace qh::matchit {
namespace {

TEST(Deal, EveryPairIsDealtTwiceFromDistinctPictures) {
    Random random(3);
    // 5 by 6 cells hold 15 pairs, so one of the 16 pictures stays unused.
    const Deal made = deal(
        {5, 6, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"}}, random);
    EXPECT_THAT(made.errors, testing::IsEmpty());
    ASSERT_EQ(made.pictures.size(), 15u);
    EXPECT_EQ(std::set(made.pictures.begin(), made.pictures.end()).size(), 15u);
    std::map<int, int> copies;
    // Cards hold pair numbers, so each number must turn up exactly twice.
    for (const int pair : made.cards) ++copies[pair];
    EXPECT_EQ(copies.size(), 15u);
    EXPECT_TRUE(std::ranges::all_of(copies, [](const auto& each) { return each.second == 2; }));
}

TEST(Deal, AnOddGridLeavesACellAndTooFewPicturesDealNothing) {
    Random random(3);
    // Nine cells give four pairs and one empty cell. The error is reported, yet the cards are
    // still dealt.
    const Deal odd = deal({3, 3, {"a", "b", "c", "d"}}, random);
    EXPECT_THAT(odd.errors, testing::ElementsAre("Odd number of tiles"));
    EXPECT_EQ(odd.cards.size(), 8u);
    // Sixteen cells need eight pictures, and with only two no card is dealt.
    const Deal few = deal({4, 4, {"a", "b"}}, random);
    EXPECT_THAT(few.errors, testing::ElementsAre("Not enough images"));
    EXPECT_THAT(few.cards, testing::IsEmpty());
}

TEST(Deal, AFirstTimeIsAlwaysABestAndASlowerOneNever) {
    EXPECT_TRUE(isNewBest(std::nullopt, 1500));
    EXPECT_TRUE(isNewBest(20.0f, 19.9f));
    // An equal time is no new best; it has to be strictly lower.
    EXPECT_FALSE(isNewBest(20.0f, 20.0f));
}

}  // namespace
}  // namespace qh::matchit
