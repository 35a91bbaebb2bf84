/*
 * Fills a dialog with one row per help line and a closing button, and shows it at once while its
 * stored key still reads 0.
 */
#include "kit/help_overlay.h"

#include "platform/storage/preferences.h"

namespace qh::kit {
namespace {

constexpr float kBadgeSize = 76;

void addLine(Node& body, const HelpLine& line) {
    Node& node = sized(row(body, "Line", 20), kBadgeSize + kGap);
    Node& badge = sized(area(node, "Illustration"), kBadgeSize).addChild("Badge");
    badge.add<AspectFit>();
    badge.add<Image>(blend(kCard, kTeal, 0.12f), Box{kBadgeSize});
    glyph(badge, "Icon", line.symbol, 42, kTeal);
    label(node, "Text", line.text, aligned(kBody, align::kLeft));
}

}  // namespace

HelpOverlay helpOverlay(Node& parent, std::string name, const Help& help) {
    Dialog& overlay = dialog(parent, std::move(name), "How to play");
    for (const HelpLine& line : help.lines) addLine(overlay.body(), line);

    Button& close = sized(button(overlay.body(), "Close", {"Got it", {}, Emphasis::Primary}), kButtonHeight);
    close.onClick(overlay, &Dialog::hide);
    if (const std::string& key = help.firstLaunchKey; !key.empty()) {
        // A second handler beside the hiding one, so closing does both. The key is copied, as
        // `help` may be gone by the time of the click.
        close.onClick(overlay, [key] { prefs().setInt(key, 1); });
        if (prefs().getInt(key) == 0) overlay.show();
    }
    return {overlay, close};
}

}  // namespace qh::kit
