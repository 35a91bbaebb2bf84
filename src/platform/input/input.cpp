/*
 * Folds events into held state, which outlasts a frame, and into presses, releases and text, which
 * beginFrame clears, so it must run before the frame's events are applied.
 */
#include "platform/input/input.h"

#include <utility>

namespace qh {

void Input::beginFrame() {
    pressed_ = released_ = false;
    keysPressed_.reset();
    typed_.clear();
}

void Input::apply(const InputEvent& event) {
    std::visit([this](const auto& each) { take(each); }, event);
}

void Input::interrupt() {
    held_ = false;
    keysHeld_.reset();
}

void Input::take(const PointerEvent& event) {
    pointer_ = event.pixel;
    if (event.kind == PointerEvent::Kind::Press) {
        held_ = pressed_ = true;
        pressOrigin_ = event.pixel;
    } else if (event.kind == PointerEvent::Kind::Release && std::exchange(held_, false)) {
        // Reached only if the pointer was held, so a release after interrupt goes unreported.
        released_ = true;
    }
}

void Input::take(const KeyEvent& event) {
    const auto index = static_cast<std::size_t>(event.key);
    // A repeated down event for a key already held is no new press.
    if (event.down && !keysHeld_[index]) keysPressed_.set(index);
    keysHeld_[index] = event.down;
}

}  // namespace qh
