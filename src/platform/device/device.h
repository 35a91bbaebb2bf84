#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/event.h"

namespace qh {

enum class DeviceKind { Desktop, Phone, Tablet };
enum class OperatingSystem { Linux, Android, IPhone };
enum class Orientation { Portrait, Landscape };

/// What the app knows of, and may ask of, the machine that it presents itself as.
class Device {
public:
    Device(DeviceKind kind, Vec2 windowSize) : kind_(kind), windowSize_(windowSize) {}

    bool handHeld() const { return kind_ != DeviceKind::Desktop; }
    bool hasTouchKeyboard() const { return handHeld(); }
    OperatingSystem system() const { return handHeld() ? OperatingSystem::Android : OperatingSystem::Linux; }

    /// The pixels that the app draws into.
    Vec2 windowSize() const { return windowSize_; }
    void setWindowSize(Vec2 size) { windowSize_ = glm::max(size, Vec2{1}); }
    /// The screen of the device presented, the way up that the window is. On a desktop it is the window.
    Vec2 screenSize() const;
    float dotsPerInch() const;

    Orientation orientation() const;
    void turnTo(Orientation orientation);
    /// The app wants a window of this size.
    Event<Vec2> turned;

    /// Ends the app after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    DeviceKind kind_;
    Vec2 windowSize_;
    bool quitting_ = false;
};

}  // namespace qh
