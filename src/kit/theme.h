/*
 * Holds the colours, measures and text styles that widgets share, and palettes that group colours
 * by the surface beneath. A Themed component carries a palette for part of the tree, and paletteOf
 * finds it through a node's parents, so a widget's colours follow from where it is placed.
 */
#pragma once

#include "platform/base/color.h"
#include "platform/graphics/typesetter.h"
#include "platform/scene/component.h"

namespace qh::kit {

inline constexpr Color kPaper = Color::hex(0xF6F3EC);
inline constexpr Color kCard = Color::hex(0xFFFFFF);
inline constexpr Color kInk = Color::hex(0x16213E);
inline constexpr Color kSlate = Color::hex(0x27345A);
inline constexpr Color kMuted = Color::hex(0x5B6478);
inline constexpr Color kMutedOnInk = Color::hex(0xB9C2DC);
inline constexpr Color kLine = Color::hex(0xE2DED3);
inline constexpr Color kAmber = Color::hex(0xFDBE00);
inline constexpr Color kTeal = Color::hex(0x0B7A75);
inline constexpr Color kGreen = Color::hex(0x2E8B57);
inline constexpr Color kRed = Color::hex(0xC45252);
inline constexpr Color kBlue = Color::hex(0x2667C9);

inline constexpr float kMargin = 24;
inline constexpr float kGap = 12;
inline constexpr float kWideGap = 16;
inline constexpr float kRadius = 16;
inline constexpr float kCardRadius = 24;
inline constexpr float kButtonHeight = 68;
inline constexpr float kSmallestButton = 56;

inline constexpr TextStyle kCaption{16, Typeface::SemiBold};
inline constexpr TextStyle kBody{22, Typeface::Medium};
inline constexpr TextStyle kLabel{22, Typeface::SemiBold};
inline constexpr TextStyle kTitle{28, Typeface::Bold};
inline constexpr TextStyle kFigure{32, Typeface::Bold};

// Works on a copy, so a shared style can be realigned in a constant expression without changing
// the original.
constexpr TextStyle aligned(TextStyle style, Vec2 alignment) {
    style.alignment = alignment;
    return style;
}

/// The colours of a surface and of what stands on it.
struct Palette {
    Color page;
    Color text;
    Color muted;
    /// Tiles and secondary buttons.
    Color raised;
    Color track;
    // Read by raise, which adds its soft shadow only where this is set. Of the palettes below,
    // only kOnPaper sets it.
    bool castsShadows = false;
};

inline constexpr Palette kOnPaper{kPaper, kInk, kMuted, kCard, kLine, true};
inline constexpr Palette kOnCard{kCard, kInk, kMuted, Color::hex(0xF0ECE1), kLine};
inline constexpr Palette kOnInk{kInk, kWhite, kMutedOnInk, kSlate, Color::hex(0x3A4872)};

/// Gives the widgets made below its node their palette.
class Themed : public Component {
public:
    explicit Themed(const Palette& colors) : palette(colors) {}

    // A copy, so the palette passed in need not outlive the component.
    Palette palette;
};

// The reference may point into a Themed component, so it should not be kept beyond that
// component's life.
const Palette& paletteOf(const Node& node);

}  // namespace qh::kit
