/*
 * Moves the row of bonus games. Each frame measures every button's distance from the centre
 * marker, picks the nearest, and glides the panel toward it or toward the focused button. A drag
 * suspends the gliding, and the game stored by rememberGame sets the opening position.
 */
#include "core/bonus_carousel.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_router.h"

namespace qh {
namespace {

constexpr float kGlideRate = 5;
/// The spacing that the opening position takes for granted.
constexpr float kAssumedSpacing = 200;

}  // namespace

void SortRectSnapMainMenu::rememberGame(int number) {
    prefs().setInt(kLastGame, number);
}

int SortRectSnapMainMenu::nearest(const std::vector<float>& distances) {
    int found = 0;
    for (int i = 0; i < static_cast<int>(distances.size()); ++i) {
        if (distances[static_cast<std::size_t>(i)] <= distances[static_cast<std::size_t>(found)]) found = i;
    }
    return found;
}

float SortRectSnapMainMenu::glide(float x, float target, float frameSeconds) {
    // At 5 per second, a frame of 0.02 s covers a tenth of the way left; the cap keeps frames over
    // 0.2 s from overshooting.
    return x + (target - x) * std::min(frameSeconds * kGlideRate, 1.0f);
}

void SortRectSnapMainMenu::StartDrag() {
    dragging_ = true;
    // The row follows the pointer now, and comes to rest where it is let go.
    if (focusedButton() >= 0) ui().setFocus(nullptr);
}

int SortRectSnapMainMenu::focusedButton() const {
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        if (bttn[i] && bttn[i]->focused()) return static_cast<int>(i);
    }
    return -1;
}

void SortRectSnapMainMenu::onStart() {
    distance_.assign(bttn.size(), 0);
    if (bttn.size() >= 2) {
        bttnDistance_ = static_cast<int>(
            std::abs(bttn[1]->node().anchors.offsets.min.x - bttn[0]->node().anchors.offsets.min.x));
    }
    menuStartButton_ = prefs().getInt(kLastGame, 1);
    // Game 1 opens at x = 0 and game 4 at 200 - 800 = -600.
    panel->position = {kAssumedSpacing - kAssumedSpacing * static_cast<float>(menuStartButton_), 0};
    placed_ = panel->position.x;
}

void SortRectSnapMainMenu::onUpdate() {
    const float middle = center->scenePosition().x;
    for (std::size_t i = 0; i < bttn.size(); ++i) {
        // A missing button is infinitely far, so it loses to any that exists.
        distance_[i] = bttn[i] ? std::abs(middle - bttn[i]->node().scenePosition().x) : INFINITY;
    }
    minButtonNum_ = nearest(distance_);
    // The nearest button is already updated, so centredButton stays current during a drag.
    if (dragging_) return;
    int focused = focusedButton();
    // Scrolled by the wheel, the row rests where it was turned to, not at the focused game.
    if (focused >= 0 && panel->position.x != placed_) {
        ui().setFocus(nullptr);
        focused = -1;
    }
    const float target = -static_cast<float>(bttnDistance_ * (focused >= 0 ? focused : minButtonNum_));
    panel->position.x = glide(panel->position.x, target, appClock().deltaTime());
    placed_ = panel->position.x;
}

}  // namespace qh
