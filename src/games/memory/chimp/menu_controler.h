#pragma once

#include "platform/scene/component.h"

namespace qh::chimp {

/// The chimp test's own menu.
class MenuControler : public Component {
public:
    static constexpr float kLoadDelay = 1.5f;

    /// The column of choices, each button named for the scene it opens. Once one is chosen the others
    /// dim, and no choice counts until its scene opens.
    Handle<Node> choices;

    void Classic_Click();
    void Challenge_Click();
    void HowToPlay_Click();
    void More_Click();

protected:
    void onStart() override;

private:
    void loadLater(const char* scene);

    bool leaving_ = false;
};

/// Puts the renderer of its node on a sorting layer of its own, above the board.
class VideoLayer : public Component {
public:
    static constexpr int kLayer = 30;

protected:
    void onStart() override;
};

}  // namespace qh::chimp
