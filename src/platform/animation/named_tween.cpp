/*
 * Runs tweens described by strings and reports their progress as messages to a node. The public
 * methods supply a kind, two end values and a setter; run replaces the running tween of that kind
 * with a coroutine that applies each value, sends it, and sends a last message after the end.
 */
#include "platform/animation/named_tween.h"

#include "platform/base/log.h"

namespace qh {
namespace {

Timing timingOf(const TweenSettings& settings) {
    const auto easing = easeNamed(settings.easeType);
    if (!easing) log::warning("Unknown easing {}; the tween runs linearly", settings.easeType);
    return {settings.time, easing.value_or(Ease::Linear), settings.ignoreTimeScale};
}

void send(const Handle<Node>& receiver, const std::string& message, const std::any& value = {}) {
    // An empty message name or an empty handle means there is nothing to send.
    if (!message.empty() && receiver) receiver->sendMessage(message, value);
}

template <class T>
Task stepThenSay(Timing timing, T from, T to, std::function<void(T)> apply, Handle<Node> receiver,
                 std::string onupdate, std::string oncomplete) {
    // Named before the wait: GCC 12 destroys a lambda made within a co_await expression twice.
    const std::function<void(float)> step = [&](float t) {
        // The end value is used as given, since blending could miss it by a rounding error.
        const T value = t == 1 ? to : blend(from, to, t);
        apply(value);
        send(receiver, onupdate, value);
    };
    co_await tween(timing, step);
    send(receiver, oncomplete);
}

}  // namespace

template <class T>
void NamedTweens::run(Kind kind, T from, T to, std::function<void(T)> apply, TweenSettings settings) {
    // Only the same kind is cancelled, so a move and a fade can run together.
    running_[kind].cancel();
    const Handle<Node> receiver = settings.target ? settings.target : Handle<Node>(node());
    auto guardedApply = node().guarded(std::move(apply));
    // The coroutine takes its arguments by value because it goes on after this call, when settings
    // no longer exists.
    running_[kind] = start(stepThenSay<T>(timingOf(settings), from, to, guardedApply, receiver,
                                          settings.onupdate, settings.oncomplete));
}

void NamedTweens::moveTo(Vec2 position, TweenSettings settings) {
    Node& self = node();
    // The start is the node's present position, so a move that replaces another continues from
    // where that one had got to.
    run<Vec2>(
        Move, self.position, position, [&self](Vec2 value) { self.position = value; }, std::move(settings));
}

void NamedTweens::fadeTo(float opacity, TweenSettings settings) {
    Node& self = node();
    run<float>(
        Fade, self.opacity, opacity, [&self](float value) { self.opacity = value; }, std::move(settings));
}

void NamedTweens::colorTo(Color from, Color to, TweenSettings settings) {
    // The setter does nothing, so without an onupdate message the colours reach nobody.
    run<Color>(
        Colour, from, to, [](Color) {}, std::move(settings));
}

NamedTweens& tweens(Node& node) {
    return node.getOrAdd<NamedTweens>();
}

}  // namespace qh
