#pragma once

#include <set>

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace qh {

/// Curves that drive a node together.
struct AnimationClip {
    struct Track {
        std::function<void(Node&, float)> apply;
        Curve curve;
    };

    std::string name;
    std::vector<Track> tracks;
    bool loop = false;

    float length() const;
};

/// What tracks commonly drive.
namespace track {
void x(Node& node, float value);
void y(Node& node, float value);
void scale(Node& node, float value);
void rotation(Node& node, float value);
void opacity(Node& node, float value);
}  // namespace track

/// Plays one clip at a time, changing on request or when a trigger or a flag opens a transition.
class Animator : public Component {
public:
    struct Transition {
        /// Empty for any clip.
        std::string from;
        std::string to;
        /// The trigger or flag to wait for. Empty waits for the end of the clip.
        std::string parameter;
        bool flagValue = true;
    };

    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
    bool realTime = false;

    void play(std::string_view clip);
    /// Stays set until a transition uses it.
    void setTrigger(std::string name) { triggers_.insert(std::move(name)); }
    void setFlag(const std::string& name, bool value);

    const std::string& current() const { return current_; }
    bool isPlaying() const;
    float clipLength(std::string_view clip) const;

protected:
    void onUpdate() override;

private:
    const AnimationClip* find(std::string_view name) const;
    bool take(const Transition& transition);
    void pose();

    std::string current_;
    float time_ = 0;
    std::set<std::string> triggers_;
    std::set<std::string> flags_;
};

}  // namespace qh
