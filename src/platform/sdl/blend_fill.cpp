#include "platform/sdl/blend_fill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qh::sdl {
namespace {

/// x / 255, rounded down, exactly for every x up to 255 * 255.
constexpr unsigned divideBy255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

/// SDL multiplies the colour by its alpha once; then it multiplies each channel of a pixel by what the
/// colour leaves showing, divides by 255 rounding down, and adds the colour. A picture without alpha gets
/// a zero top byte.
struct Blend {
    unsigned keep = 0;
    Uint32 add = 0;
    Uint32 kept = 0;
};

Uint32 blended(Uint32 pixel, const Blend& blend) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned channel = (pixel >> shift) & 0xffU;
        out |= (divideBy255(blend.keep * channel) + ((blend.add >> shift) & 0xffU)) << shift;
    }
    return out & blend.kept;
}

void blendRow(Uint32* pixels, int count, const Blend& blend) {
    int x = 0;
#if defined(__SSE2__)
    // Eight channels at a time, in 16 bits: 255 * 255 + 1 + 254 still fits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(blend.keep));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add = _mm_set1_epi32(static_cast<int>(blend.add));
    const __m128i kept = _mm_set1_epi32(static_cast<int>(blend.kept));
    const auto divided = [&](__m128i channels) {
        const __m128i product = _mm_mullo_epi16(channels, keep);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i four = _mm_loadu_si128(at);
        const __m128i low = divided(_mm_unpacklo_epi8(four, zero));
        const __m128i high = divided(_mm_unpackhi_epi8(four, zero));
        // No channel passes 255, so bytes add without carrying.
        const __m128i sum = _mm_add_epi8(_mm_packus_epi16(low, high), add);
        _mm_storeu_si128(at, _mm_and_si128(sum, kept));
    }
#endif
    for (; x < count; ++x) pixels[x] = blended(pixels[x], blend);
}

}  // namespace

bool blendFill(SDL_Surface& surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &surface.clip_rect, &area)) return true;
    const auto premultiplied = [a](Uint8 channel) { return (unsigned{channel} * a) / 255; };
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const Blend blend{
        255U - a,
        (alpha ? Uint32{a} << 24 : 0U) | premultiplied(r) << 16 | premultiplied(g) << 8 | premultiplied(b),
        alpha ? 0xffffffffU : 0x00ffffffU};
    auto* rows = static_cast<Uint8*>(surface.pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(surface.pitch) * y);
        blendRow(row + area.x, area.w, blend);
    }
    return true;
}

}  // namespace qh::sdl
