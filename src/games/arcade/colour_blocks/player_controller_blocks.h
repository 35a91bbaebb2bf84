#pragma once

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

/// The first-launch help: shown until it is first closed.
class BlockTutorial : public Component {
public:
    static constexpr const char* kFirstLaunchKey = "BlocksTutorial";

    Handle<Node> BlocksTutorial;

    void CloseSlidingtutorial();
    void OpenSlidingtutorial();

protected:
    void onStart() override;
};

}  // namespace qh::colour_blocks
