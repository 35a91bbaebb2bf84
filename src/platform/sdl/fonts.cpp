#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <unordered_map>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/sdl/surfaces.h"

namespace qh::sdl {
namespace {

// In the order of Typeface.
constexpr std::array kFiles{"Inter-Medium.otf",    "Inter-SemiBold.otf",        "Inter-Bold.otf",
                            "Inter-ExtraBold.otf", "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf"};
/// The fonts for other scripts, in the order in which they are asked for a glyph.
constexpr auto kFallbackList = "fallbacks.txt";

constexpr int kMeasuringSize = 512;
// Point sizes are whole numbers; at this resolution a point is a quarter of a pixel.
constexpr unsigned kQuarterPixelDpi = 18;
// The emoji font has bitmaps of one size only, which suit text of this size.
constexpr float kEmojiSize = 116;

std::filesystem::path fontFolder() {
    return sharedFolder() / "fonts";
}

Font open(Typeface face) {
    const auto file = fontFolder() / kFiles.at(static_cast<std::size_t>(face));
    Font font(TTF_OpenFont(file.c_str(), face == Typeface::Emoji ? 0 : kMeasuringSize));
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    if (face != Typeface::Emoji) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

void setSize(TTF_Font* font, float pixelSize) {
    const int points = std::max(4, static_cast<int>(std::lround(pixelSize * 4)));
    TTF_SetFontSizeDPI(font, points, kQuarterPixelDpi, kQuarterPixelDpi);
}

/// The script that the run's letters are written in, as its four-letter code; the common characters and
/// marks that every script shares take the letters' script.
std::array<char, 5> scriptOf(const std::string& text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::array<char, 5> name{'Z', 'y', 'y', 'y', 0};
    for (const char32_t character : decodeUtf8(text)) {
        const hb_script_t script = hb_unicode_script(unicode, character);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
            continue;
        hb_tag_to_string(hb_script_to_iso15924_tag(script), name.data());
        break;
    }
    return name;
}

/// Grown at the top or the bottom so that its baseline lies as far from its centre as the text face's
/// does: the renderer centres every run in its rectangle.
Surface onBaseline(Surface drawn, float ascent, float faceAscent, float faceHeight) {
    if (!drawn) return drawn;
    const float faceAboveCentre = faceAscent - faceHeight / 2;
    const float aboveCentre = ascent - static_cast<float>(drawn->h) / 2;
    const int shift = static_cast<int>(std::lround(2 * (faceAboveCentre - aboveCentre)));
    if (shift == 0) return drawn;
    Surface grown(
        SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h + std::abs(shift), 32, drawn->format->format));
    if (!grown) return grown;
    SDL_Rect to{0, std::max(shift, 0), drawn->w, drawn->h};
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn.get(), nullptr, grown.get(), &to);
    return grown;
}

}  // namespace

/// A family for other scripts, opened only once text needs it: in regular and bold, for measuring and for
/// drawing alike.
struct Fallback {
    std::array<std::string, 2> files;
    long index = 0;
    std::array<Font, 2> measuring;
    std::array<Font, 2> drawing;
    bool failed = false;
};

/// Each face is open twice, so that drawing at a new size leaves the measuring one's glyph cache alone.
struct Fonts::Faces {
    TTF_Font* measuring(Typeface face) { return forMeasuring.at(static_cast<std::size_t>(face)).get(); }
    TTF_Font* drawing(Typeface face) { return forDrawing.at(static_cast<std::size_t>(face)).get(); }

    /// Its regular weight stands in for the medium and semi-bold faces, its bold for the two bolder ones.
    static std::size_t weightOf(Typeface face) {
        return face == Typeface::Bold || face == Typeface::ExtraBold;
    }

    TTF_Font* fallback(std::uint16_t number, std::size_t weight, bool forDrawing) {
        if (number == 0 || number > fallbacks.size()) return nullptr;
        Fallback& family = fallbacks[number - 1];
        Font& font = (forDrawing ? family.drawing : family.measuring)[weight];
        if (!font && !family.failed) {
            const auto file = fontFolder() / family.files[weight];
            font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, family.index));
            if (font) {
                TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
            } else {
                family.failed = true;
            }
        }
        return font.get();
    }

    Library library;
    std::array<Font, kFiles.size()> forMeasuring;
    std::array<Font, kFiles.size()> forDrawing;
    std::vector<Fallback> fallbacks;
    std::unordered_map<char32_t, std::uint16_t> fallbackOf;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        faces_->forMeasuring.at(i) = open(static_cast<Typeface>(i));
        faces_->forDrawing.at(i) = open(static_cast<Typeface>(i));
    }
    // Without the list, text in other scripts shows what the text font has, as it would with no such fonts.
    std::ifstream list(fontFolder() / kFallbackList);
    // Fallbacks are numbered by a std::uint16_t with 0 for none, so the list is read to that many at most.
    for (Fallback family; faces_->fallbacks.size() < std::numeric_limits<std::uint16_t>::max() &&
                          list >> family.files[0] >> family.files[1] >> family.index;
         family = Fallback{})
        faces_->fallbacks.push_back(std::move(family));
}

Fonts::~Fonts() = default;

bool Fonts::hasGlyph(Typeface face, char32_t character) {
    return TTF_GlyphIsProvided32(faces_->measuring(face), character) != 0;
}

std::uint16_t Fonts::fallbackFor(char32_t character) {
    const auto [found, added] = faces_->fallbackOf.try_emplace(character, 0);
    if (!added) return found->second;
    for (std::size_t number = 1; number <= faces_->fallbacks.size(); ++number) {
        const auto fallback = static_cast<std::uint16_t>(number);
        if (fallbackHasGlyph(fallback, character)) return found->second = fallback;
    }
    return 0;
}

bool Fonts::fallbackHasGlyph(std::uint16_t fallback, char32_t character) {
    TTF_Font* font = faces_->fallback(fallback, 0, false);
    return font != nullptr && TTF_GlyphIsProvided32(font, character) != 0;
}

float Fonts::width(const GlyphRun& run) {
    TTF_Font* font = run.fallback != 0 ? faces_->fallback(run.fallback, Faces::weightOf(run.face), false)
                                       : faces_->measuring(run.face);
    if (font == nullptr) return 0;
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    if (run.fallback != 0) TTF_SetFontScriptName(font, scriptOf(run.text).data());
    int pixels = 0;
    TTF_SizeUTF8(font, run.text.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / (run.face == Typeface::Emoji ? kEmojiSize : kMeasuringSize);
}

Surface Fonts::rasterise(const GlyphRun& run, float pixelSize) {
    if (run.fallback != 0) {
        TTF_Font* font = faces_->fallback(run.fallback, Faces::weightOf(run.face), true);
        if (font == nullptr) return nullptr;
        setSize(font, pixelSize);
        TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, scriptOf(run.text).data());
        TTF_Font* face = faces_->measuring(run.face);
        const float scale = pixelSize / kMeasuringSize;
        return onBaseline(Surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255})),
                          static_cast<float>(TTF_FontAscent(font)),
                          static_cast<float>(TTF_FontAscent(face)) * scale,
                          static_cast<float>(TTF_FontHeight(face)) * scale);
    }
    TTF_Font* font = faces_->drawing(run.face);
    if (run.face != Typeface::Emoji) {
        setSize(font, pixelSize);
        TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    Surface drawn(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}));
    if (!drawn || run.face != Typeface::Emoji) return drawn;
    const Size size{glm::round(Vec2{drawn->w, drawn->h} * pixelSize / kEmojiSize)};
    return resized(std::move(drawn), glm::max(size, 1));
}

}  // namespace qh::sdl
