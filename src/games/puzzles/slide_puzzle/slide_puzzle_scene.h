#pragma once

#include "games/puzzles/slide_puzzle/sliding_puzzle.h"
#include "platform/scene/scene.h"

namespace qh::slide_puzzle {

inline constexpr const char* kSceneName = "SlidePuzzle";

/// The first-launch help overlay.
class SlidingPuzzleTutorial : public Component {
public:
    Handle<Node> Slidingtutorial;

    void CloseSlidingtutorial();
    void OpenSlidingtutorial();

protected:
    void onStart() override;
};

void buildSlidePuzzle(Scene& scene, const SlidingPuzzle::Settings& settings = {});

}  // namespace qh::slide_puzzle
