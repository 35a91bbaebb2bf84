#pragma once

#include "platform/graphics/image.h"
#include "platform/scene/component.h"

namespace qh::patterns {

/// One tile of the grid. While enabled it belongs to the level's pattern.
class ChangePic : public Component {
public:
    /// Flash on the next frame.
    bool canChange = false;
    /// Found, or shown at the end.
    bool isHit = false;

    void closedLook();
    void openedLook();
    void tint(Color color);
    /// Squeezes the tile to half and back, in game time.
    Task pop();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    Task flash();

    Handle<Image> pic_;
};

}  // namespace qh::patterns
