#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/sdl/fonts.h"
#include "platform/sdl/surfaces.h"

namespace qh::sdl {

using BoxKey = std::tuple<float, float, float, int, int, int>;
using PictureKey = std::tuple<std::shared_ptr<const Picture>, int, int>;
using GlyphKey = std::tuple<float, Typeface, std::string, std::uint16_t, bool>;
using RasterKey = std::variant<BoxKey, PictureKey, GlyphKey>;

/// Rasterised boxes, pictures and text that several renderers share, each of which makes textures of its
/// own from them. Any thread may ask; one at a time rasterises, as the fonts are not to be used by two.
class RasterStore {
public:
    /// Hands `use` the surface for a key, rasterised the first time, or null if it could not be made. Only
    /// one thread at a time is inside.
    void fetch(const RasterKey& key, const std::function<Surface()>& rasterise,
               const std::function<void(SDL_Surface*)>& use);
    /// Called with no renderer at work: lets go of what went unused while room is short.
    void endFrame();
    void clear();

private:
    struct Entry {
        Surface surface;
        std::uint64_t lastUsed = 0;
    };
    std::mutex mutex_;
    std::map<RasterKey, Entry> entries_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

/// Rasterised boxes, pictures and text, kept until they go unused and room is short.
class TextureCache {
public:
    struct Entry {
        Texture texture;
        Size size{0};
        std::uint64_t lastUsed = 0;
    };

    /// Without a store of its own to share, it rasterises for itself. Past `pixelBudget`, what went unused
    /// for more than `framesKept` frames goes.
    TextureCache(SDL_Renderer& renderer, Fonts& fonts, RasterStore* shared = nullptr,
                 std::int64_t pixelBudget = kPixelBudget, std::uint64_t framesKept = 0)
        : renderer_(renderer),
          fonts_(fonts),
          shared_(shared),
          pixelBudget_(pixelBudget),
          framesKept_(framesKept) {}

    static constexpr std::int64_t kPixelBudget = 4'000'000;

    // All sizes are in pixels. The texture of an entry that could not be made is null.
    const Entry& box(const Box& box, Size size, int margin);
    const Entry& picture(const std::shared_ptr<const Picture>& picture, Size size);
    const Entry& glyphs(const GlyphRun& run, float pixelSize);
    // The rasterised box, picture or text itself, shared with other renderers, until the store's frame
    // ends; null where there is no store or it could not be made. Those who share it only read it.
    const SDL_Surface* boxPicture(const Box& box, Size size, int margin);
    const SDL_Surface* picturePixels(const std::shared_ptr<const Picture>& picture, Size size);
    const SDL_Surface* glyphPixels(const GlyphRun& run, float pixelSize);

    void endFrame();
    void clear();
    Fonts& fonts() const { return fonts_; }

private:
    const Entry& fetch(const RasterKey& key, const std::function<Surface()>& rasterise);
    const SDL_Surface* fetchShared(const RasterKey& key, const std::function<Surface()>& rasterise);

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    RasterStore* shared_;
    std::int64_t pixelBudget_;
    std::uint64_t framesKept_;
    std::map<RasterKey, Entry> entries_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace qh::sdl
