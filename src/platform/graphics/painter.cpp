/*
 * Turns drawing calls into commands on a list, each stamped with the painter's transform, clip and
 * opacity. transformed() and clipped() return changed copies that add to the same list, so the
 * caller's state needs no restoring.
 */
#include "platform/graphics/painter.h"

#include <cmath>

namespace qh {
namespace {

/// The power of two to rasterise a scaled node at. A small overshoot or shrink still counts as 1.
float rasterStep(float scale) {
    constexpr float kLargestStretch = 1.2f;
    // Scales above 0.6 and up to 1.2 give 1, and 1.5 gives 2. A scale of 0 ends at the lower
    // limit.
    return std::clamp(std::exp2(std::ceil(std::log2(scale / kLargestStretch))), 0.25f, 8.0f);
}

}  // namespace

void Painter::box(const Rect& rect, Box box, Color color, float sweep) {
    // At most half the shorter side: radius 50 on 100 by 40 becomes 20, a pill.
    box.radius = std::min({box.radius, rect.size().x / 2, rect.size().y / 2});
    add({box, rect, color, sweep}, box.softness);
}

void Painter::sprite(const Rect& rect, const Sprite& sprite, Color tint, float sweep) {
    if (sprite) add({sprite, rect, tint, sweep}, 0);
}

void Painter::glyphs(const Rect& rect, const GlyphRun& run, Color color) {
    // Emoji bring their own colours, so only the alpha of the given one is kept.
    add({run, rect, run.face == Typeface::Emoji ? kWhite.withAlpha(color.a) : color}, run.size);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    // The round ends reach half the width beyond both points: a distance of 50 at width 4 makes a
    // pill 54 long.
    const Rect pill = Rect::around(Vec2{0}, {glm::distance(from, to) + width, width});
    transformed(Affine::from((from + to) / 2.0f, angleOf(to - from), Vec2{1})).box(pill, {width / 2}, color);
}

void Painter::blur() {
    // Pushed directly, as a blur has no rectangle for the tests in add() to judge.
    list_->commands.push_back({.what = Blur{}, .clip = staged_.clip});
}

void Painter::layer(const Rect& rect, std::shared_ptr<const DrawList> content) {
    add({Layer{std::move(content)}, rect, kWhite}, 0);
}

float Painter::density() const {
    const Vec2 scale = staged_.toPixels.scale() / staged_.pixelsPerUnit;
    return staged_.pixelsPerUnit * rasterStep(std::max(scale.x, scale.y));
}

Painter Painter::transformed(const Affine& inner) const {
    Painter painter = *this;
    painter.staged_.toPixels = staged_.toPixels * inner;
    return painter;
}

Painter Painter::clipped(const Rect& rect) const {
    Painter painter = *this;
    // Clips are upright rectangles in pixels, so under a turned transform this one is the bounds
    // of the turned rectangle. Nested clips can only shrink.
    painter.staged_.clip = staged_.clip.intersection(staged_.toPixels.bounds(rect));
    return painter;
}

void Painter::add(DrawCommand command, float overhang) {
    command.color.a *= staged_.opacity;
    // Written as a negation so that a NaN alpha or sweep is dropped too.
    if (!(command.color.a > 0 && command.sweep > 0) || command.rect.empty()) return;
    // The overhang keeps a command whose rectangle is outside the clip while its soft edge or
    // glyphs may still reach in.
    if (!staged_.toPixels.bounds(command.rect.grown(overhang)).overlaps(staged_.clip)) return;
    command.toPixels = staged_.toPixels;
    command.density = density();
    command.clip = staged_.clip;
    list_->commands.push_back(std::move(command));
}

}  // namespace qh
