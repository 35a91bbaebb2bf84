#pragma once

#include "platform/animation/curve.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh {

/// Pops a panel in from a start pose to where it rests, or back out. It runs in real time, so through a
/// pause.
class MenuAnimation : public Component {
public:
    struct Settings {
        bool animateOnStart = false;
        /// `startPos` is measured from the resting position.
        bool offset = false;
        float delay = 0;
        float effectTime = 1;
        Vec2 startScale{0};
        Curve scaleCurve = Ease::OutBack;
        Vec2 startPos{0};
        Curve posCurve = Ease::OutCubic;
    };

    explicit MenuAnimation(Settings settings) : settings_(std::move(settings)) {}

    void RunAnimation();
    /// Leaves the panel active, in its start pose.
    void ReversetheAnimation();

protected:
    void onStart() override;

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
    };

    void SetupVariables();
    Pose startPose() const;
    Task move(Pose from, Pose to, bool endsAtRest);

    Settings settings_;
    Pose rest_{Vec2{0}, Vec2{1}};
    /// False from the start of a movement until a pop-in has finished: the panel's pose is then not its own.
    bool atRest_ = true;
};

}  // namespace qh
