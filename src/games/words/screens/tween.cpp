/*
 * Runs timed changes of a node's position, scale or colour as components on that node. The static
 * starters get a tween from take, which reuses a running one of the same type, and fill it through
 * setUp. From then on onUpdate turns elapsed time into an eased fraction, and apply writes the
 * property. At the end of a round the tween either retires or starts another, and then calls its
 * finish callback.
 */
#include "games/words/screens/tween.h"

#include <algorithm>

#include "platform/graphics/graphic.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh::wordgame {

float EaseOut(float t) {
    // Fast first, slow at the end: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

float Tween::eased(TweenStyle style, float u) {
    switch (style) {
        case TweenStyle::Linear: return u;
        case TweenStyle::EaseIn: return u * u * u;
        case TweenStyle::EaseOut: return EaseOut(u);
    }
    return u;
}

double Tween::now() {
    return appClock().realTime() * 1000;
}

Tween& Tween::take(Node& node, TweenType type) {
    for (Component* component : node.components()) {
        auto* tween = dynamic_cast<Tween*>(component);
        // A finished tween is passed over even if it is still listed on the node. A reused one
        // keeps its finishCallback and useRectTransform, which setUp does not write.
        if (tween && tween->alive() && !tween->isDestroyed && tween->tweenType == type) return *tween;
    }
    auto& made = node.add<Tween>();
    made.tweenType = type;
    return made;
}

namespace {

Tween& setUp(Tween& tween, Tween::TweenStyle style, float from, float to, float duration,
             Tween::LoopType loop) {
    tween.tweenStyle = style;
    tween.fromValue = from;
    tween.toValue = to;
    tween.duration = duration;
    tween.loopType = loop;
    return tween;
}

}  // namespace

Tween& Tween::PositionX(Node& node, TweenStyle style, float from, float to, float duration, bool local,
                        LoopType loop) {
    Tween& tween = setUp(take(node, TweenType::PositionX), style, from, to, duration, loop);
    tween.useLocal = local;
    return tween;
}

Tween& Tween::PositionY(Node& node, TweenStyle style, float from, float to, float duration, bool local,
                        LoopType loop) {
    Tween& tween = setUp(take(node, TweenType::PositionY), style, from, to, duration, loop);
    tween.useLocal = local;
    return tween;
}

Tween& Tween::ScaleX(Node& node, TweenStyle style, float from, float to, float duration, LoopType loop) {
    return setUp(take(node, TweenType::ScaleX), style, from, to, duration, loop);
}

Tween& Tween::ScaleY(Node& node, TweenStyle style, float from, float to, float duration, LoopType loop) {
    return setUp(take(node, TweenType::ScaleY), style, from, to, duration, loop);
}

Tween& Tween::Colour(Node& node, TweenStyle style, Color from, Color to, float duration, LoopType loop) {
    // The 0 and 1 are not used for the colour: apply blends the two colours by the fraction
    // itself.
    Tween& tween = setUp(take(node, TweenType::ColourGraphic), style, 0, 1, duration, loop);
    tween.fromColour = from;
    tween.toColour = to;
    return tween;
}

void Tween::apply(float fraction) {
    // From 200 to 0 at a fraction of 0.875, the value is 25.
    const float value = fromValue + (toValue - fromValue) * fraction;
    Node& target = node();
    switch (tweenType) {
        case TweenType::PositionX:
        case TweenType::PositionY: {
            const bool alongX = tweenType == TweenType::PositionX;
            // useRectTransform is on by default, so moving a node by its scene position takes both
            // flags off.
            if (useRectTransform || useLocal) {
                (alongX ? target.position.x : target.position.y) = value;
            } else {
                // The whole position is read and written back, so that the other axis keeps its
                // value.
                Vec2 place = target.scenePosition();
                (alongX ? place.x : place.y) = value;
                target.setScenePosition(place);
            }
            break;
        }
        case TweenType::ScaleX: target.scale.x = value; break;
        case TweenType::ScaleY: target.scale.y = value; break;
        case TweenType::ColourGraphic:
            if (auto* graphic = target.get<Graphic>()) graphic->color = blend(fromColour, toColour, fraction);
            break;
    }
}

void Tween::onUpdate() {
    if (isDestroyed) return;
    const double time = now();
    // The clock starts at the first update rather than at creation, so a delay before that update
    // does not eat into the animation.
    if (!timed_) {
        timed_ = true;
        startTime = time;
        endTime = time + duration;
    }
    if (time < endTime) {
        // With a duration of 350, 175 ms in gives 0.5 before easing. The floor of 1 keeps the
        // divisor away from zero for very short durations.
        apply(eased(tweenStyle, float((time - startTime) / std::max(duration, 1.0f))));
        return;
    }
    switch (loopType) {
        case LoopType::None:
            // The last update before the end usually falls short of it, so the exact end value is
            // written here.
            apply(1);
            isDestroyed = true;
            destroy();
            break;
        case LoopType::Reverse:
            startTime = time;
            endTime = time + duration;
            // The end value has to be written before the swap; afterwards the same call would jump
            // back to the start. Both pairs are swapped, since a colour tween reads only the
            // colours.
            apply(1);
            std::swap(fromValue, toValue);
            std::swap(fromColour, toColour);
            break;
        case LoopType::Reset:
            startTime = time;
            endTime = time + duration;
            apply(0);
            break;
    }
    // This also runs after each round of a looping tween, not just once.
    if (finishCallback) {
        // The callback may start another tween of this type, which must not find this one.
        const OnTweenFinished callback = finishCallback;
        // The copy is called because the callback may set a new finishCallback on a looping tween,
        // which would replace the function while it runs.
        callback(node());
    }
}

}  // namespace qh::wordgame
