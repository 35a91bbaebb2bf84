/*
 * Decides whether the device counts as a tablet, and lets the player turn the screen. The
 * no-argument check feeds the current device's figures to the other overload, which works from its
 * arguments alone. That answer sets whether the landscape button is shown at start. Either choice
 * in the alert runs the same coroutine, which turns the screen, stores the choice and loads the
 * home scene.
 */
#include "core/device_detector.h"

#include <cmath>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "platform/device/alerts.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr float kShortestTabletSide = 800;
constexpr float kSmallestTabletInches = 6.5f;

}  // namespace

bool QHDeviceDetector::IsTablet() {
    return IsTablet(device().screenSize(), device().dotsPerInch(), device().system());
}

bool QHDeviceDetector::IsTablet(Vec2 screenPixels, float dotsPerInch, OperatingSystem system) {
    // The diagonal is measured in inches because pixels alone can't tell a dense phone from a
    // tablet: 1600 x 2560 at 320 dpi is 5 x 8 inches, about 9.4 across, and passes. 1080 x 2400 at
    // 420 dpi is about 6.3 and fails.
    const bool handHeld = system == OperatingSystem::Android || system == OperatingSystem::IPhone;
    if (std::max(screenPixels.x, screenPixels.y) < kShortestTabletSide || !handHeld) return false;
    const Vec2 inches = screenPixels / dotsPerInch;
    return std::hypot(inches.x, inches.y) >= kSmallestTabletInches;
}

void QHDeviceDetector::onStart() {
    if (LandScapeOption) LandScapeOption->setActive(IsTablet());
}

void QHDeviceDetector::OrientationBtn() {
    alerts().show({.title = "Select Orientation",
                   .message = "You can now play in landscape or portrait mode.  Please select one of the "
                              "following then rotate your phone.   \n ",
                   .positive = {"Landscape", guarded([this] { start(SwitchtoLandscape2()); })},
                   .neutral = {"Portrait", guarded([this] { start(SwitchtoPortrait2()); })}});
}

Task QHDeviceDetector::SwitchtoLandscape2() {
    return switchTo(Orientation::Landscape);
}

Task QHDeviceDetector::SwitchtoPortrait2() {
    return switchTo(Orientation::Portrait);
}

Task QHDeviceDetector::switchTo(Orientation orientation) {
    co_await seconds(0.5f);
    device().turnTo(orientation);
    // Stored before the load, so the choice is already written when the home scene starts.
    prefs().setInt(key::kLandscape, orientation == Orientation::Landscape ? 1 : 0);
    co_await seconds(0.5f);
    scenes().load(scene_name::kHome);
}

}  // namespace qh
