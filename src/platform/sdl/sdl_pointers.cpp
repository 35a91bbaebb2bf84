/*
 * Frees each kind of SDL object with its matching library call, the overload being picked by the
 * pointer type the owner holds.
 */
#include "platform/sdl/sdl_pointers.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace qh::sdl {

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
// Must run before the texture's renderer is destroyed, as SDL frees a renderer's textures along
// with it.
void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void Deleter::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

}  // namespace qh::sdl
