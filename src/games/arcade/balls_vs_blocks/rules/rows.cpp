/*
 * Holds the arithmetic of the game: what a new row contains, how strong and what colour a brick
 * is, and where a shot points. The functions keep no state; randomness comes in through the
 * caller's generator.
 */
#include "games/arcade/balls_vs_blocks/rules/rows.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "platform/base/numbers.h"

namespace qh::balls {

std::vector<PlacedObject> planRow(int level, Random& random) {
    const int count = level <= 9 ? random.range(1, 3) : random.range(2, 6);
    // Duplicates are dropped and drawn again, and the set sorts the row from left to right. A
    // count above the seven columns would never finish.
    std::set<int> columns;
    while (static_cast<int>(columns.size()) < count) columns.insert(random.below(field::kColumns.size()));
    std::vector<PlacedObject> row;
    for (const int column : columns) {
        const bool extraBall = random.below(15) == 1;
        const bool star = random.below(25) == 1;
        // An extra ball wins when both draws succeed.
        const Pickup kind = extraBall ? Pickup::ExtraBall : star ? Pickup::Star : Pickup::Brick;
        row.push_back({field::kColumns[static_cast<std::size_t>(column)], kind});
    }
    return row;
}

int drawWave(int level, Random& random) {
    if (level <= 9) return random.range(1, 3);
    return random.range(level / 5, level / 2);
}

Color brickColor(int wave) {
    const float w = static_cast<float>(wave);
    // Fades yellow to red to magenta to blue: 15 gives {1, 0.5, 0}, 45 gives {1, 0, 0.5}, 75 gives
    // {0.5, 0, 1}.
    if (wave <= 30) return {1, 1 - w / 30, 0, 1};
    if (wave <= 60) return {1, 0, (w - 30) / 30, 1};
    return {std::max(0.0f, 1 - (w - 60) / 30), 0, 1, 1};
}

float speedUpSeconds(int balls) {
    // Whole tens only: 25 balls give 2 + 7 = 9 seconds.
    return static_cast<float>(balls / 10 + 7);
}

bool sameTenth(float a, float b) {
    return roundToEven(static_cast<double>(a) * 10) == roundToEven(static_cast<double>(b) * 10);
}

float aimDegrees(float launcherX, float launcherY, float pointerX, float pointerY) {
    constexpr float kDegreesPerRadian = 57.29578f;
    float dx = pointerX - launcherX;
    float dy = pointerY - launcherY;
    // Below the launch line the aim is mirrored, like pulling a slingshot: from (0, -3), a pointer
    // at (1, -4) aims at 135 degrees.
    if (pointerY < field::kLaunchY) {
        dx = -dx;
        dy = -dy;
    }
    const float degrees = std::atan2(dy, dx) * kDegreesPerRadian;
    // Straight down, or anywhere below the flattest shot, turns to the nearer side.
    const float low = field::kFlattestAimDegrees;
    const float high = 180 - field::kFlattestAimDegrees;
    if (degrees >= low && degrees <= high) return degrees;
    return dx >= 0 ? low : high;
}

}  // namespace qh::balls
