/*
 * Paints the hangman picture and the row of letter slots from plain lines, boxes and glyphs. The
 * picture is laid out in unit coordinates that Frame turns into positions and widths, so it scales
 * with its rectangle and keeps its proportions. Its stage and outcome are fixed when it is made,
 * while WordSlots reads its text anew at each paint.
 */
#include "games/words/hangman/hangman_drawing.h"

#include <algorithm>

#include "kit/theme.h"
#include "platform/graphics/painter.h"

namespace qh::hangman {
namespace {

constexpr Color kWood = Color::hex(0x8A6A4A);
constexpr Color kFigure = kit::kInk;

/// Maps a unit square, y up, onto the largest square in the rectangle.
struct Frame {
    Vec2 origin;
    float side;

    explicit Frame(const Rect& rect) {
        side = std::min(rect.size().x, rect.size().y);
        // Puts x = 0.56 of the unit square, not its middle, at the centre of the rectangle. In a
        // rectangle of 200 by 100 the side is 100 and the origin is (44, 0), so x = 0.56 lands on
        // 100.
        origin = rect.center() - Vec2{side * 0.56f, side / 2};
    }
    Vec2 at(float x, float y) const { return origin + Vec2{x, y} * side; }
    float len(float unit) const { return unit * side; }
};

void circle(Painter& painter, const Frame& frame, Vec2 centre, float radius, Color color, float stroke) {
    const Vec2 middle = frame.at(centre.x, centre.y);
    const float r = frame.len(radius);
    // A square box whose corner radius is half its side comes out as a circle.
    painter.box(Rect::around(middle, Vec2{2 * r}), Box{r, frame.len(stroke)}, color);
}

void gallows(Painter& painter, const Frame& f, bool withRope) {
    const float w = f.len(0.035f);
    painter.line(f.at(0.08f, 0.06f), f.at(0.62f, 0.06f), w, kWood);
    painter.line(f.at(0.22f, 0.06f), f.at(0.22f, 0.94f), w, kWood);
    painter.line(f.at(0.22f, 0.94f), f.at(0.66f, 0.94f), w, kWood);
    painter.line(f.at(0.22f, 0.80f), f.at(0.36f, 0.94f), w * 0.8f, kWood);
    // The rope ends at 0.82, just where the head begins: its centre is at 0.75 and its radius is
    // 0.07. Move one and the other must follow.
    if (withRope) painter.line(f.at(0.62f, 0.94f), f.at(0.62f, 0.82f), f.len(0.014f), kWood);
}

}  // namespace

void HangmanPicture::paint(Painter& painter) {
    const Frame f(painter.rect());
    const float w = f.len(0.028f);
    // The stage plays no part once the figure is free.
    if (freed_) {
        // Free of the rope: the figure stands on the ground beside the empty gallows, arms raised.
        gallows(painter, f, false);
        const float x = 0.72f;
        circle(painter, f, {x, 0.66f}, 0.07f, kFigure, 0.022f);
        // The two strokes meet at their lowest point, since y grows upwards, and so form a smile.
        painter.line(f.at(x - 0.03f, 0.64f), f.at(x, 0.62f), f.len(0.012f), kFigure);
        painter.line(f.at(x, 0.62f), f.at(x + 0.03f, 0.64f), f.len(0.012f), kFigure);
        painter.line(f.at(x, 0.59f), f.at(x, 0.32f), w, kFigure);
        // The hands end at 0.66, above the shoulders at 0.52, which raises the arms.
        painter.line(f.at(x, 0.52f), f.at(x - 0.14f, 0.66f), w, kFigure);
        painter.line(f.at(x, 0.52f), f.at(x + 0.14f, 0.66f), w, kFigure);
        painter.line(f.at(x, 0.32f), f.at(x - 0.10f, 0.07f), w, kFigure);
        painter.line(f.at(x, 0.32f), f.at(x + 0.10f, 0.07f), w, kFigure);
        circle(painter, f, {x + 0.16f, 0.80f}, 0.02f, kit::kAmber, 0);
        circle(painter, f, {x - 0.18f, 0.76f}, 0.015f, kit::kTeal, 0);
        return;
    }
    gallows(painter, f, true);
    const float x = 0.62f;
    // The stages add up: each test draws one more part and keeps the earlier ones, so stage 3
    // shows head, body and one arm. Stage 0 shows only the gallows and rope.
    if (stage_ >= 1) circle(painter, f, {x, 0.75f}, 0.07f, kFigure, 0.022f);
    if (stage_ >= 2) painter.line(f.at(x, 0.68f), f.at(x, 0.42f), w, kFigure);
    if (stage_ >= 3) painter.line(f.at(x, 0.62f), f.at(x - 0.13f, 0.50f), w, kFigure);
    if (stage_ >= 4) painter.line(f.at(x, 0.62f), f.at(x + 0.13f, 0.50f), w, kFigure);
    if (stage_ >= 5) painter.line(f.at(x, 0.42f), f.at(x - 0.10f, 0.22f), w, kFigure);
    if (stage_ >= 6) painter.line(f.at(x, 0.42f), f.at(x + 0.10f, 0.22f), w, kFigure);
    if (stage_ >= 7) {
        const float eye = f.len(0.009f);
        // Each eye is a cross of two strokes, 0.025 to either side of the head's middle and
        // centred at height 0.76.
        for (const float side : {-0.025f, 0.025f}) {
            painter.line(f.at(x + side - 0.012f, 0.772f), f.at(x + side + 0.012f, 0.748f), eye, kit::kRed);
            painter.line(f.at(x + side - 0.012f, 0.748f), f.at(x + side + 0.012f, 0.772f), eye, kit::kRed);
        }
    }
}

void WordSlots::paint(Painter& painter) {
    const Rect rect = painter.rect();
    const int count = int(text.size());
    // Without this an empty word would divide by zero below.
    if (count == 0) return;
    // Long words shrink to fit: 10 characters in a width of 300 get 30 each, while 4 characters
    // stop at 48.
    const float cell = std::min(48.0f, rect.size().x / float(count));
    const float gap = cell * 0.14f;
    const float height = std::min(rect.size().y, cell * 1.3f);
    float x = rect.center().x - cell * float(count) / 2;
    const float bottom = rect.center().y - height / 2;
    for (const char character : text) {
        // Half the gap comes off either side, so a cell of 30 leaves a slot of 25.8 and neighbours
        // stand 4.2 apart.
        const Rect slot{{x + gap / 2, bottom}, {x + cell - gap / 2, bottom + height}};
        // Advanced before any continue, so that a space or a blank still takes up its cell.
        x += cell;
        if (character == ' ') continue;
        const bool blank = character == '-';
        // Punctuation is drawn without a bar, as it is not something to guess. The cast matters
        // because isalpha is undefined for negative values.
        if (blank || std::isalpha(static_cast<unsigned char>(character)))
            painter.box({slot.min, {slot.max.x, slot.min.y + 4}}, Box{2}, slotColor);
        if (blank) continue;
        // Starts 6 above the slot's bottom: 4 for the bar and 2 of clearance.
        const Rect above{{slot.min.x, slot.min.y + 6}, slot.max};
        painter.glyphs(above, GlyphRun{std::string(1, character), Typeface::Bold, cell * 0.78f}, letterColor);
    }
}

}  // namespace qh::hangman
