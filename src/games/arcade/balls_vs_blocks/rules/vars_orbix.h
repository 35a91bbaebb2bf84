#pragma once

namespace qh::balls {

/// The state of one game, shared by all its parts and kept for the life of the process: every way
/// out of a game resets it before the scene is loaded again.
struct VarsOrbix {
    static inline int level = 1;
    static inline int numberOfBalls = 1;
    static inline int newBalls = 1;
    static inline int ballHitBottom = 0;
    static inline bool startMovingTowardsMainBall = false;
    static inline int ballsReachedDistance = 0;
    static inline bool firstBallHitBottomCollider = false;
    static inline float firstBallHitXPos = 0;
    static inline bool newWaveOfBricks = false;

    static void RestartAllVariables();
};

}  // namespace qh::balls
