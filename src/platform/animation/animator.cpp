/*
 * Samples the current clip's curves onto the node and moves between clips. An update advances the
 * time, poses the node, then plays the target of the first transition in list order that take
 * accepts. Triggers and flags are merely stored when set, and take effect at the next update.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh {

namespace track {
void x(Node& node, float value) {
    node.position.x = value;
}
void y(Node& node, float value) {
    node.position.y = value;
}
void scale(Node& node, float value) {
    node.scale = Vec2{value};
}
void rotation(Node& node, float value) {
    node.rotation = value;
}
void opacity(Node& node, float value) {
    node.opacity = value;
}
}  // namespace track

float AnimationClip::length() const {
    float longest = 0;
    for (const Track& each : tracks) longest = std::max(longest, each.curve.length());
    return longest;
}

void Animator::play(std::string_view clip) {
    // An unknown name leaves the current clip as it was.
    if (!find(clip)) return log::warning("{} has no animation \"{}\"", node().path(), clip);
    current_ = clip;
    time_ = 0;
    pose();
}

void Animator::setFlag(const std::string& name, bool value) {
    if (value) {
        flags_.insert(name);
    } else {
        flags_.erase(name);
    }
}

bool Animator::isPlaying() const {
    const AnimationClip* clip = find(current_);
    return clip && (clip->loop || time_ < clip->length());
}

float Animator::clipLength(std::string_view clip) const {
    const AnimationClip* found = find(clip);
    return found ? found->length() : 0;
}

void Animator::onUpdate() {
    if (isPlaying()) {
        time_ += realTime ? appClock().realDeltaTime() : appClock().deltaTime();
        // The step that passes the end is still posed, and curves are level after their last key,
        // so the node rests on the final values.
        pose();
    }
    for (const Transition& transition : transitions) {
        if (take(transition)) return play(transition.to);
    }
}

const AnimationClip* Animator::find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

bool Animator::take(const Transition& transition) {
    if (!transition.from.empty() && transition.from != current_) return false;
    // A trigger is used up here and may restart the current clip. The next check denies that to
    // flags, which would otherwise restart it at every update while they match.
    if (triggers_.erase(transition.parameter) > 0) return true;
    if (transition.to == current_) return false;
    // This also holds before anything has played, so a transition with neither from nor parameter
    // can start the first clip.
    if (transition.parameter.empty()) return !isPlaying();
    return flags_.contains(transition.parameter) == transition.flagValue;
}

void Animator::pose() {
    // Both callers have already made sure that current_ names a clip.
    const AnimationClip& clip = *find(current_);
    // The excess carries over: time 2.5 in a loop of length 2 continues at 0.5.
    if (clip.loop && clip.length() > 0) time_ = std::fmod(time_, clip.length());
    for (const auto& each : clip.tracks) each.apply(node(), each.curve(time_));
}

}  // namespace qh
