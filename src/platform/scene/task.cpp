/*
 * Makes the waits that tasks co_await, each a phase and a condition on the app's clock.
 */
#include "platform/scene/task.h"

#include "platform/scene/clock.h"
#include "platform/services.h"

namespace qh {
namespace {

// Sixty frames of 1/60 s must count as a second despite rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

Wait until(std::function<bool()> condition) {
    return {TaskPhase::Frame, [begun = appClock().frame(), condition = std::move(condition)] {
                // The frame is tested first, so even seconds(0) lasts until the next frame.
                return appClock().frame() > begun && condition();
            }};
}

Wait nextFrame() {
    return until([] { return true; });
}

Wait nextFixedStep() {
    return {TaskPhase::FixedStep, [] { return true; }};
}

Wait seconds(float duration) {
    // Fixed when the wait is made: 0.5 at time 2 ends from 2.499999 on.
    return until([end = appClock().time() + duration - kTolerance] { return appClock().time() >= end; });
}

Wait realSeconds(float duration) {
    return until(
        [end = appClock().realTime() + duration - kTolerance] { return appClock().realTime() >= end; });
}

}  // namespace qh
