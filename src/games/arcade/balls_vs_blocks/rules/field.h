#pragma once

#include <array>

// Places on the play field, in world units with y up.
namespace qh::balls::field {

/// While the pointer is above this, the launcher neither aims nor shoots.
inline constexpr float kAimTop = 5;
inline constexpr float kNewRowY = 5.4f;
inline constexpr float kTopRowY = 4.55f;
/// One row step down, and the spacing of the columns.
inline constexpr float kRowStep = 0.85f;
inline constexpr std::array<float, 7> kColumns{-2.55f, -1.7f, -0.85f, 0, 0.85f, 1.7f, 2.55f};
/// Balls rest and land on this line.
inline constexpr float kLaunchY = -3;
/// An object that steps down to this height leaves the field; a brick there ends the game.
inline constexpr float kLeaveY = -2.3f;
inline constexpr float kBallCountY = -2.4f;
/// Continuing after a game over clears every object below this.
inline constexpr float kContinueClearY = -0.5f;
/// Per physics step, while a row slides down.
inline constexpr float kSlideStep = 0.04f;

inline constexpr float kWallX = 3.05f;
inline constexpr float kCeilingY = 5.0f;
inline constexpr float kBallRadius = 0.13f;
inline constexpr float kBrickSize = 0.78f;

/// Pushed along the aim for one physics step, a ball leaves at this speed and keeps it.
inline constexpr float kShotForce = 1250;
inline constexpr float kBallMass = 2.5f;
inline constexpr float kBallSpeed = kShotForce * 0.02f / kBallMass;
/// A shot flatter than this would never come down again.
inline constexpr float kFlattestAimDegrees = 6;
/// Speed of the balls as they gather where the first one landed.
inline constexpr float kGatherSpeed = 35;
inline constexpr float kStuckSeconds = 5;
inline constexpr float kFiringInterval = 0.1f;

}  // namespace qh::balls::field
