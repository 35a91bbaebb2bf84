#pragma once

#include "platform/base/random.h"
#include "platform/scene/node.h"

namespace qh::colour_blocks {

/// Keeps the camera at its distance from a followed object while the game is played, and can blur or
/// shake the view.
class CameraControllerBlocks : public Component {
public:
    Handle<Node> playerTransform;
    Vec2 velocity{0};
    Vec2 originalDistance{0};
    float smoothTime = 0.1f;
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    float decreaseFactor = 0.3f;
    Vec2 originalPos{0};
    float currentShakeDuration = 0;

    void EnableBlur();
    void DisableBlur();
    void FixPosition();
    void ShakeCamera();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Task shake();
    Vec2 restingPosition() const;

    Random random_;
};

}  // namespace qh::colour_blocks
