#pragma once

#include "core/first_launch_tutorial.h"
#include "games/puzzles/slide_puzzle/sliding_puzzle.h"
#include "platform/scene/scene.h"

namespace qh::slide_puzzle {

inline constexpr const char* kSceneName = "SlidePuzzle";

/// The first-launch help overlay.
class SlidingPuzzleTutorial : public FirstLaunchTutorial {
public:
    SlidingPuzzleTutorial() : FirstLaunchTutorial("Slidingfirstlaunch") {}

    void CloseSlidingtutorial() { close(); }
    void OpenSlidingtutorial() { open(); }
};

void buildSlidePuzzle(Scene& scene, const SlidingPuzzle::Settings& settings = {});

}  // namespace qh::slide_puzzle
