#pragma once

#include <optional>
#include <span>

#include "platform/sdl/texture_cache.h"

struct SDL_Rect;

namespace qh::sdl {

/// Carries out draw lists on an SDL renderer, accelerated or not.
///
/// A software renderer keeps its picture from one list to the next, so there only the part of the picture
/// that the change between the two lists touches is drawn again.
///
/// Given the picture in memory that a software renderer draws into, it shares the drawing of each list
/// among the cores, a band of rows each. Bands are cut only between rows that no stretched copy spans, so
/// the picture is the same to the pixel as one drawn whole.
class Renderer {
public:
    Renderer(Owned<SDL_Renderer> target, Fonts& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer& target() { return *target_; }
    /// The picture that the target draws into, for bands to share; null to draw on one thread. Up to
    /// `count` bands.
    void shareAmongCores(SDL_Surface* frame, int count = bandsForThisMachine());
    /// As many as the cores, up to eight.
    static int bandsForThisMachine();
    void draw(const DrawList& list);
    /// Whether a layer drawn without smoothing, as it moved, waits to be drawn smoothly by the next list.
    bool smoothingPending() const { return !roughLayers_.empty(); }
    /// For when the graphics device has lost its textures.
    void forgetTextures();
    /// For when the next picture is to be drawn whole.
    void forgetPicture() { shown_.reset(); }

private:
    class Crew;
    /// One band's own renderer, on the same picture, drawing only within its rows.
    Renderer(Owned<SDL_Renderer> target, Fonts& fonts, const Renderer& whole);

    /// The rectangle of pixels that must be drawn again to turn the picture of `shown_` into that of `list`,
    /// or nothing when all of it must.
    std::optional<SDL_Rect> changedPart(const DrawList& list) const;
    void drawCommands(const DrawList& list, const SDL_Rect* within, Color clearTo);
    /// Clears `within` (all when null) unless `clearTo` is nothing, then draws these of the list's commands.
    void drawCommands(std::span<const DrawCommand> commands, const SDL_Rect* within,
                      std::optional<Color> clearTo);

    void draw(const Box& box, const DrawCommand& command);
    void draw(const Sprite& sprite, const DrawCommand& command);
    void draw(const GlyphRun& run, const DrawCommand& command);
    void draw(const Blur& blur, const DrawCommand& command);
    void draw(const Layer& layer, const DrawCommand& command);

    void drawUprightBox(const Box& box, const DrawCommand& command);
    void fill(const SDL_Rect& area, Color color);
    /// Maps `source` of the texture onto `rect` of the command's space.
    void place(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect, const DrawCommand& command);
    struct LayerPicture;
    /// In a band, turns a picture onto the rows of the band alone, as SDL turns it whole; false where SDL
    /// would take another way, which is left to it. A layer keeps the copy while it holds still.
    bool turnWithinBand(const SDL_Surface& picture, bool smooth, const Rect& rect, const DrawCommand& command,
                        const LayerPicture* layer);
    /// In a band, turns `source` of a rasterised picture that the bands share as `place` would have SDL
    /// turn it; false where it is left to `place`.
    bool turnPartWithinBand(const SDL_Surface* picture, const SDL_Rect& source, bool smooth, const Rect& rect,
                            const DrawCommand& command);
    void placeSector(SDL_Texture* texture, const SDL_Rect& source, const Rect& rect,
                     const DrawCommand& command);

    /// A layer's picture. While it moves from frame to frame it is turned without smoothing, which costs a
    /// third or less; the frame after it comes to rest draws it again smoothly.
    struct LayerPicture {
        std::shared_ptr<const DrawList> content;
        Texture texture;
        /// What the texture was made from, for the bands to make theirs.
        Surface pixels;
        /// The picture turned as it was placed this frame and the last, which the bands fill in, each its
        /// own rows, and then copy as it is while the layer holds still.
        struct Turned {
            Affine placed;
            bool smooth = false;
            Surface copy;
            std::vector<char> rowsDone;
            bool used = true;
        };
        std::shared_ptr<std::vector<Turned>> turned = std::make_shared<std::vector<Turned>>();
        std::vector<Affine> placedBefore;
        std::vector<Affine> placedNow;
        int framesUnused = 0;
    };
    Surface paintLayer(const DrawList& content);
    LayerPicture* layerFor(const Layer& layer);
    /// Paints the layers that a list shows and notes where they are placed, before bands draw them.
    void placeLayers(const DrawList& list, const SDL_Rect& within);
    void drawBanded(const DrawList& list, const SDL_Rect& within, Color clearTo);
    /// The rows of each band, cut only where no stretched copy spans the cut.
    std::vector<SDL_Rect> bandsOf(const DrawList& list, const SDL_Rect& within) const;
    void endFrame();

    Owned<SDL_Renderer> target_;
    RasterStore ownStore_;
    RasterStore& store_;
    TextureCache cache_;
    /// Null but in a band.
    const Renderer* whole_ = nullptr;
    Surface frame_;
    std::vector<std::unique_ptr<Renderer>> bands_;
    std::unique_ptr<Crew> crew_;
    /// A band's rows of a layer turned this frame.
    std::vector<std::uint8_t> scratch_;
    std::vector<LayerPicture> layers_;
    /// Where layers were drawn without smoothing in the frame before.
    std::vector<Rect> roughLayers_;
    std::vector<Rect> roughNow_;
    bool keepsPicture_ = false;
    std::optional<DrawList> shown_;
};

}  // namespace qh::sdl
