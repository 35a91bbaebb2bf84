#pragma once

#include <SDL.h>

namespace qh::sdl {

/// Blends a colour over a rectangle of a picture in memory with the arithmetic of SDL's software
/// renderer, to the pixel, several pixels at a time: a translucent fill is most of what a panel's shade
/// or a board's glass costs. Only within the surface's clip. False, drawing nothing, for a picture in a
/// format other than 32-bit RGB with or without alpha, which is left to SDL.
bool blendFill(SDL_Surface& surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

}  // namespace qh::sdl
