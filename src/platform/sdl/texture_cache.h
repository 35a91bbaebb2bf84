#pragma once

#include <map>
#include <tuple>

#include "platform/sdl/fonts.h"
#include "platform/sdl/surfaces.h"

namespace qh::sdl {

/// Rasterised boxes, pictures and text, kept until they go unused and room is short.
class TextureCache {
public:
    struct Entry {
        Texture texture;
        Size size{0};
        std::uint64_t lastUsed = 0;
    };

    TextureCache(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // All sizes are in pixels. The texture of an entry that could not be made is null.
    const Entry& box(const Box& box, Size size, int margin);
    const Entry& picture(const std::shared_ptr<const Picture>& picture, Size size);
    const Entry& glyphs(const GlyphRun& run, float pixelSize);

    void endFrame();
    void clear();

private:
    using BoxKey = std::tuple<float, float, float, int, int, int>;
    using PictureKey = std::tuple<std::shared_ptr<const Picture>, int, int>;
    using GlyphKey = std::tuple<float, Typeface, std::string, std::uint16_t, bool>;

    template <class Rasterise>
    const Entry& fetch(std::variant<BoxKey, PictureKey, GlyphKey> key, Rasterise rasterise);

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    std::map<std::variant<BoxKey, PictureKey, GlyphKey>, Entry> entries_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace qh::sdl
