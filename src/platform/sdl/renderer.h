#pragma once

#include <optional>

#include "platform/sdl/texture_cache.h"

struct SDL_Rect;

namespace qh::sdl {

/// Carries out draw lists on an SDL renderer, accelerated or not.
///
/// A software renderer keeps its picture from one list to the next, so there only the part of the picture
/// that the change between the two lists touches is drawn again.
class Renderer {
public:
    Renderer(Owned<SDL_Renderer> target, Fonts& fonts);

    SDL_Renderer& target() { return *target_; }
    void draw(const DrawList& list);
    /// For when the graphics device has lost its textures, or the picture is to be drawn whole.
    void forgetTextures() {
        cache_.clear();
        shown_.reset();
    }

private:
    /// The rectangle of pixels that must be drawn again to turn the picture of `shown_` into that of `list`,
    /// or nothing when all of it must.
    std::optional<SDL_Rect> changedPart(const DrawList& list) const;
    void drawCommands(const DrawList& list, const SDL_Rect* within);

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
    bool keepsPicture_ = false;
    std::optional<DrawList> shown_;
};

}  // namespace qh::sdl
