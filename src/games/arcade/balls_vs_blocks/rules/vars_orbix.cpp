/*
 * Puts the shared state of a game back to the same starting values that the header gives its
 * fields.
 */
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"

namespace qh::balls {

void VarsOrbix::RestartAllVariables() {
    level = 1;
    numberOfBalls = 1;
    newBalls = 1;
    ballHitBottom = 0;
    startMovingTowardsMainBall = false;
    ballsReachedDistance = 0;
    firstBallHitBottomCollider = false;
    firstBallHitXPos = 0;
    newWaveOfBricks = false;
}

}  // namespace qh::balls
