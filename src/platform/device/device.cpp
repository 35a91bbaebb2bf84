/*
 * Describes the machine the app presents itself as. A desktop reports its window and a fixed
 * density; a phone or tablet reports a fixed screen, turned to match the window's shape.
 */
#include "platform/device/device.h"

namespace qh {
namespace {

struct Screen {
    Vec2 portraitSize;
    float dotsPerInch;
};

constexpr Screen kPhone{{1080, 1920}, 420};
constexpr Screen kTablet{{1200, 1920}, 240};
constexpr float kDesktopDotsPerInch = 96;

const Screen& screenOf(DeviceKind kind) {
    return kind == DeviceKind::Tablet ? kTablet : kPhone;
}

Vec2 sideways(Vec2 size) {
    return {size.y, size.x};
}

}  // namespace

Vec2 Device::screenSize() const {
    if (!handHeld()) return windowSize_;
    const Vec2 size = screenOf(kind_).portraitSize;
    return orientation() == Orientation::Portrait ? size : sideways(size);
}

float Device::dotsPerInch() const {
    return handHeld() ? screenOf(kind_).dotsPerInch : kDesktopDotsPerInch;
}

Orientation Device::orientation() const {
    // A square window counts as portrait.
    return windowSize_.x > windowSize_.y ? Orientation::Landscape : Orientation::Portrait;
}

void Device::turnTo(Orientation wanted) {
    if (wanted == orientation()) return;
    // Stored before the event is raised, so a handler that asks for the window size gets the new
    // one.
    windowSize_ = sideways(windowSize_);
    turned.raise(windowSize_);
}

}  // namespace qh
