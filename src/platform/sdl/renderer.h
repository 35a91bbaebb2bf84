#pragma once

#include "platform/sdl/texture_cache.h"

struct SDL_Rect;

namespace qh::sdl {

/// Carries out draw lists on an SDL renderer, accelerated or not.
class Renderer {
public:
    Renderer(Owned<SDL_Renderer> target, Fonts& fonts)
        : target_(std::move(target)), cache_(*target_, fonts) {}

    SDL_Renderer& target() { return *target_; }
    void draw(const DrawList& list);
    /// For when the graphics device has lost its textures.
    void forgetTextures() { cache_.clear(); }

private:
    void draw(const Box& box, const DrawCommand& command);
    void draw(const Sprite& sprite, const DrawCommand& command);
    void draw(const GlyphRun& run, const DrawCommand& command);
    void draw(const Blur& blur, const DrawCommand& command);

    void drawUprightBox(const Box& box, const DrawCommand& command);
    /// Maps `source` of the texture onto `rect` of the command's space.
    void place(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect, const DrawCommand& command);
    void placeSector(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                     const DrawCommand& command);

    Owned<SDL_Renderer> target_;
    TextureCache cache_;
};

}  // namespace qh::sdl
