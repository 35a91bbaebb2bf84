#pragma once

#include <string>

namespace qh {

/// Four weights of the text font, then the two fonts that stand in for it where it has no glyph.
enum class Typeface { Medium, SemiBold, Bold, ExtraBold, Icons, Emoji };

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual bool hasGlyph(Typeface face, char32_t character) = 0;
    /// At a font size of 1.
    virtual float width(Typeface face, const std::string& text) = 0;
};

}  // namespace qh
