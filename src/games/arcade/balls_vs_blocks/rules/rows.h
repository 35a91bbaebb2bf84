#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/random.h"

namespace qh::balls {

enum class Pickup { Brick, Star, ExtraBall };

struct PlacedObject {
    float x;
    Pickup kind;
};

/// A new top row: one or two objects up to level 9, then two to five, each in a column of its own.
std::vector<PlacedObject> planRow(int level, Random& random);

/// The hits a new brick takes at this level.
int drawWave(int level, Random& random);

/// Yellow to red up to 30 hits, red to magenta up to 60, then magenta to blue.
Color brickColor(int wave);

/// How long after a shot the speed-up is offered: a second more for every ten balls.
float speedUpSeconds(int balls);

/// Heights that round to the same tenth, halves to even, count as one for the stuck-ball watch.
bool sameTenth(float a, float b);

/// The launch direction, in degrees, for a pointer at `pointer`: towards it when it is at or above the
/// launch line, and pulled back from it below. Never flatter than a few degrees above the horizontal.
float aimDegrees(float launcherX, float launcherY, float pointerX, float pointerY);

}  // namespace qh::balls
