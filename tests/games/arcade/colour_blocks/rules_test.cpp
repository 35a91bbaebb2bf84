#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "games/arcade/colour_blocks/rules/colouring.h"

namespace qh::colour_blocks {
namespace {

TEST(Shapes, EachSizeClassIsEquallyLikelyAndFewerClassesLeaveOutTheLarger) {
    Random random(7);
    std::map<std::size_t, int> bySize;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const auto& shape =
            PentominoInfor::pentominoIndexList[static_cast<std::size_t>(randomShapeIndex(random, 5))];
        ++bySize[PentominoInfor::cellsOf(shape).size()];
    }
    ASSERT_EQ(bySize.size(), 5u);
    for (const auto& [size, count] : bySize) EXPECT_NEAR(count, kDraws / 5, kDraws / 25) << size;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(randomShapeIndex(random, 1), 18);
}

TEST(Shapes, EveryShapeTouchesTheTopRowAndTheLeftColumnOfItsTemplate) {
    for (const auto& entry : PentominoInfor::pentominoIndexList) {
        const auto cells = PentominoInfor::cellsOf(entry);
        EXPECT_TRUE(std::ranges::any_of(cells, [](Cell c) { return c.row == 0; }));
        EXPECT_TRUE(std::ranges::any_of(cells, [](Cell c) { return c.column == 0; }));
    }
    EXPECT_THAT(PentominoInfor::cellsOf(PentominoInfor::pentominoIndexList[1]),
                testing::ElementsAre(Cell{0, 1}, Cell{0, 2}, Cell{1, 0}, Cell{1, 1}, Cell{2, 1}));
}

TEST(Colouring, ColoursGrowWithTheScoreOnlyWhenAsked) {
    const ColouringSettings fixed;
    EXPECT_EQ(coloursInPlay(fixed, 500), 4);
    ColouringSettings growing{.increaseNumberOfColorBaseOnPlayerScore = true};
    const std::pair<int, int> table[] = {{0, 2}, {19, 2}, {20, 3}, {39, 3}, {40, 4}, {60, 5}, {900, 5}};
    for (const auto& [score, colours] : table) EXPECT_EQ(coloursInPlay(growing, score), colours) << score;
    growing.colorIncreasementStep = 0;
    EXPECT_EQ(coloursInPlay(growing, 900), 2);
}

int largestGroup(const std::vector<PieceUnit>& units) {
    Board board(5, 5);
    for (const PieceUnit& unit : units) board.set(unit.index, unit.color);
    int largest = 0;
    for (const PieceUnit& unit : units)
        largest = std::max(largest, static_cast<int>(board.groupAt(unit.index).size()));
    return largest;
}

TEST(Colouring, NoNewPieceHoldsAGroupThatWouldClearWhileAColourCanAvoidIt) {
    Random random(11);
    for (int colours : {3, 4, 5}) {
        for (int i = 0; i < 2000; ++i) {
            const auto& shape = PentominoInfor::pentominoIndexList[static_cast<std::size_t>(i % 29)];
            const auto units = colourShape(shape, colours, 3, random);
            ASSERT_LT(largestGroup(units), 3) << "shape " << i % 29 << " with " << colours << " colours";
            EXPECT_TRUE(std::ranges::none_of(units, [&](const PieceUnit& u) { return u.color > colours; }));
        }
    }
    // A square of two colours is a checkerboard or two dominoes.
    for (int i = 0; i < 200; ++i) {
        const auto square = colourShape(PentominoInfor::pentominoIndexList[23], 2, 3, random);
        EXPECT_EQ(std::ranges::count(square, 1, &PieceUnit::color), 2);
    }
}

TEST(Colouring, TheCornerShapeWithTwoColoursCanRunOutAndKeepsAGroupOfThree) {
    // Entry 11: (0,2), (1,2), (2,0), (2,1), (2,2). Top two of one colour, the bottom left two of the other:
    // the last unit joins a pair whichever it takes.
    const std::vector<PieceUnit> earlier{{{0, 2}, 1}, {{1, 2}, 1}, {{2, 0}, 2}, {{2, 1}, 2}};
    EXPECT_FALSE(colourAccepted(earlier, {2, 2}, 1, 3));
    EXPECT_FALSE(colourAccepted(earlier, {2, 2}, 2, 3));
    // The 101st check fails on colour 1, and the change after it is kept.
    EXPECT_EQ(settleColour(earlier, {2, 2}, 1, 2, 3), 2);
    EXPECT_EQ(settleColour(earlier, {2, 2}, 1, 3, 3), 3);
}

/// A board drawn as rows of digits, "." for a free cell.
Board boardOf(std::initializer_list<const char*> rows) {
    Board board(static_cast<int>(rows.size()), static_cast<int>(std::strlen(*rows.begin())));
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c]; ++c) {
            if (row[c] != '.') board.set({r, c}, row[c] - '0');
        }
        ++r;
    }
    return board;
}

