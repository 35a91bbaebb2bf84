/*
 * Carries pointer, wheel, key and text events to the targets of one scene. A press picks the
 * topmost target under the pointer and holds it in `pressed_`; moving past a threshold offers the
 * gesture as a drag to it and its parents, and a release ends both and may give a tap. Wheel steps
 * climb the parents from the target under the pointer. Keys and text go to the focused control,
 * and Tab and the arrows move the focus when that control leaves them unused.
 */
#include "platform/ui/ui_router.h"

#include <limits>

#include "platform/graphics/canvas.h"
#include "platform/scene/scene.h"

namespace qh {
namespace {

constexpr float kDragThresholdUnits = 10;

PointerTarget* targetOn(const Node& node) {
    auto* target = node.get<PointerTarget>();
    return target && target->running() ? target : nullptr;
}

PointerTarget* topmost(std::span<const StagedNode> stage, Vec2 pixel) {
    // The last staged entry counts as the topmost. A covering node without a running target is
    // looked through.
    for (auto staged = stage.rbegin(); staged != stage.rend(); ++staged) {
        if (!staged->covers(pixel)) continue;
        if (PointerTarget* target = targetOn(*staged->node)) return target;
    }
    return nullptr;
}

// `topmost` does not ask this, so a disabled control still blocks what lies beneath it.
bool usable(const PointerTarget* target) {
    const auto* control = dynamic_cast<const Control*>(target);
    return target && target->running() && (!control || control->interactable);
}

/// The first usable target from this one upwards that accepts.
template <class Accepts>
PointerTarget* bubble(const PointerTarget* from, Accepts accepts) {
    for (const Node* node = from ? &from->node() : nullptr; node; node = node->parent()) {
        PointerTarget* target = targetOn(*node);
        if (usable(target) && accepts(*target)) return target;
    }
    return nullptr;
}

/// In window pixels, where y points down; zero for a key that is no arrow.
Vec2 arrowDirection(Key key) {
    return {int{key == Key::Right} - int{key == Key::Left}, int{key == Key::Down} - int{key == Key::Up}};
}

}  // namespace

bool UiRouter::route(const InputEvent& event) {
    return std::visit([this](const auto& each) { return take(each); }, event);
}

void UiRouter::interrupt() {
    letGo();
    setFocus(nullptr);
}

PointerTarget* UiRouter::targetAt(Vec2 pixel) const {
    return topmost(stageScene(scene_), pixel);
}

Control* UiRouter::focus() const {
    return usable(focus_.get()) ? focus_.get() : nullptr;
}

void UiRouter::setFocus(Control* control) {
    // The new focus is stored before the old control is told, so a handler that asks for the focus
    // finds the new one.
    const Handle<Control> previous = std::exchange(focus_, control);
    if (previous && previous.get() != control) previous->onFocusLost();
}

Control* UiRouter::reachableControl(const StagedNode& staged, std::span<const StagedNode> stage) {
    auto* control = staged.node->get<Control>();
    return usable(control) && topmost(stage, staged.pixelBounds().center()) == control ? control : nullptr;
}

bool UiRouter::take(const PointerEvent& event) {
    pointer_.previousPixel = std::exchange(pointer_.pixel, event.pixel);
    if (event.kind == PointerEvent::Kind::Press) {
        press();
        return false;
    }
    if (pointer_.pixel != pointer_.previousPixel) drag();
    if (event.kind == PointerEvent::Kind::Release) {
        // Worked out before `letGo` empties `pressed_`; the tap itself follows the release.
        const auto tapped = !dragged_ && targetAt(event.pixel) == pressed_.get() ? pressed_ : nullptr;
        letGo();
        if (usable(tapped.get())) tapped->onTap(pointer_);
    }
    return false;
}

void UiRouter::press() {
    letGo();
    pointer_.pressPixel = pointer_.previousPixel = pointer_.pixel;
    pressed_ = targetAt(pointer_.pixel);
    if (pressed_.get() != focus_.get()) setFocus(nullptr);
    if (usable(pressed_.get())) pressed_->onPress(pointer_);
}

void UiRouter::drag() {
    // The threshold grows with the canvas: at a scale of 2, the pointer must move more than 20
    // pixels.
    const float threshold = kDragThresholdUnits * Canvas::toPixels().scale().x;
    if (!dragged_ && glm::distance(pointer_.pixel, pointer_.pressPixel) > threshold) {
        dragged_ =
            bubble(pressed_.get(), [this](PointerTarget& target) { return target.takesDrag(pointer_); });
        // With no taker the press lives on: the next move asks again, and a release can still be a
        // tap.
        if (!dragged_) return;
        // A parent took the drag, so the pressed child is released now and can no longer be
        // tapped.
        if (dragged_ != pressed_) std::exchange(pressed_, {})->onRelease(pointer_);
        // The first step covers the way so far, so that what is dragged stays under the finger.
        pointer_.previousPixel = pointer_.pressPixel;
        if (dragged_) dragged_->onDragBegin(pointer_);
    }
    if (usable(dragged_.get())) dragged_->onDrag(pointer_);
}

void UiRouter::letGo() {
    // Each handle is emptied before its target is told, so a handler that comes back here does not
    // end the same gesture twice.
    if (const auto dragged = std::exchange(dragged_, {})) dragged->onDragEnd(pointer_);
    if (const auto pressed = std::exchange(pressed_, {})) pressed->onRelease(pointer_);
}

bool UiRouter::take(const WheelEvent& event) {
    return bubble(targetAt(pointer_.pixel),
                  [&](PointerTarget& each) { return each.onWheel(event.notches); }) != nullptr;
}

bool UiRouter::take(const KeyEvent& event) {
    if (!event.down) return false;
    if (focusIsCovered()) setFocus(nullptr);
    if (focus() && focus()->onKey(event.key)) return true;
    if (!keyboardNavigation) return false;

    if (event.key == Key::Tab || event.key == Key::BackTab) {
        focusNext(event.key == Key::Tab ? 1 : -1);
        return true;
    }
    const Vec2 direction = arrowDirection(event.key);
    // Arrows only move a focus that exists; Tab is what starts one.
    if (!focus() || direction == Vec2{0}) return false;
    focusToward(direction);
    return true;
}

bool UiRouter::take(const TextEvent& event) {
    if (focusIsCovered()) setFocus(nullptr);
    return focus() && focus()->onText(event.text);
}

bool UiRouter::focusIsCovered() const {
    if (!focus()) return false;
    const Node& node = focus()->node();
    const PointerTarget* over = targetAt(toPixels(node) * node.rect().center());
    return over && over != focus();
}

std::vector<StagedNode> UiRouter::focusStops() const {
    const auto stage = stageScene(scene_);
    std::vector<StagedNode> stops;
    for (const StagedNode& staged : stage) {
        const Control* control = reachableControl(staged, stage);
        if (control && control->focusable) stops.push_back(staged);
    }
    return stops;
}

void UiRouter::focusNext(int step) {
    const auto stops = focusStops();
    if (stops.empty()) return;
    const auto count = std::ssize(stops);
    auto index =
        std::ranges::find(stops, focus() ? &focus()->node() : nullptr, &StagedNode::node) - stops.begin();
    // Without a focus the search ends at `count`. With 3 stops, Tab then goes from -1 to stop 0,
    // while stepping back gives (3 - 1 + 3) % 3, the last stop.
    if (index == count && step > 0) index = -1;
    setFocus(stops[static_cast<std::size_t>((index + step + count) % count)].node->get<Control>());
}

void UiRouter::focusToward(Vec2 direction) {
    constexpr float kCostOfStraying = 2;
    const Vec2 from = toPixels(focus()->node()) * focus()->node().rect().center();
    float cheapest = std::numeric_limits<float>::max();
    Control* nearest = focus();
    for (const StagedNode& stop : focusStops()) {
        const Vec2 way = stop.pixelBounds().center() - from;
        const float ahead = glm::dot(way, direction);
        // Straying sideways counts double: a stop 100 pixels ahead and 30 aside costs 160 and
        // beats one 170 straight ahead.
        const float cost = ahead + kCostOfStraying * glm::length(way - direction * ahead);
        // Stops behind or level with the focus drop out; if none is left, the focus stays where it
        // is.
        if (ahead < 1 || cost >= cheapest) continue;
        cheapest = cost;
        nearest = stop.node->get<Control>();
    }
    setFocus(nearest);
}

}  // namespace qh
