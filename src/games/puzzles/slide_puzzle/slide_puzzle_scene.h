/*
 * Declares the sliding-puzzle screen's name, its builder and the component behind its help
 * overlay, whose two public methods give the help and close buttons something to call.
 */
#pragma once

#include "games/puzzles/slide_puzzle/sliding_puzzle.h"
#include "kit/first_launch_help.h"
#include "platform/scene/scene.h"

namespace qh::slide_puzzle {

inline constexpr const char* kSceneName = "SlidePuzzle";

/// The first-launch help overlay.
class SlidingPuzzleTutorial : public kit::FirstLaunchHelp {
public:
    SlidingPuzzleTutorial() : FirstLaunchHelp("Slidingfirstlaunch") {}

    void CloseSlidingtutorial() { close(); }
    void OpenSlidingtutorial() { open(); }
};

void buildSlidePuzzle(Scene& scene, const SlidingPuzzle::Settings& settings = {});

}  // namespace qh::slide_puzzle
