/*
 * Builds the parts that screens have in common: a body area that leaves room for the top bar, and
 * a panel with a progress ring and a button column. The panel's layout callback measures the
 * buttons first and gives the ring what remains, choosing between two arrangements by the canvas
 * orientation.
 */
#include "games/words/screens/screen_parts.h"

#include "kit/page.h"
#include "platform/graphics/canvas.h"

namespace qh::wordgame {

Node& screenBody(Node& screen) {
    Node& node = kit::area(screen, "Body");
    node.anchors = Anchors::fill({kit::kMargin, kit::kTopBarHeight + 4, kit::kMargin, kit::kMargin});
    return node;
}

ProgressPanel progressPanel(Node& body, std::string caption) {
    Node& ringNode = kit::area(body, "ProgressRing");
    auto& ring = ringNode.add<ProgressRing>();
    ring.trackColor = kit::kLine;
    ring.fillColor = kit::kTeal;
    ring.thickness = 18;
    // Assigning the label does not refresh its text, so it starts with what percentLabel gives for
    // zero.
    ring.percentText = kit::label(ringNode, "Percent", "0%", {48, Typeface::ExtraBold});
    kit::label(ringNode, "Caption", std::move(caption), kit::kCaption, kit::kMuted).node().anchors =
        Anchors::pinned({0.5f, 0.5f}, {200, 24}, {0, -40});

    Node& buttons = kit::column(body, "Buttons", kit::kGap);
    // The captures refer to the nodes, not to this function's locals, so the callback can run
    // later as long as both nodes live.
    body.add<CustomLayout>([&ringNode, &buttons](Node& self) {
        const Rect rect = self.rect();
        const float height = buttons.get<Stack>()->neededLength();
        if (Canvas::landscape()) {
            const float half = rect.size().x / 2;
            ringNode.anchors =
                Anchors::exactly({rect.min, {rect.min.x + half - kit::kMargin, rect.max.y}}, rect);
            // Half the height below the centre line, so that the column is centred beside the
            // ring.
            const float y = rect.center().y - height / 2;
            buttons.anchors = Anchors::exactly({{rect.min.x + half, y}, {rect.max.x, y + height}}, rect);
        } else {
            // The column takes the low end of y and the ring the rest: with a body 600 high and
            // buttons 200 high, the ring spans 200 to 600, less a margin at each end.
            buttons.anchors = Anchors::exactly({rect.min, {rect.max.x, rect.min.y + height}}, rect);
            ringNode.anchors = Anchors::exactly(
                {{rect.min.x, rect.min.y + height + kit::kMargin}, {rect.max.x, rect.max.y - kit::kMargin}},
                rect);
        }
    });
    return {ring, buttons};
}

}  // namespace qh::wordgame
