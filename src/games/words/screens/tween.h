#pragma once

#include <functional>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qh::wordgame {

/// A timed change of one property of its node, in wall-clock milliseconds, so that it runs through a pause.
/// A node has at most one running tween of each type: a new one of the same type takes it over.
class Tween : public Component {
public:
    enum class TweenType { PositionX = 0, PositionY = 1, ScaleX = 3, ScaleY = 4, ColourGraphic = 11 };
    enum class TweenStyle { Linear = 0, EaseIn = 1, EaseOut = 2 };
    enum class LoopType { None = 0, Reset = 1, Reverse = 2 };
    using OnTweenFinished = std::function<void(Node&)>;

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    float duration = 0;
    double startTime = 0;
    double endTime = 0;
    LoopType loopType = LoopType::None;
    /// Positions move the node's offset from where its layout puts it; otherwise its place in the scene.
    bool useRectTransform = true;
    bool useLocal = false;
    OnTweenFinished finishCallback;
    bool isDestroyed = false;
    float fromValue = 0;
    float toValue = 0;
    Color fromColour;
    Color toColour;

    static Tween& PositionX(Node& node, TweenStyle style, float from, float to, float duration,
                            bool local = false, LoopType loop = LoopType::None);
    static Tween& PositionY(Node& node, TweenStyle style, float from, float to, float duration,
                            bool local = false, LoopType loop = LoopType::None);
    static Tween& ScaleX(Node& node, TweenStyle style, float from, float to, float duration,
                         LoopType loop = LoopType::None);
    static Tween& ScaleY(Node& node, TweenStyle style, float from, float to, float duration,
                         LoopType loop = LoopType::None);
    /// Of the node's first graphic.
    static Tween& Colour(Node& node, TweenStyle style, Color from, Color to, float duration,
                         LoopType loop = LoopType::None);

    Tween& SetFinishCallback(OnTweenFinished callback) {
        finishCallback = std::move(callback);
        return *this;
    }
    Tween& SetUseRectTransform(bool use) {
        useRectTransform = use;
        return *this;
    }

    static float eased(TweenStyle style, float u);
    static double now();

protected:
    void onUpdate() override;

private:
    static Tween& take(Node& node, TweenType type);
    void apply(float fraction);

    bool timed_ = false;
};

float EaseOut(float t);

}  // namespace qh::wordgame
