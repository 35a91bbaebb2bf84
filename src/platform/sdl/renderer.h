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
    /// Whether a layer drawn without smoothing, as it moved, waits to be drawn smoothly by the next list.
    bool smoothingPending() const { return !roughLayers_.empty(); }
    /// For when the graphics device has lost its textures.
    void forgetTextures() {
        cache_.clear();
        layers_.clear();
        shown_.reset();
    }
    /// For when the next picture is to be drawn whole.
    void forgetPicture() { shown_.reset(); }

private:
    /// The rectangle of pixels that must be drawn again to turn the picture of `shown_` into that of `list`,
    /// or nothing when all of it must.
    std::optional<SDL_Rect> changedPart(const DrawList& list) const;
    void drawCommands(const DrawList& list, const SDL_Rect* within, Color clearTo);

    void draw(const Box& box, const DrawCommand& command);
    void draw(const Sprite& sprite, const DrawCommand& command);
    void draw(const GlyphRun& run, const DrawCommand& command);
    void draw(const Blur& blur, const DrawCommand& command);
    void draw(const Layer& layer, const DrawCommand& command);

    void drawUprightBox(const Box& box, const DrawCommand& command);
    /// Maps `source` of the texture onto `rect` of the command's space.
    void place(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect, const DrawCommand& command);
    void placeSector(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                     const DrawCommand& command);

    /// A layer's picture. While it moves from frame to frame it is turned without smoothing, which costs a
    /// third or less; the frame after it comes to rest draws it again smoothly.
    struct LayerPicture {
        std::shared_ptr<const DrawList> content;
        Texture texture;
        std::vector<Affine> placedBefore;
        std::vector<Affine> placedNow;
        int framesUnused = 0;
    };
    Texture paintLayer(const DrawList& content);
    void endFrame();

    Owned<SDL_Renderer> target_;
    TextureCache cache_;
    std::vector<LayerPicture> layers_;
    /// Where layers were drawn without smoothing in the frame before.
    std::vector<Rect> roughLayers_;
    std::vector<Rect> roughNow_;
    bool keepsPicture_ = false;
    std::optional<DrawList> shown_;
};

}  // namespace qh::sdl
