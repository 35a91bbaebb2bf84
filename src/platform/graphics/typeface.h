#pragma once

#include <cstdint>
#include <string>

namespace qh {

/// Four weights of the text font, then the two fonts that stand in for it where it has no glyph.
enum class Typeface { Medium, SemiBold, Bold, ExtraBold, Icons, Emoji };

struct GlyphRun;

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual bool hasGlyph(Typeface face, char32_t character) = 0;
    /// The first of the fonts for other scripts that has the character, counted from 1; 0 where none has.
    virtual std::uint16_t fallbackFor(char32_t character) = 0;
    virtual bool fallbackHasGlyph(std::uint16_t fallback, char32_t character) = 0;
    /// Of the run's text in its face or fallback, shaped in its direction, at a font size of 1.
    virtual float width(const GlyphRun& run) = 0;
};

}  // namespace qh
