/*
 * Runs the sliding win and hint panels of the connect game, the timed refill of hints and the
 * first-launch help. A slide is a named tween whose end comes back as a message to the panel's own
 * node. Only then do the handlers change isShowed and set canShow again, so a panel refuses a
 * second slide while one runs. The panels work on shared state: GameData holds the level, the hint
 * count and the lock, the preferences store the hint count and the start of the wait, and
 * MainScript, which may be absent, has the retry and hint buttons.
 */
#include "games/connect/panels.h"

#include "games/connect/game_data.h"
#include "games/connect/localization.h"
#include "games/connect/main_script.h"
#include "games/connect/rules/hints.h"
#include "games/connect/scenes.h"
#include "kit/buttons.h"
#include "platform/animation/named_tween.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::connect {
namespace {

constexpr float kSlideSeconds = 1;

MainScript* mainScript() {
    return GameData::getInstance().main.get();
}

void setRetryUsable(bool usable) {
    if (MainScript* main = mainScript(); main && main->btnRetryB) main->btnRetryB->interactable = usable;
}

// Up into view or back down, by a named tween that reports its end to `receiver`.
void slideCard(kit::Dialog& dialog, bool in, Node& receiver) {
    Node& card = dialog.body();
    const Vec2 below{0, -Canvas::size().y};
    if (in) {
        dialog.show();
        // A slide in starts from below wherever the card was left; a slide out starts from its
        // present place.
        card.position = below;
    }
    // The two message names must match those that SlidingPanel::onCreate listens for. Without them
    // canShow would stay false and the panel could not slide again.
    tweens(card).moveTo(in ? Vec2{0} : below, {.time = kSlideSeconds,
                                               .easeType = "easeOutExpo",
                                               .oncomplete = in ? "OnShowCompleted" : "OnHideCompleted",
                                               .target = receiver});
}

}  // namespace

void SlidingPanel::onCreate() {
    listen("OnShowCompleted", [this](const std::any&) {
        isShowed = true;
        canShow = true;
        // Both flags are true by now, so a close that was asked for during the slide in passes the
        // first test in close() and starts the slide out.
        if (closeWhenShown_) close();
    });
    listen("OnHideCompleted", [this](const std::any&) {
        isShowed = false;
        canShow = true;
        panel->hide();
        onHidden();
    });
}

// isShowed keeps its old value until a slide ends, so the two flags tell the states apart. Both
// true means at rest in view, and both false means sliding in. The mixed cases, sliding out and at
// rest out of view, need nothing done.
void SlidingPanel::close() {
    closeWhenShown_ = false;
    if (isShowed && canShow)
        slide();
    else if (!isShowed && !canShow)
        closeWhenShown_ = true;
}

bool SlidingPanel::slide() {
    if (!canShow) return false;
    canShow = false;
    slideCard(*panel, !isShowed, node());
    return true;
}

void WinPanel::onHidden() {
    if (GameData::getInstance().isWin) scenes().load(names::kGame);
}

void WinPanel::onStart() {
    kit::labelOf(*btnRetry).text = Localization::Get("btnRetry");
    kit::labelOf(*btnConti).text = Localization::Get("continue");
}

void WinPanel::showHidePanel(int starCount) {
    const bool showing = !isShowed;
    if (!slide() || !showing) return;
    setRetryUsable(false);
    if (const MainScript* main = mainScript())
        lb_time->text = std::to_string(main->timeCount) + " " + Localization::Get("secondsLeft");
    // For a starCount of 2, stars[2] is shown and the other rows are hidden.
    for (int count = 0; count < std::ssize(stars); ++count)
        stars[static_cast<std::size_t>(count)]->setActive(count == starCount);
}

void WinPanel::OnContinueEventHandler() {
    // isShowed stays true during the slide out, so canShow is tested too; otherwise a second tap
    // would advance cLevel twice.
    if (!isShowed || !canShow) return;
    GameData& data = GameData::getInstance();
    data.cLevel = GameData::levelAfter(data.cLevel);
    showHidePanel(0);
}

