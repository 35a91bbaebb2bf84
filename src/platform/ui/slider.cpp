/*
 * Keeps a value within its range and announces changes. Presses, drags and arrow keys all lead to
 * `setValue`, the one place that rounds and clamps.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene/node.h"

namespace qh {

void Slider::setValue(float value) {
    // NaN would pass through the clamp and, never equal to itself, raise `changed` every time.
    if (std::isnan(value)) return;
    value = std::clamp(settings_.wholeNumbers ? std::nearbyint(value) : value, settings_.min, settings_.max);
    if (std::exchange(value_, value) != value) changed.raise(value);
}

void Slider::onDrag(const Pointer& pointer) {
    const Rect track = Insets::symmetric(settings_.endMargin, 0).inside(node().rect());
    setValue(blend(settings_.min, settings_.max, (pointer.in(node()).x - track.min.x) / track.size().x));
}

bool Slider::onKey(Key key) {
    if (key != Key::Left && key != Key::Right) return false;
    // A range from 0 to 1 moves by 0.1 for each key press.
    const float step = settings_.wholeNumbers ? 1 : (settings_.max - settings_.min) / 10;
    setValue(value_ + (key == Key::Right ? step : -step));
    return true;
}

}  // namespace qh
