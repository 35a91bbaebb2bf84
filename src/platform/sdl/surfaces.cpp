/*
 * Turns bitmaps, image files and box shapes into surfaces of an exact pixel size, in one 32-bit
 * format with alpha in the top byte. Pictures are loaded or converted first and then pass through
 * `resized`, while boxes are computed pixel by pixel from their distance to the edge. A failure
 * travels on as an empty surface, so steps can be chained and only the end result tested.
 */
#include "platform/sdl/surfaces.h"

#include <SDL_image.h>

#include <cmath>

namespace qh::sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kBytesPerPixel = 4;

// Steps by the pitch, which counts bytes and may include padding after a row's last pixel.
Uint32* rowOf(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch / kBytesPerPixel;
}

/// Negative inside. `point` is measured from the box's centre.
float distanceToEdge(Vec2 point, Vec2 halfSize, float radius) {
    // Shrinking the box by the radius leaves a core whose distance, less the radius, gives round
    // corners. With half size (10, 5) and radius 2, the point (10, 0) gives (2, -3), so 2 + 0 - 2
    // = 0: on the edge.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float coverage(float distance, const Box& box) {
    const float outer =
        box.softness > 0 ? glm::smoothstep(-box.softness, box.softness, -distance) : clamp01(0.5f - distance);
    // A stroke takes away the same shape shrunk by its width. With stroke 2 and no softness,
    // distance -1 gives 1 - 0 = 1, and distance -3 gives 1 - 1 = 0, hollow.
    return box.stroke > 0 ? outer - clamp01(0.5f - distance - box.stroke) : outer;
}

}  // namespace

Surface makeSurface(Size size) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kFormat));
}

Surface surfaceOf(const Bitmap& bitmap) {
    Surface surface = bitmap.pixels.empty() ? nullptr : makeSurface({bitmap.width, bitmap.height});
    if (!surface) return nullptr;
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      bitmap.width * kBytesPerPixel, kFormat, surface->pixels, surface->pitch);
    return surface;
}

Bitmap bitmapOf(SDL_Surface& surface) {
    Bitmap bitmap = Bitmap::filled(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface.w * kBytesPerPixel);
    return bitmap;
}

Surface resized(Surface source, Size size) {
    if (source && source->format->format != kFormat)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), kFormat, 0));
    // Each side halves until it reaches its target: 100 to 10 goes by 50, 25 and 13. A side that
    // grows gets there in one step. A failed allocation makes `source` empty, which ends the loop.
    while (source && Size{source->w, source->h} != size) {
        // A linear stretch reads two pixels each way, so it may halve at most.
        Surface next = makeSurface(glm::max(size, (Size{source->w, source->h} + 1) / 2));
        if (next) SDL_SoftStretchLinear(source.get(), nullptr, next.get(), nullptr);
        source = std::move(next);
    }
    return source;
}

Surface rasterise(const Picture& picture, Size size) {
    if (picture.file.empty()) return resized(surfaceOf(picture.bitmap), size);
    if (!picture.file.ends_with(".svg")) return resized(Surface(IMG_Load(picture.file.c_str())), size);

    SDL_RWops* file = SDL_RWFromFile(picture.file.c_str(), "rb");
    if (!file) return nullptr;
    // The loader keeps the drawing's proportions, so ask for the side that needs the most detail.
    const bool byWidth =
        static_cast<float>(size.x) / picture.size.x >= static_cast<float>(size.y) / picture.size.y;
    // A side given as 0 follows from the other. A 100 by 50 drawing wanted at 200 by 200 is loaded
    // by height, as 400 by 200, and then only shrunk. The loader leaves the file open, hence the
    // close below.
    Surface drawn(IMG_LoadSizedSVG_RW(file, byWidth ? size.x : 0, byWidth ? 0 : size.y));
    SDL_RWclose(file);
    return resized(std::move(drawn), size);
}

Surface rasterise(const Box& box, Size size, int margin) {
    Surface surface = makeSurface(size);
    if (!surface) return nullptr;
    const Vec2 center = Vec2{size} / 2.0f;
    const Vec2 halfSize = center - static_cast<float>(margin);
    const float radius = std::min({box.radius, halfSize.x, halfSize.y});
    // The shape is symmetric, so one quarter is computed and mirrored. Rounding up covers the
    // middle row and column of odd sizes, which mirror onto themselves.
    for (int y = 0; y < (size.y + 1) / 2; ++y) {
        Uint32* upper = rowOf(*surface, y);
        Uint32* lower = rowOf(*surface, size.y - 1 - y);
        for (int x = 0; x < (size.x + 1) / 2; ++x) {
            const float alpha = coverage(distanceToEdge(Vec2{x, y} + 0.5f - center, halfSize, radius), box);
            const Uint32 pixel = static_cast<Uint32>(std::lround(clamp01(alpha) * 255)) << 24 | 0xFFFFFFU;
            upper[x] = upper[size.x - 1 - x] = lower[x] = lower[size.x - 1 - x] = pixel;
        }
    }
    return surface;
}

bool savePng(const Bitmap& bitmap, const std::string& file) {
    const Surface surface = surfaceOf(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace qh::sdl
