#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>

#include "platform/base/files.h"
#include "platform/sdl/surfaces.h"

namespace qh::sdl {
namespace {

// In the order of Typeface.
constexpr std::array kFiles{"Inter-Medium.otf",    "Inter-SemiBold.otf",        "Inter-Bold.otf",
                            "Inter-ExtraBold.otf", "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf"};

constexpr int kMeasuringSize = 512;
// Point sizes are whole numbers; at this resolution a point is a quarter of a pixel.
constexpr unsigned kQuarterPixelDpi = 18;
// The emoji font has bitmaps of one size only, which suit text of this size.
constexpr float kEmojiSize = 116;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

Font open(Typeface face) {
    const auto file = sharedFolder() / "fonts" / kFiles.at(static_cast<std::size_t>(face));
    Font font(TTF_OpenFont(file.c_str(), face == Typeface::Emoji ? 0 : kMeasuringSize));
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    if (face != Typeface::Emoji) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

}  // namespace

/// Each face is open twice, so that drawing at a new size leaves the measuring one's glyph cache alone.
struct Fonts::Faces {
    TTF_Font* measuring(Typeface face) { return forMeasuring.at(static_cast<std::size_t>(face)).get(); }
    TTF_Font* drawing(Typeface face) { return forDrawing.at(static_cast<std::size_t>(face)).get(); }

    Library library;
    std::array<Font, kFiles.size()> forMeasuring;
    std::array<Font, kFiles.size()> forDrawing;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        faces_->forMeasuring.at(i) = open(static_cast<Typeface>(i));
        faces_->forDrawing.at(i) = open(static_cast<Typeface>(i));
    }
}

Fonts::~Fonts() = default;

bool Fonts::hasGlyph(Typeface face, char32_t character) {
    return TTF_GlyphIsProvided32(faces_->measuring(face), character) != 0;
}

float Fonts::width(Typeface face, const std::string& text) {
    int pixels = 0;
    TTF_SizeUTF8(faces_->measuring(face), text.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / (face == Typeface::Emoji ? kEmojiSize : kMeasuringSize);
}

Surface Fonts::rasterise(Typeface face, const std::string& text, float pixelSize) {
    TTF_Font* font = faces_->drawing(face);
    if (face != Typeface::Emoji) {
        const int points = std::max(4, static_cast<int>(std::lround(pixelSize * 4)));
        TTF_SetFontSizeDPI(font, points, kQuarterPixelDpi, kQuarterPixelDpi);
    }
    Surface drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    if (!drawn || face != Typeface::Emoji) return drawn;
    const Size size{glm::round(Vec2{drawn->w, drawn->h} * pixelSize / kEmojiSize)};
    return resized(std::move(drawn), glm::max(size, 1));
}

}  // namespace qh::sdl
