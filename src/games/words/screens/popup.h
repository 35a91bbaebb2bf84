#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"

namespace qh::wordgame {

/// A modal panel over a dimmed background, that pops in and out.
class Popup : public Component {
public:
    float backgroundAlpha = 0.35f;
    /// Milliseconds.
    float animationDuration = 350;
    Handle<Image> background;
    Handle<Node> uiContainer;
    bool isShowing = false;

    void Show();
    void Hide();
};

/// A ring that fills clockwise from the top, with the share in its middle.
class ProgressRing : public Component {
public:
    /// Degrees about z of the two half-circle masks that a ring of two halves would turn.
    float firstHalf = 180;
    float secondHalf = 180;
    Handle<Text> percentText;
    Color trackColor;
    Color fillColor;
    float thickness = 16;

    void SetProgress(float fraction);
    float progress() const { return progress_; }
    static std::string percentLabel(float fraction);

    void paint(Painter& painter) override;

protected:
    void onCreate() override { SetProgress(0); }

private:
    float progress_ = 0;
};

}  // namespace qh::wordgame
