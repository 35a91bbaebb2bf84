/*
 * Drives Stroke touch by touch over one small figure and checks what each touch returns and the
 * states of nodes and links afterwards. It also covers the ends of a stroke (won, a link drawn
 * twice, stopped) and the star limits of starsFor.
 */
#include "games/connect/rules/stroke.h"

#include <gtest/gtest.h>

#include "games/connect/rules/stars.h"

namespace qh::connect {
namespace {

/// A triangle 1, 2, 3 with a tail from 3 to 4.
Stroke strokeThrough(std::initializer_list<int> nodes) {
    // Nodes 3 and 4 have an odd number of links, so a winning path has to run from one to the
    // other.
    Stroke stroke({.nodes = std::vector<Vec2>(4),
                   .links = {{1, 2}, {2, 3}, {1, 3}, {3, 4}},
                   .answer = {3, 1, 2, 3, 4}});
    for (const int node : nodes) stroke.touch(node);
    return stroke;
}

TEST(ConnectStroke, ThePathGrowsFromItsEndAlongLinksOnly) {
    Stroke stroke = strokeThrough({});
    // The figure has four nodes, so 5 doesn't exist.
    EXPECT_EQ(stroke.touch(5), Touch::Ignored);
    EXPECT_EQ(stroke.touch(4), Touch::Started);
    // A lone first node counts as OnPath, and EndOfPath appears once a link is drawn.
    EXPECT_EQ(stroke.state(4), NodeState::OnPath);
    EXPECT_EQ(stroke.touch(4), Touch::Ignored);
    // No link joins 4 and 1, so the path keeps its end at 4.
    EXPECT_EQ(stroke.touch(1), Touch::NotJoined);
    EXPECT_EQ(stroke.currentNode(), 4);

    EXPECT_EQ(stroke.touch(3), Touch::Drawn);
    EXPECT_EQ(stroke.linksLeft(), 3);
    EXPECT_EQ(stroke.state(4), NodeState::OnPath);
    EXPECT_EQ(stroke.state(3), NodeState::EndOfPath);
    EXPECT_EQ(stroke.state(1), NodeState::Untouched);
    EXPECT_EQ(stroke.state(Link{3, 4}), LinkState::Drawn);
    EXPECT_EQ(stroke.state(Link{1, 3}), LinkState::NotDrawn);
}

TEST(ConnectStroke, AnySolutionWinsAndNothingSpoilsIt) {
    // This path begins at 4, unlike the stored answer, which begins at 3.
    Stroke stroke = strokeThrough({4, 3, 1, 2});
    EXPECT_EQ(stroke.touch(3), Touch::Won);
    // Without the win, this touch would go over 3-4 a second time.
    EXPECT_EQ(stroke.touch(4), Touch::Ignored);
    EXPECT_TRUE(stroke.won());
    EXPECT_FALSE(stroke.failed());
}

TEST(ConnectStroke, ALinkDrawnTwiceFailsTheLevel) {
    Stroke stroke = strokeThrough({3, 1, 2, 3});
    EXPECT_EQ(stroke.touch(2), Touch::DrawnTwice);
    EXPECT_EQ(stroke.state(Link{2, 3}), LinkState::DrawnTwice);
    EXPECT_EQ(stroke.touch(4), Touch::Ignored);
    EXPECT_TRUE(stroke.failed());
    EXPECT_FALSE(stroke.won());
}

TEST(ConnectStroke, NothingIsDrawnOrWonOnceTimeIsUp) {
    Stroke stroke = strokeThrough({3, 1, 2, 3});
    // Only link 3-4 is missing here, so the next touch would have won.
    stroke.stop();
    EXPECT_EQ(stroke.touch(4), Touch::Ignored);
    EXPECT_FALSE(stroke.won());
}

TEST(ConnectStars, FallWithTheSecondsUsedBeyondHalfTheLinks) {
    // The second argument is the time left of 120 seconds. With 12 links half is 6, so 11 seconds
    // used are 5 beyond it and still earn three stars; two last up to 15 beyond and one up to 35.
    // An odd 13th link changes none of these results.
    for (const auto& [used, stars] : {std::pair{11, 3}, {12, 2}, {21, 2}, {22, 1}, {41, 1}, {42, 0}})
        for (const int links : {12, 13}) EXPECT_EQ(starsFor(links, 120 - used), stars) << used;
}

}  // namespace
}  // namespace qh::connect
