#pragma once

#include "platform/device/device.h"
#include "platform/scene/component.h"

namespace qh {

/// Offers landscape play on tablets, and turns the screen to the orientation chosen.
class QHDeviceDetector : public Component {
public:
    /// The button that offers the choice; shown on tablets only.
    Handle<Node> LandScapeOption;

    static bool IsTablet();
    /// For a screen of that many pixels, at that density, on that system.
    static bool IsTablet(Vec2 screenPixels, float dotsPerInch, OperatingSystem system);

    void OrientationBtn();

protected:
    void onStart() override;

private:
    Task SwitchtoLandscape2();
    Task SwitchtoPortrait2();
    Task switchTo(Orientation orientation);
};

}  // namespace qh
