#pragma once

#include <span>

#include "platform/graphics/stage.h"
#include "platform/ui/control.h"

namespace qh {

/// Turns input events into the presses, taps, drags and key strokes of the scene's controls.
class UiRouter {
public:
    explicit UiRouter(Scene& scene) : scene_(scene) {}

    /// Whether the tab key starts, and the arrow keys then move, a focus.
    bool keyboardNavigation = true;

    /// Returns true if a control used up the key or text.
    bool route(const InputEvent& event);
    /// Ends a press or drag without a tap, and drops the focus.
    void interrupt();

    PointerTarget* targetAt(Vec2 pixel) const;
    const PointerTarget* pressed() const { return pressed_.get(); }
    Control* focus() const;
    void setFocus(Control* control);

    /// The enabled control of this node, if a tap at its centre would reach it.
    static Control* reachableControl(const StagedNode& staged, std::span<const StagedNode> stage);

private:
    bool take(const PointerEvent& event);
    bool take(const WheelEvent& event);
    bool take(const KeyEvent& event);
    bool take(const TextEvent& event);

    void press();
    void drag();
    void letGo();
    std::vector<StagedNode> focusStops() const;
    bool focusIsCovered() const;
    void focusNext(int step);
    void focusToward(Vec2 direction);

    Scene& scene_;
    Pointer pointer_;
    Handle<PointerTarget> pressed_;
    Handle<PointerTarget> dragged_;
    Handle<Control> focus_;
};

}  // namespace qh
