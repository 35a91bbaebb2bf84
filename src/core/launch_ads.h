#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qh {

class Image;

/// The first screen: it signs the player in, drains its timer bar and opens the home screen.
class LaunchAds : public Component {
public:
    static constexpr float kSecondsShown = 5;

    Handle<Node> timerIcon;
    /// Filled from the left.
    Handle<Image> timerBar;
    float timeLeft = 4;
    /// The user id last taken from the sign-in service.
    static inline std::string QHUserIDnum;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    static void GenerateQHID();
    Task LaunchHomeMenu();
};

}  // namespace qh
