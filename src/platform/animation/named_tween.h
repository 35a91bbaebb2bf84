#pragma once

#include <any>
#include <string>

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

namespace qh {

/// A tween described by names, as scene settings give it: its easing ("easeOutExpo"), and the messages
/// that it sends by Node::sendMessage as it steps and when it ends.
struct TweenSettings {
    float time = 1;
    std::string easeType = "linear";
    bool ignoreTimeScale = false;
    /// Sent with the current value at every step.
    std::string onupdate;
    /// Sent with no value once the end is reached.
    std::string oncomplete;
    /// Receives the messages. Without one, the tweened node does.
    Handle<Node> target;
};

/// Runs the named tweens of its node: one of each kind at a time, the newest taking over.
class NamedTweens : public Component {
public:
    /// To a local position.
    void moveTo(Vec2 position, TweenSettings settings);
    void fadeTo(float opacity, TweenSettings settings);
    /// Sends each step's colour with `onupdate`; what shows it is the receiver's business.
    void colorTo(Color from, Color to, TweenSettings settings);

private:
    enum Kind { Move, Fade, Colour, Kinds };

    template <class T>
    void run(Kind kind, T from, T to, std::function<void(T)> apply, TweenSettings settings);

    TaskHandle running_[Kinds];
};

NamedTweens& tweens(Node& node);

}  // namespace qh