TEST(Clearing, GroupsAreFoundThroughTheNewCellsOnly) {
    struct Case {
        const char* what;
        Board board;
        std::vector<Cell> changed;
        std::size_t cleared;
    };
    const Case cases[] = {
        {"three in a row", boardOf({"111.", "....", "2..2"}), {{0, 2}}, 3},
        {"two pairs joined by the new unit", boardOf({"111", "..1", "..1"}), {{0, 2}}, 5},
        {"two colours at once", boardOf({"1122", "1.22"}), {{0, 1}, {0, 2}}, 7},
        {"only a diagonal", boardOf({"11..", "..1.", "...."}), {{1, 2}}, 0},
        {"an untouched group", boardOf({"111.", "...2"}), {{1, 3}}, 0},
        {"a pair is not enough", boardOf({"11..", "...."}), {{0, 1}}, 0},
    };
    for (const Case& each : cases) {
        const auto cleared = each.board.groupsToClear(each.changed, 3);
        EXPECT_EQ(cleared.size(), each.cleared) << each.what;
        for (const Cell cell : cleared) EXPECT_EQ(std::ranges::count(cleared, cell), 1) << each.what;
    }
}

std::vector<PieceUnit> pieceOf(int entry) {
    std::vector<PieceUnit> units;
    for (const Cell cell :
         PentominoInfor::cellsOf(PentominoInfor::pentominoIndexList[static_cast<std::size_t>(entry)]))
        units.push_back({cell, 1});
    return units;
}

TEST(DeadEnd, EveryTurnOfEveryPieceIsTriedWhateverItsDrawnAngle) {
    // A free column of three: the bar of three fits only upright, a turn away from how it is drawn.
    const Board column = boardOf({"1.2", "2.1", "1.2"});
    const std::vector<std::vector<PieceUnit>> bar{pieceOf(20)};
    EXPECT_FALSE(column.fits(bar[0], {0, 1}, 0));
    EXPECT_TRUE(column.fits(bar[0], {0, 1}, 3));
    EXPECT_FALSE(column.isDeadEnd(bar));

    const std::vector<std::vector<PieceUnit>> square{pieceOf(23), pieceOf(0)};
    EXPECT_TRUE(column.isDeadEnd(square));
    EXPECT_TRUE(boardOf({"12", "21"}).isDeadEnd(std::vector<std::vector<PieceUnit>>{pieceOf(18)}));
    EXPECT_FALSE(boardOf({"12", "2."}).isDeadEnd(std::vector<std::vector<PieceUnit>>{pieceOf(18)}));
}

TEST(Dropping, TheFirstUnitWithAFreeNearestCellFixesTheAlignment) {
    const BoardGeometry geometry{{0, 0}, 2};
    const Board board = boardOf({"1...", "....", "...."});
    // A domino lying across cells (0, 0) and (0, 1), a little off their centres: the first unit's cell is
    // taken, so the second one anchors and the first gets no cell.
    const std::vector<Vec2> domino{{0.3f, -0.2f}, {2.3f, -0.2f}};
    const auto cells = dropCells(domino, board, geometry);
    EXPECT_FALSE(cells[0]);
    EXPECT_EQ(cells[1], (Cell{0, 1}));
    EXPECT_FALSE(placeable(cells));

    // One unit beyond the right edge leaves the piece unplaceable; moved back one cell it fits.
    const std::vector<Vec2> offEdge{{6.6f, -2.4f}, {8.6f, -2.4f}};
    EXPECT_FALSE(placeable(dropCells(offEdge, board, geometry)));
    const std::vector<Vec2> inside{{2.6f, -2.4f}, {4.6f, -2.4f}};
    EXPECT_THAT(dropCells(inside, board, geometry), testing::ElementsAre(Cell{1, 1}, Cell{1, 2}));
    // Far from every cell nothing is found.
    EXPECT_FALSE(dropCellOf({-5, 5}, std::nullopt, board, geometry).cell);
}

}  // namespace
}  // namespace qh::colour_blocks
