/*
 * Checks the game's rules as plain functions, with no scene or driver: rows, bricks, aiming,
 * speed-up and the catalogue. The random draws use fixed seeds, and tests that expect exact
 * extremes draw often enough for both ends to turn up.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/rows.h"

namespace qh::balls {
namespace {

TEST(Rows, GrowFromOneOrTwoObjectsToFiveInDistinctColumns) {
    Random random(7);
    for (const auto& [level, fewest, most] : {std::tuple{1, 1, 2}, {9, 1, 2}, {10, 2, 5}, {200, 2, 5}}) {
        std::set<std::size_t> counts;
        for (int i = 0; i < 400; ++i) {
            const auto row = planRow(level, random);
            std::set<float> columns;
            for (const auto& object : row) columns.insert(object.x);
            // Two objects in one column would leave the set smaller than the row.
            EXPECT_EQ(columns.size(), row.size());
            counts.insert(row.size());
        }
        // The set is ordered, so its first and last entries are the smallest and largest row seen.
        EXPECT_EQ(*counts.begin(), static_cast<std::size_t>(fewest)) << level;
        EXPECT_EQ(*counts.rbegin(), static_cast<std::size_t>(most)) << level;
    }
}

TEST(Rows, AreMostlyBricksWithSomeStarsAndExtraBalls) {
    Random random(3);
    std::map<Pickup, int> kinds;
    for (int i = 0; i < 20000; ++i) {
        for (const auto& object : planRow(12, random)) ++kinds[object.kind];
    }
    const double total = kinds[Pickup::Brick] + kinds[Pickup::Star] + kinds[Pickup::ExtraBall];
    EXPECT_NEAR(kinds[Pickup::ExtraBall] / total, 1.0 / 15, 0.01);
    // 14/375 is 1/25 of the 14/15 left once extra balls are taken out, about 0.037.
    EXPECT_NEAR(kinds[Pickup::Star] / total, 14.0 / 375, 0.01);
}

TEST(Bricks, TakeMoreHitsAsTheGameGoesOnAndColourByThem) {
    Random random(5);
    for (const auto& [level, fewest, most] : {std::tuple{1, 1, 2}, {10, 2, 4}, {100, 20, 49}}) {
        std::set<int> waves;
        for (int i = 0; i < 500; ++i) waves.insert(drawWave(level, random));
        EXPECT_EQ(*waves.begin(), fewest);
        EXPECT_EQ(*waves.rbegin(), most);
    }
    // The colour moves from yellow through red and magenta to blue, one step for every 30 hits,
    // and stays blue from 90 on.
    EXPECT_EQ(brickColor(0), (Color{1, 1, 0, 1}));
    EXPECT_EQ(brickColor(30), (Color{1, 0, 0, 1}));
    EXPECT_EQ(brickColor(60), (Color{1, 0, 1, 1}));
    EXPECT_EQ(brickColor(90), (Color{0, 0, 1, 1}));
    EXPECT_EQ(brickColor(120), (Color{0, 0, 1, 1}));
}

TEST(Aim, FollowsThePointerOrPullsBackAndIsNeverLevel) {
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, 0, 2), 90);
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, 1, -2), 45);
    // Below the launch line the pull goes the other way.
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, 1, -4), 135);
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, 5, -3), field::kFlattestAimDegrees);
    // Five to the left and 0.1 up is about 178.9 degrees, too flat, so the aim is held at the
    // limit mirrored to the left side.
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, -5, -2.9f), 180 - field::kFlattestAimDegrees);
    EXPECT_FLOAT_EQ(aimDegrees(0, -3, 0, -6), 90);
}

TEST(SpeedUp, IsOfferedLaterForBigVolleysAndStuckBallsMatchToATenth) {
    EXPECT_EQ(speedUpSeconds(9), 7);
    EXPECT_EQ(speedUpSeconds(12), 8);
    // Both values round to 1.0, while 1.06 below rounds to 1.1.
    EXPECT_TRUE(sameTenth(1.04f, 0.96f));
    EXPECT_FALSE(sameTenth(1.06f, 0.96f));
}

TEST(Catalogue, SellsEighteenSkinsAndListsTwelveAchievements) {
    EXPECT_EQ(skins().size(), 18u);
    EXPECT_EQ(findSkin("football")->price, 500);
    EXPECT_EQ(findSkin("aqua")->price, 200);
    EXPECT_EQ(findSkin("nothing"), nullptr);
    EXPECT_EQ(achievements().size(), 12u);
    EXPECT_EQ(findAchievementNamed("destroy 10000 bricks")->badge, "10000bricks");
}

}  // namespace
}  // namespace qh::balls
