#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/sdl/sdl_pointers.h"

namespace qh::sdl {

class Fonts : public FontMetrics {
public:
    /// Throws if a font is missing.
    Fonts();
    ~Fonts() override;

    bool hasGlyph(Typeface face, char32_t character) override;
    std::uint16_t fallbackFor(char32_t character) override;
    bool fallbackHasGlyph(std::uint16_t fallback, char32_t character) override;
    float width(const GlyphRun& run) override;

    /// White, or in colour for emoji, as high as the line of the run's face, on the same baseline.
    Surface rasterise(const GlyphRun& run, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace qh::sdl
