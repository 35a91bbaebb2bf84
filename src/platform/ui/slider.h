#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace qh {

/// A value chosen along its node's width.
class Slider : public Control {
public:
    struct Settings {
        float min = 0;
        float max = 1;
        bool wholeNumbers = false;
        /// The ends of the range lie this far inside the rectangle, to leave room for a handle.
        float endMargin = 0;
    };

    explicit Slider(Settings settings) : settings_(settings), value_(settings.min) {}

    Event<float> changed;

    float value() const { return value_; }
    float fraction() const { return (value_ - settings_.min) / (settings_.max - settings_.min); }
    /// Clamps it, and raises `changed` if it did.
    void setValue(float value);

    void onPress(const Pointer& pointer) override { onDrag(pointer); }
    bool takesDrag(const Pointer& /*pointer*/) override { return true; }
    void onDrag(const Pointer& pointer) override;
    bool onKey(Key key) override;

private:
    Settings settings_;
    float value_;
};

}  // namespace qh
