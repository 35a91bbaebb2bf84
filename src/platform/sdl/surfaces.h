#pragma once

#include <glm/vec2.hpp>

#include "platform/graphics/draw_list.h"
#include "platform/sdl/sdl_pointers.h"

// Pictures in memory. Each function returns an empty surface when it fails or is given one.
namespace qh::sdl {

using Size = glm::ivec2;

Surface makeSurface(Size size);
Surface surfaceOf(const Bitmap& bitmap);
Bitmap bitmapOf(SDL_Surface& surface);

/// Averages when it shrinks, so that fine detail does not sparkle.
Surface resized(Surface source, Size size);
Surface rasterise(const Picture& picture, Size size);
/// White, with the box's coverage as alpha. The box, in pixels, lies `margin` inside each edge.
Surface rasterise(const Box& box, Size size, int margin);

bool savePng(const Bitmap& bitmap, const std::string& file);

}  // namespace qh::sdl
