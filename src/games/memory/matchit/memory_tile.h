#pragma once

#include "kit/first_launch_help.h"
#include "platform/scene/component.h"

namespace qh::matchit {

class MemoryGame;

/// One card. It takes a tap only while face down and in play.
class MemoryTile : public Component {
public:
    static constexpr float kTurnReport = 0.7f;

    int pairIndex = 0;
    bool canFlip = true;
    Handle<MemoryGame> memoryGame;
    Handle<Node> face;
    Handle<Node> back;

    void flip();
    void turnBack();
    /// Shrinks away; its node goes a second later, leaving its cell.
    void remove();

    bool faceUp() const { return faceUp_; }
    bool leaving() const { return leaving_; }

private:
    Task turn(bool up);

    TaskHandle turning_;
    bool faceUp_ = false;
    bool leaving_ = false;
};

}  // namespace qh::matchit

namespace qh::matchit {

/// The first-launch help, which the help button opens again.
class memoryTutorial : public kit::FirstLaunchHelp {
public:
    static constexpr const char* kFirstLaunchKey = "Memoryfirstlaunch";

    memoryTutorial() : FirstLaunchHelp(kFirstLaunchKey) {}

    void OpenMemorytutorial() { open(); }
    void CloseMemorytutorial() { close(); }
};

}  // namespace qh::matchit
