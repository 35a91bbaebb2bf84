#pragma once

#include "kit/first_launch_help.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace qh::colour_blocks {

/// A player object that the game may show or hide; its death ends the game like a dead end.
class PlayerControllerBlocks : public Component {
public:
    static inline Event<> PlayerDied;

    void Die() { PlayerDied.raise(); }
};

/// Plays the "Pause" trigger of the animator among its children each time the pause panel shows.
class PauseDialog : public Component {
protected:
    void onEnable() override;
};

/// The first-launch help: shown until it is first closed. Its `overlay` is the help panel.
class BlockTutorial : public kit::FirstLaunchHelp {
public:
    static constexpr const char* kFirstLaunchKey = "BlocksTutorial";

    BlockTutorial() : FirstLaunchHelp(kFirstLaunchKey) {}

    void CloseSlidingtutorial() { close(); }
    void OpenSlidingtutorial() { open(); }
};

}  // namespace qh::colour_blocks
