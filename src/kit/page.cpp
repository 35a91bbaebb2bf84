/*
 * Sets up themed canvases, the top bar and the frame of a game page. gamePage() makes the parts
 * once; from then on arrange() gives them their rectangles at layout, from the screen's
 * orientation and from which parts are in use. Strips carries the space left from part to part,
 * which makes the order of the calls matter: stats and actions are cut off first, then the
 * controls, and in portrait the board takes the rest.
 */
#include "kit/page.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

namespace qh::kit {
namespace {

constexpr float kStatsHeight = 80;
constexpr float kSideWidth = 400;

/// Hands out strips from the top and the bottom of a rectangle.
struct Strips {
    Rect left;

    // y grows upwards, so the top strip hangs from max.y. An unused part is still given its
    // rectangle but takes nothing from `left`: a strip of 80 off a height of 600 leaves 520 less
    // the gap if in use, and otherwise the full 600.
    Rect fromTop(const Node& part, float height) {
        const Rect strip{{left.min.x, left.max.y - height}, left.max};
        if (inUse(part)) left.max.y -= height + kWideGap;
        return strip;
    }

    Rect fromBottom(const Node& part, float height) {
        const Rect strip{left.min, {left.max.x, left.min.y + height}};
        if (inUse(part)) left.min.y += height + kWideGap;
        return strip;
    }

    static bool inUse(const Node& part) { return std::ranges::any_of(part.children(), &Node::active); }
};

void arrange(const GamePage& page, const GamePage::Settings& settings) {
    const Rect whole = page.node.rect();
    const auto put = [&](Node& part, const Rect& rect) { part.anchors = Anchors::exactly(rect, whole); };
    const bool landscape = Canvas::landscape();
    // The side includes its margins, so kSideWidth remains for the parts once the insets below are
    // taken off.
    const Rect side =
        landscape ? Rect{{whole.max.x - kSideWidth - 2 * kMargin, whole.min.y}, whole.max} : whole;

    put(page.bar.node, {{side.min.x, side.max.y - kTopBarHeight}, side.max});
    Strips strips{Insets{kMargin, kTopBarHeight + 4, kMargin, kMargin}.inside(side)};
    put(page.stats, strips.fromTop(page.stats, kStatsHeight));
    put(page.actions, strips.fromBottom(page.actions, kButtonHeight));
    if (landscape) {
        put(page.controls, strips.left);
        put(page.board,
            Insets{settings.boardMargin, settings.boardMargin, side.size().x, settings.boardMargin}.inside(
                whole));
    } else {
        // Controls that know their own height say so with an extent.
        const auto* extent = page.controls.get<Extent>();
        put(page.controls,
            strips.fromBottom(page.controls, extent ? extent->length : settings.controlsHeight));
        // The strips already lie kMargin in, so just the difference is added; a boardMargin of 0
        // gives a negative inset that widens the board to the edges.
        put(page.board, Insets::symmetric(settings.boardMargin - kMargin, 0).inside(strips.left));
    }
}

}  // namespace

Node& themedCanvas(Scene& scene, const Palette& palette) {
    scene.background = palette.page;
    return addCanvas(scene).add<Themed>(palette).node();
}

TopBar topBar(Node& parent, std::string title, std::string backIcon) {
    Node& bar = row(parent, "TopBar", 6, Insets::all((kTopBarHeight - kSmallestButton) / 2));
    bar.anchors = Anchors::top(kTopBarHeight);
    Button& back = iconButton(bar, "Back", std::move(backIcon));
    return {bar, back, label(bar, "Title", std::move(title), aligned(kTitle, align::kLeft))};
}

GamePage gamePage(Node& parent, const GamePage::Settings& settings) {
    Node& node = area(parent, "Page");
    const GamePage page{node,
                        topBar(node, settings.title, settings.backIcon),
                        row(node, "Stats"),
                        area(node, "Board"),
                        area(node, "Controls"),
                        row(node, "Actions")};
    // Captures copies, as the layout outlives this call: page is a bundle of references to the
    // nodes, and settings may be the caller's temporary.
    node.add<CustomLayout>([page, settings](Node& /*self*/) { arrange(page, settings); });
    return page;
}

}  // namespace qh::kit