void WinPanel::OnRetryEventHandler() {
    if (isShowed) showHidePanel(0);
}

void TipPanel::onHidden() {
    GameData::getInstance().isLock = false;
    setRetryUsable(true);
}

void TipPanel::onStart() {
    canTick = true;
    tipTitle->text = Localization::Get("askTip");
}

void TipPanel::showTipPanel() {
    if (!canShow) return;
    GameData& data = GameData::getInstance();
    data.tickStartTime = prefs().getString(keys::kTipStart, kNoRefillPending);
    const bool showing = !isShowed;
    slide();
    if (!showing) return;
    data.isLock = true;
    updateButtons();
}

void TipPanel::updateButtons() {
    const GameData& data = GameData::getInstance();
    btnYes->interactable = data.tipRemain > 0;
    lb_notip->node().setActive(data.tipRemain <= 0);
    if (data.isLock) setRetryUsable(false);
}

void TipPanel::yesHandler() {
    if (!isShowed) return;
    showTipPanel();
    MainScript* main = mainScript();
    if (main) main->showHint();
    GameData& data = GameData::getInstance();
    if (data.tipRemain > 0) {
        --data.tipRemain;
        prefs().setInt(keys::kTipRemain, data.tipRemain);
        if (main) main->refreshTexts();
        // A start is stored only if no wait is pending. With three hints in hand, the wait runs
        // from the first one spent, and spending the others does not push it back.
        if (storedRefillStart(prefs().getString(keys::kTipStart, kNoRefillPending)) == 0) {
            data.tickStartTime = std::to_string(refillClock(appClock().now()));
            prefs().setString(keys::kTipStart, data.tickStartTime);
        }
    }
    canTick = data.tipRemain == 0;
    if (main) main->btnTip->interactable = false;
}

void TipPanel::noHandler() {
    if (isShowed) showTipPanel();
}

void TipPanel::onUpdate() {
    if (++n % kFramesPerTick != 0) return;
    if (canTick && GameData::getInstance().tipRemain == 0) refill();
}

void TipPanel::refill() {
    GameData& data = GameData::getInstance();
    // From the stored start, which a hint taken elsewhere may have set since this screen opened.
    data.tickStartTime = prefs().getString(keys::kTipStart, kNoRefillPending);
    // A wait that starts after now was begun before the clock was set back: it runs again from now, rather
    // than stand still until the clock comes back to where it was.
    if (const auto now = refillClock(appClock().now()); storedRefillStart(data.tickStartTime) > now) {
        // A stored start of 1000 with the clock at 400 becomes 400, and the full 300 seconds count
        // from there.
        data.tickStartTime = std::to_string(now);
        prefs().setString(keys::kTipStart, data.tickStartTime);
    }
    // With no wait pending the start is 0, so far back that nothing is left to wait and the hint
    // comes at once.
    const int left = secondsUntilRefill(data.tickStartTime, appClock().now());
    if (left <= 0) {
        prefs().setInt(keys::kTipRemain, 1);
        prefs().setString(keys::kTipStart, kNoRefillPending);
        data.tipRemain = 1;
        data.tickStartTime = kNoRefillPending;
        if (MainScript* main = mainScript()) main->refreshTexts();
        updateButtons();
    }
    lb_notip->text =
        Localization::Get("nextTip") + " " + std::to_string(left) + " " + Localization::Get("seconds");
}

void DotsTutorial::onStart() {
    if (prefs().getInt(keys::kFirstLaunch) == 0)
        Dotstutorial->show();
    else
        Dotstutorial->hide();
}

void DotsTutorial::CloseDotstutorial() {
    Dotstutorial->hide();
    prefs().setInt(keys::kFirstLaunch, 1);
}

void DotsTutorial::OpenDotstutorial() {
    Dotstutorial->show();
}

}  // namespace qh::connect
