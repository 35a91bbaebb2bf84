/*
 * Compares blendFill with SDL's software renderer bit by bit. For each format, colour and alpha,
 * two equal surfaces are built, SDL fills one and blendFill the other within the same clip, and
 * their bytes are compared. SDL's result is the reference, so no expected colours are written
 * down. A last case checks that a format with another channel order is refused.
 */
#include "platform/sdl/blend_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/sdl/sdl_pointers.h"

namespace qh::sdl {
namespace {

/// Every value of every channel beside every other: red runs down the rows, alpha and green across them.
Surface everyPixel(Uint32 format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, format));
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < 256; ++x) {
            const auto channel = [](int value) { return static_cast<Uint32>(value & 0xff); };
            // The pixel at x 10, y 200 gets alpha 10, red 200, green 245 and blue 70 + 600 = 670,
            // which the mask cuts to 158.
            row[x] = channel(x) << 24 | channel(y) << 16 | channel(255 - x) << 8 | channel(x * 7 + y * 3);
        }
    }
    return surface;
}

bool samePixels(const SDL_Surface& one, const SDL_Surface& other) {
    for (int y = 0; y < one.h; ++y) {
        // Rows are compared over their pixels alone, as the pitch may include padding. Both
        // surfaces must have the same size and four bytes a pixel.
        if (std::memcmp(static_cast<const Uint8*>(one.pixels) + y * one.pitch,
                        static_cast<const Uint8*>(other.pixels) + y * other.pitch,
                        static_cast<std::size_t>(one.w) * 4) != 0)
            return false;
    }
    return true;
}

/// A translucent fill blended by hand is the one SDL's software renderer blends, to the bit, within the
/// clip and across row ends that are not a whole number of the pixels taken at once.
TEST(BlendFill, BlendsAsSdlsSoftwareRendererDoes) {
    // The zeros in the alpha place are not used; the alpha comes from the next list.
    const std::array colours{SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{13, 200, 97, 0}};
    const std::array alphas{0, 1, 2, 77, 128, 179, 254, 255};
    const SDL_Rect clip{3, 2, 251, 253};
    // Within the clip this covers x 4 to 253 and y 5 to 254. Each row is 250 pixels, which leaves
    // 2 over after groups of 4 or 8, and the rectangle's lower edge lies beyond the surface.
    const SDL_Rect rect{4, 5, 250, 260};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const SDL_Color colour : colours) {
            for (const int alpha : alphas) {
                const Surface bySdl = everyPixel(format);
                const Surface byHand = everyPixel(format);
                {
                    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
                    ASSERT_TRUE(renderer);
                    SDL_RenderSetClipRect(renderer.get(), &clip);
                    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b,
                                           static_cast<Uint8>(alpha));
                    SDL_RenderFillRect(renderer.get(), &rect);
                    // SDL may queue its drawing, so it is flushed, and the renderer is gone before
                    // its surface is read.
                    SDL_RenderFlush(renderer.get());
                }
                // blendFill is given no clip of its own, so the clip is set on the surface.
                SDL_SetClipRect(byHand.get(), &clip);
                ASSERT_TRUE(
                    blendFill(*byHand, rect, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha)));
                EXPECT_TRUE(samePixels(*bySdl, *byHand))
                    << SDL_GetPixelFormatName(format) << " colour " << int{colour.r} << "," << int{colour.g}
                    << "," << int{colour.b} << " alpha " << alpha;
            }
        }
    }
    const Surface other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(blendFill(*other, {0, 0, 4, 4}, 1, 2, 3, 4));
}

}  // namespace
}  // namespace qh::sdl
