/*
 * Supplies the raw material for the levels: frames, which say where lines may run, and finished
 * pictures. Silhouettes and pictures are read from strings of grid digits, while lattices and
 * rosettes are computed from a few numbers. The points of a frame must map onto each other when
 * mirrored left to right or turned by its folds, because the search looks up the ends of such
 * images among these points.
 */
#include "frames.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/strings.h"

namespace qh::connect {
namespace {

constexpr float kRadius = kBoardSide / 2;

// Drawings are written on a grid of nine by nine: "48" is column 4, row 8, the middle of the top edge.
std::vector<Vec2> gridPoints(std::string_view text) {
    std::vector<Vec2> points;
    // Trimming matters after a split at commas, which leaves a space in front of the next stroke.
    // Digits count from the centre: "62" gives 2 and -2 steps, a quarter of the board to the right
    // and a quarter down.
    for (const std::string_view digits : split(trim(text), ' '))
        points.push_back(Vec2(digits[0] - '4', digits[1] - '4') * (kBoardSide / 8));
    return points;
}

std::vector<Vec2> withMirrorImage(std::vector<Vec2> points) {
    // Running backwards makes the copies continue the path: 40 60 48 becomes 40 60 48 20, up the
    // right side and down the left. Points on the middle line are not doubled.
    for (std::size_t i = points.size(); i-- > 0;)
        if (points[i].x != 0) points.emplace_back(-points[i].x, points[i].y);
    return points;
}

std::vector<Segment> joined(const std::vector<Vec2>& points) {
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
    return segments;
}

Picture picture(std::string name, std::string_view strokes) {
    std::vector<Segment> segments;
    // Commas lift the pen, but the picture as a whole must still allow one stroke. Points that
    // strokes share become one node in Figure.
    for (const std::string_view stroke : split(strokes, ','))
        for (const Segment& segment : joined(gridPoints(stroke))) segments.push_back(segment);
    return {std::move(name), Figure(std::move(segments))};
}

/// From the right half of an outline, bottom to top, and the right half of the points inside it.
Frame silhouette(std::string name, std::string_view outline, std::string_view inside) {
    Frame frame{
        .family = std::move(name), .points = withMirrorImage(gridPoints(outline)), .longestLink = 260};
    // The ring has to be joined before the inner points are added, or it would run through them
    // too. The fir has 6 points and 5 mirrored ones, which makes a ring of 11 lines that every
    // figure on it contains.
    frame.outline = joined(frame.points);
    frame.outline.push_back({frame.points.back(), frame.points.front()});
    for (const Vec2 point : withMirrorImage(gridPoints(inside))) frame.points.push_back(point);
    return frame;
}

Frame squareLattice(int columns, int rows, int folds, bool crossings) {
    // The longer side fills the board, so it needs at least two points. Links of up to 1.5 steps
    // allow the diagonal of a cell, 1.41, but not two cells in a row.
    const float step = kBoardSide / static_cast<float>(std::max(columns, rows) - 1);
    Frame frame{.family = "squares", .folds = folds, .longestLink = step * 1.5f, .crossings = crossings};
    // Counting in half steps centres even and odd numbers alike: 3 columns give -2, 0, 2 and 4
    // give -3, -1, 1, 3.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            frame.points.push_back(Vec2(2 * column - columns + 1, 2 * row - rows + 1) * step / 2.0f);
    return frame;
}

/// The dark squares of a chequerboard.
Frame diamondLattice(int side, int parity, int folds) {
    // The side must be odd to have a middle: 5 runs from -2 to 2. Parity 0 then keeps 13 points
    // with the centre, parity 1 the other 12.
    const float step = kBoardSide / static_cast<float>(side - 1);
    Frame frame{.family = "diamonds", .folds = folds, .longestLink = step * 2.1f};
    for (int y = -side / 2; y <= side / 2; ++y)
        for (int x = -side / 2; x <= side / 2; ++x)
            if (std::abs(x + y) % 2 == parity) frame.points.push_back(Vec2(x, y) * step);
    return frame;
}

/// Equilateral triangles within a circle, with their rows level (0 degrees) or upright (30).
Frame triangleLattice(float stepsInRadius, float degrees, int folds) {
    // The circle cuts the lattice to whole rings: a radius of 1 step keeps 7 points, 1.733 keeps
    // 13 and 2 keeps 19. The value 1.733 is just above the square root of 3, the distance of the
    // second ring in steps.
    const float step = kRadius / stepsInRadius;
    Frame frame{.family = "triangles", .folds = folds, .longestLink = step * 1.1f};
    for (float i = -3; i <= 3; ++i) {
        for (float j = -3; j <= 3; ++j) {
            const Vec2 point = (directionOf(degrees) * i + directionOf(degrees + 60) * j) * step;
            if (glm::length(point) < kRadius + 1) frame.points.push_back(point);
        }
    }
    return frame;
}

/// Rings of points around a centre: the tips, a ring between them, and a ring below the tips.
Frame rosette(int tips, float betweenRadius, float innerRadius) {
    Frame frame{.family = "rosette " + std::to_string(tips),
                .points = {Vec2(0)},
                .folds = tips,
                .longestLink = 390,
                .crossings = true};
    const float turn = 360 / static_cast<float>(tips);
    for (int tip = 0; tip < tips; ++tip) {
        // One tip points straight up, so that left and right match for any number of tips.
        const float degrees = 90 + turn * static_cast<float>(tip);
        frame.points.push_back(directionOf(degrees) * kRadius);
        frame.points.push_back(directionOf(degrees + turn / 2) * betweenRadius);
        frame.points.push_back(directionOf(degrees) * innerRadius);
    }
    return frame;
}

std::vector<Frame> silhouettes() {
    return {
        silhouette("house", "40 60 80 82 84 66 48", "42 62 44 64 46 51 53 55 71 73"),
        silhouette("heart", "40 62 84 86 78 58 46", "42 44 64 66 53 55 75"),
        silhouette("crown", "40 60 80 82 84 87 65 48", "42 62 44 53 51 71 63 45 73"),
        silhouette("cat", "40 61 83 85 88 66 46", "42 44 64 53 63 55 43"),
        silhouette("fox", "40 62 84 86 88 66 46", "42 44 64 53 55 75"),
        silhouette("gem", "40 63 86 68 48", "46 66 43 44 55 57"),
        silhouette("fir", "50 52 82 55 75 48", "42 44 45 43 46"),
        silhouette("rocket", "41 61 80 82 64 66 48", "43 45 44 46 52 53 55"),
        silhouette("butterfly", "42 60 80 82 64 86 88 68 46", "44 62 66 71 77 53 55"),
        silhouette("shield", "40 61 83 85 87 67 48", "42 44 46 63 65 54 52 56 74 76"),
        silhouette("bell", "40 51 81 73 75 67 48", "43 45 46 53 55 62 42 54"),
        silhouette("castle", "40 60 80 82 85 78 65 47", "42 62 44 53 45 51 71 73"),
        silhouette("arrow", "40 60 62 64 84 66 48", "42 44 46 51 53 55"),
        silhouette("mushroom", "50 53 83 85 67 48", "43 45 65 46 56 54 74"),
        silhouette("goblet", "40 70 52 74 86 88 68 48", "46 66 44 55 57 42 77"),
        silhouette("hourglass", "40 60 80 62 54 66 88 68 48", "42 46 44 51 57"),
        silhouette("balloon", "50 52 74 86 68 48", "44 46 55 42 66 57"),
        silhouette("tulip", "40 61 83 85 87 66 48", "42 44 46 53 63 64 55"),
        silhouette("tent", "40 60 80 72 64 56 48", "42 52 44 51"),
        silhouette("turtle", "41 60 81 73 75 87 66 48", "43 45 54 52 46 62"),
        silhouette("vase", "40 60 82 84 56 78 48", "42 44 62 64 53 51 73 46"),
    };
}

}  // namespace

// The order counts: the frames share one random sequence, so adding, removing or moving one can
// change the levels that a seed yields.
std::vector<Frame> allFrames() {
    std::vector<Frame> frames = silhouettes();
    for (const int folds : {1, 2}) {
        for (const auto& [columns, rows] : {std::pair{2, 3}, {3, 3}, {3, 4}, {4, 4}, {3, 5}})
            for (const bool crossings : {false, true})
                frames.push_back(squareLattice(columns, rows, folds, crossings));
        for (const int parity : {0, 1}) frames.push_back(diamondLattice(5, parity, folds));
    }
    // Quarter turns need as many rows as columns.
    for (const int folds : {2, 4}) {
        frames.push_back(squareLattice(5, 5, folds, false));
        for (const int parity : {0, 1}) frames.push_back(diamondLattice(7, parity, folds));
    }
    // The triangle lattice repeats every 60 degrees, so its folds must divide 6.
    for (const int folds : {1, 2, 3})
        for (const float stepsInRadius : {1.0f, 1.733f, 2.0f})
            for (const float degrees : {0.0f, 30.0f})
                frames.push_back(triangleLattice(stepsInRadius, degrees, folds));
    for (int tips = 3; tips <= 8; ++tips) {
        for (const float between : {76.4f, 100.0f, 115.5f, 141.4f, 153.0f, 173.2f, kRadius}) {
            if (tips % 2 == 1 && between > 120) continue;  // Such a star would stand on its head.
            for (const float inner : {76.0f, 100.0f, 124.0f}) frames.push_back(rosette(tips, between, inner));
        }
    }
    return frames;
}

// Each picture must be playable, or the run stops, and its name serves as its family. In the fish,
// the second stroke gives 57 and 51 a third line, so these two are the odd nodes where a stroke
// can start.
std::vector<Picture> allPictures() {
    return {
        picture("triangle", "01 81 48 01"),
        picture("square", "11 71 77 17 11"),
        picture("kite", "15 40 75 48 15 75"),
        picture("star", "10 48 70 05 85 10"),
        picture("bow tie", "01 07 44 81 87 44 01"),
        picture("hut", "15 10 70 75 48 15 75"),
        picture("fish", "06 02 24 57 84 51 24 06, 57 51"),
        picture("house", "10 15 48 75 15 70 10 75 70"),
        picture("mountains", "01 25 41 67 81 41 01, 25 67"),
        picture("sailing boat", "42 02 20 60 82 42 44 84 48 14 44 48"),
        picture("paper boat", "04 21 41 61 84 63 47 23 04, 23 41 63"),
        picture("pine", "30 32 02 35 15 48 75 55 82 52 50 30, 32 52"),
        picture("sweet", "06 02 24 36 56 64 82 86 64 52 32 24 06, 36 52"),
        picture("windmill", "44 48 88 44 84 80 44 40 00 44 04 08 44"),
        picture("cube", "00 50 55 05 00, 05 38 88 55, 88 83 50, 05 50"),
        picture("teapot", "21 61 73 65 25 23 21, 25 47 65, 23 05 25, 73 86 65"),
        picture("umbrella", "20 40 44 25 04 17 48 77 84 65 44, 25 48 65 25"),
        picture("lighthouse", "20 60 53 56 48 36 33 20, 33 53 36 56, 56 88 85 56, 36 08 05 36"),
        picture("angelfish", "06 02 24 46 66 84 62 42 24 06, 46 38 66, 42 30 62, 66 62, 46 54 42, 66 54 62"),
        picture("barn", "00 30 50 80 84 67 48 27 04 00, 30 33 53 50, 04 33 45 53 84, 04 45 84, 27 45 67 27"),
    };
}

}  // namespace qh::connect
