/*
 * Checks the shipped level data as a whole. Before each test the fixture reads the data file line
 * by line into a list of levels, and the tests then walk that list. One replays the stored answers
 * through Stroke, while the others compare link counts, odd nodes, shapes and distances. Level
 * numbers count from 1, whereas the list and readLevel count from 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/connect/rules/stroke.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace qh::connect {
namespace {

class ConnectLevelFile : public testing::Test {
protected:
    void SetUp() override {
        // An unreadable file becomes an empty text, so the line count below reports it.
        const std::string file = readFile(sharedFolder() / "assets/datas/datas.txt").value_or("");
        // A fatal failure in SetUp skips the test body, so the tests may index the list and call
        // front() and back() freely.
        ASSERT_EQ(std::ssize(splitLines(file)), totalLevel);
        for (int index = 0; index < totalLevel; ++index) {
            const auto level = readLevel(file, index);
            ASSERT_TRUE(level) << "level " << index + 1;
            levels.push_back(*level);
        }
    }

    template <class Check>
    void forEachLevel(Check check, int firstNumber = 1) const {
        for (int number = firstNumber; number <= totalLevel; ++number) {
            SCOPED_TRACE("level " + std::to_string(number));
            check(levels[static_cast<std::size_t>(number - 1)]);
        }
    }

    std::vector<Level> levels;
};

/// The lines of a level, whatever the numbers of its nodes and the place of the whole.
std::set<std::set<std::pair<float, float>>> drawingOf(const Level& level, bool mirrored = false) {
    // Offsets from the centre make two levels equal when one is merely the other moved elsewhere.
    const Vec2 center = level.bounds().center();
    const auto place = [&](int node) {
        const Vec2 offset = level.position(node) - center;
        return std::pair(mirrored ? -offset.x : offset.x, offset.y);
    };
    std::set<std::set<std::pair<float, float>>> lines;
    // The inner set forgets a link's direction and the outer one the order of the links.
    // Coordinates are compared exactly, without a tolerance.
    for (const Link link : level.links) lines.insert({place(link.low), place(link.high)});
    return lines;
}

TEST_F(ConnectLevelFile, EveryAnswerWinsByDrawingEachLinkOnce) {
    forEachLevel([](const Level& level) {
        Stroke stroke(level);
        for (const int node : level.answer) stroke.touch(node);
        EXPECT_TRUE(stroke.won());
        // A path over n links visits n + 1 nodes, so a won level with this length repeats no link.
        EXPECT_EQ(level.answer.size(), level.links.size() + 1);
        for (const Link link : level.links) EXPECT_EQ(stroke.state(link), LinkState::Drawn);
        EXPECT_EQ(std::set(level.answer.begin(), level.answer.end()).size(), level.nodes.size());
    });
}

TEST_F(ConnectLevelFile, LevelsGrowFromThreeLinksToThirtyFiveOrMore) {
    EXPECT_EQ(levels.front().links.size(), 3u);
    EXPECT_GE(levels.back().links.size(), 35u);
    // Neighbours with equally many links still count as sorted.
    EXPECT_TRUE(std::ranges::is_sorted(levels, {}, [](const Level& level) { return level.links.size(); }));
}

TEST_F(ConnectLevelFile, LaterLevelsHaveExactlyTwoStarts) {
    const auto hasTwoOddNodes = [](const Level& level) {
        std::set<int> odd;
        // A node stays in the set while it has been met an odd number of times. Links 1-2, 2-3,
        // 1-3 and 3-4 leave 3 and 4, the only nodes where a path drawing each link once can start
        // or end.
        for (const Link link : level.links)
            for (const int node : {link.low, link.high})
                if (!odd.erase(node)) odd.insert(node);
        EXPECT_EQ(odd.size(), 2u);
    };
    forEachLevel(hasTwoOddNodes, 49);
}

TEST_F(ConnectLevelFile, NoDrawingComesTwiceAndNearlyAllAreSymmetric) {
    std::set<decltype(drawingOf({}))> seen;
    int symmetric = 0;
    forEachLevel([&](const Level& level) {
        // The second member is false when an equal drawing is already in the set.
        EXPECT_TRUE(seen.insert(drawingOf(level)).second);
        symmetric += drawingOf(level) == drawingOf(level, /*mirrored=*/true);
    });
    EXPECT_GE(symmetric, 240);
}

TEST_F(ConnectLevelFile, LevelsFitTheBoardWithRoomForAFinger) {
    forEachLevel([](const Level& level) {
        const Vec2 size = level.bounds().size();
        EXPECT_LE(std::max(size.x, size.y), kBoardSide);

        for (int node = 1; node <= std::ssize(level.nodes); ++node) {
            const Vec2 here = level.position(node);
            for (int other = 1; other < node; ++other)
                EXPECT_GE(glm::distance(here, level.position(other)), kNodeSpacing) << node << ", " << other;
            for (const auto [low, high] : level.links) {
                // A link's own ends lie at distance 0 from it and would fail the clearance check.
                if (low == node || high == node) continue;
                const Vec2 from = level.position(low);
                const Vec2 along = level.position(high) - from;
                // Projects the node onto the link, with clamp01 keeping the point between its
                // ends. For a node at (5,3) and a link from (0,0) to (10,0) the factor is 50 /
                // 100, the nearest point (5,0) and the distance 3.
                const Vec2 nearest =
                    from + along * clamp01(glm::dot(here - from, along) / glm::dot(along, along));
                EXPECT_GE(glm::distance(here, nearest), kLinkClearance)
                    << node << " to " << low << "-" << high;
            }
        }
    });
}

}  // namespace
}  // namespace qh::connect
