/*
 * Lays text out in the node's rectangle and paints its runs; paint, overflows and inkRect share
 * one layout, which layoutIn rebuilds when its inputs change.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/painter.h"
#include "platform/scene/node.h"

namespace qh {

bool Text::overflows() {
    return layoutIn(node().size()).overflows;
}

float Text::heightAt(float width) const {
    // A smallest scale of 1 rules out shrinking, and the box's zero height lets any number of
    // lines through.
    TextStyle fullSize = style;
    fullSize.smallestScale = 1;
    return typesetter().layOut(text, fullSize, {width, 0}).extent.y;
}

Rect Text::inkRect() {
    const Rect box = node().rect();
    const auto& runs = layoutIn(box.size()).runs;
    if (runs.empty()) return {box.min, box.min};
    Rect ink = runs.front().rect;
    for (const auto& run : runs) ink = {glm::min(ink.min, run.rect.min), glm::max(ink.max, run.rect.max)};
    return {ink.min + box.min, ink.max + box.min};
}

void Text::paint(Painter& painter) {
    const Vec2 corner = painter.rect().min;
    for (const auto& [glyphs, rect] : layoutIn(painter.rect().size()).runs) {
        painter.glyphs({rect.min + corner, rect.max + corner}, glyphs, color);
    }
}

const TextLayout& Text::layoutIn(Vec2 box) {
    // Text and style are public fields that change without notice, so they are compared here.
    if (laidOut_.box != box || laidOut_.style != style || laidOut_.text != text) {
        laidOut_ = {text, style, box};
        layout_ = typesetter().layOut(text, style, box);
    }
    return layout_;
}

}  // namespace qh
