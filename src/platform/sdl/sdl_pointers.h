#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
// The font library names its own font type so; the name is not ours to choose.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace qh::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(_TTF_Font* font) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;
using Surface = Owned<SDL_Surface>;
using Texture = Owned<SDL_Texture>;
using Font = Owned<_TTF_Font>;

}  // namespace qh::sdl
