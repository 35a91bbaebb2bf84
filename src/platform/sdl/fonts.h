#pragma once

#include "platform/graphics/typeface.h"
#include "platform/sdl/sdl_pointers.h"

namespace qh::sdl {

class Fonts : public FontMetrics {
public:
    /// Throws if a font is missing.
    Fonts();
    ~Fonts() override;

    bool hasGlyph(Typeface face, char32_t character) override;
    float width(Typeface face, const std::string& text) override;

    /// White, or in colour for emoji, as high as the font's line.
    Surface rasterise(Typeface face, const std::string& text, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace qh::sdl
