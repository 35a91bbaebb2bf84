/*
 * Pops a panel in and out with tweens, and draws a progress ring with its percentage. Show and
 * Hide run the same three tween types on the same two nodes, so a call made during the other's
 * animation takes over its tweens. isShowing changes at once, before the animation has run.
 */
#include "games/words/screens/popup.h"

#include <algorithm>
#include <cmath>

#include "games/words/screens/tween.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text.h"

namespace qh::wordgame {

void Popup::Show() {
    if (isShowing) return;
    isShowing = true;
    node().setActive(true);
    const Color shown = background->color.withAlpha(backgroundAlpha);
    Tween::Colour(background->node(), Tween::TweenStyle::EaseOut, shown.withAlpha(0), shown,
                  animationDuration);
    // The tweens first write the scale at their next update, so without this the panel could show
    // at full size until then.
    uiContainer->scale = Vec2{0};
    Tween::ScaleX(*uiContainer, Tween::TweenStyle::EaseOut, 0, 1, animationDuration);
    Tween::ScaleY(*uiContainer, Tween::TweenStyle::EaseOut, 0, 1, animationDuration);
}

void Popup::Hide() {
    if (!isShowing) return;
    isShowing = false;
    const Color shown = background->color.withAlpha(backgroundAlpha);
    Tween::Colour(background->node(), Tween::TweenStyle::EaseOut, shown, shown.withAlpha(0),
                  animationDuration);
    Tween::ScaleX(*uiContainer, Tween::TweenStyle::EaseOut, 1, 0, animationDuration);
    Tween::ScaleY(*uiContainer, Tween::TweenStyle::EaseOut, 1, 0, animationDuration)
        .SetFinishCallback([panel = Handle<Node>(node()), this](Node&) {
            // A Show during the shrinking reuses this ScaleY tween with its callback, and the
            // isShowing check then keeps the panel on.
            if (panel && !isShowing) panel->setActive(false);
        });
}

std::string ProgressRing::percentLabel(float fraction) {
    const float percent = 100 * fraction;
    // Rounding up below one percent lets a small start count, and rounding down above it keeps
    // 100% for the end: 0.004 gives 1%, 0.999 gives 99%, and 0 stays 0%.
    const int shown = percent < 1 ? int(std::ceil(percent)) : int(std::floor(percent));
    return std::to_string(shown) + "%";
}

void ProgressRing::SetProgress(float fraction) {
    progress_ = std::clamp(fraction, 0.0f, 1.0f);
    // Each angle covers one half of the range: 0.25 gives 90 and 180, 0.75 gives 0 and 90.
    firstHalf = 180 * (1 - std::clamp(2 * fraction, 0.0f, 1.0f));
    secondHalf = 180 * (1 - std::clamp(2 * fraction - 1, 0.0f, 1.0f));
    if (percentText) percentText->text = percentLabel(fraction);
}

void ProgressRing::paint(Painter& painter) {
    const Rect rect = painter.rect();
    const float side = std::min(rect.size().x, rect.size().y);
    const Rect ring = Rect::around(rect.center(), Vec2{side});
    painter.box(ring, Box{side / 2, thickness}, trackColor);
    if (progress_ > 0) painter.box(ring, Box{side / 2, thickness}, fillColor, progress_);
}

}  // namespace qh::wordgame
