/*
 * Shows the engine's current alert as a dialog on a canvas of its own that outlives scene changes.
 * Each change to the alerts clears that canvas and builds the dialog anew.
 */
#include "kit/alert_view.h"

#include "kit/dialog.h"
#include "platform/base/strings.h"
#include "platform/device/alerts.h"
#include "platform/graphics/canvas.h"

namespace qh::kit {
namespace {

constexpr int kAboveEverything = 1000;

void addChoices(Node& body, const std::vector<Alert::Choice>& choices) {
    Node& buttons = sized(row(body, "Buttons"), kButtonHeight);
    // The positive choice comes first in the list and last in the row, under the thumb.
    for (std::size_t i = choices.size(); i-- > 0;) {
        // `i` stays the choice's place in the list, though the row is built backwards: two choices
        // give Button2, then Button1, which is the primary one and reports 0.
        const ButtonFace face{choices[i].label, {}, i == 0 ? Emphasis::Primary : Emphasis::Secondary};
        button(buttons, "Button" + std::to_string(i + 1), face).onClick(buttons, [i] { alerts().choose(i); });
    }
}

void showCurrentAlert(Node& canvas) {
    // Clearing comes before the check for an alert, so a dismissed one disappears even when none
    // follows.
    canvas.destroyChildrenNow();
    const Alert* alert = alerts().showing();
    if (!alert) return;
    Dialog& view = dialog(canvas, "Dialog", alert->title);
    paragraph(view.body(), "Message", std::string(trim(alert->message)), aligned(kBody, align::kLeft));
    addChoices(view.body(), alert->choices());
    view.show();
}

}  // namespace

void installAlertView(Scene& scene) {
    Node& canvas = addCanvas(scene, "Alert", kAboveEverything);
    scene.keep(canvas);
    alerts().changed.subscribe(canvas, [&canvas] { showCurrentAlert(canvas); });
}

}  // namespace qh::kit
