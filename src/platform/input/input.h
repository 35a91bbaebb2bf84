#pragma once

#include <bitset>
#include <string>
#include <variant>

#include "platform/base/geometry.h"

namespace qh {

/// Letters and digits are their own lower-case ASCII codes; see keyFor.
enum class Key : unsigned char {
    Escape = 1,
    Enter,
    Backspace,
    Delete,
    Tab,
    BackTab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space = ' '
};

constexpr Key keyFor(char letterOrDigit) {
    return static_cast<Key>(letterOrDigit);
}

// Positions are window pixels from the top left.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 pixel;
};
/// Notches; positive is away from the player, or to the left.
struct WheelEvent {
    float notches;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

/// The mouse, which is also the first touch, and the keys, as this frame finds them.
/// A press and a release within one frame both show. Escape is the back key.
class Input {
public:
    Vec2 pointer() const { return pointer_; }
    /// Where the latest press began.
    Vec2 pressOrigin() const { return pressOrigin_; }
    bool pointerHeld() const { return held_; }
    bool pointerPressed() const { return pressed_; }
    bool pointerReleased() const { return released_; }

    bool keyPressed(Key key) const { return keysPressed_[static_cast<std::size_t>(key)]; }
    bool keyHeld(Key key) const { return keysHeld_[static_cast<std::size_t>(key)]; }
    bool backPressed() const { return keyPressed(Key::Escape); }
    /// Keeps this frame's back press from whatever asks after: for a panel that the back key closes.
    void takeBack() { keysPressed_.reset(static_cast<std::size_t>(Key::Escape)); }
    const std::string& typedText() const { return typed_; }

    void beginFrame();
    void apply(const InputEvent& event);
    /// Forgets whatever is held without reporting a release, for when something else takes the input.
    void interrupt();

private:
    void take(const PointerEvent& event);
    void take(const KeyEvent& event);
    void take(const TextEvent& event) { typed_ += event.text; }
    void take(const WheelEvent& /*event*/) {}

    Vec2 pointer_{0};
    Vec2 pressOrigin_{0};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    std::bitset<256> keysPressed_;
    std::bitset<256> keysHeld_;
    std::string typed_;
};

}  // namespace qh
