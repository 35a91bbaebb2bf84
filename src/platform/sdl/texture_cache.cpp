#include "platform/sdl/texture_cache.h"

#include <SDL.h>

namespace qh::sdl {
namespace {

constexpr std::int64_t kPixelBudget = 4'000'000;
constexpr std::size_t kEntryBudget = 2000;

}  // namespace

template <class Rasterise>
const TextureCache::Entry& TextureCache::fetch(std::variant<BoxKey, PictureKey, GlyphKey> key,
                                               Rasterise rasterise) {
    const auto [found, added] = entries_.try_emplace(std::move(key));
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (const Surface surface = added ? rasterise() : nullptr) {
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
        entry.size = {surface->w, surface->h};
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        pixels_ += std::int64_t{entry.size.x} * entry.size.y;
    }
    return entry;
}

const TextureCache::Entry& TextureCache::box(const Box& box, Size size, int margin) {
    return fetch(BoxKey{box.radius, box.stroke, box.softness, size.x, size.y, margin},
                 [&] { return rasterise(box, size, margin); });
}

const TextureCache::Entry& TextureCache::picture(const std::shared_ptr<const Picture>& picture, Size size) {
    return fetch(PictureKey{picture, size.x, size.y}, [&] { return rasterise(*picture, size); });
}

const TextureCache::Entry& TextureCache::glyphs(const GlyphRun& run, float pixelSize) {
    return fetch(GlyphKey{pixelSize, run.face, run.text, run.fallback, run.rightToLeft},
                 [&] { return fonts_.rasterise(run, pixelSize); });
}

void TextureCache::endFrame() {
    if (pixels_ > kPixelBudget || entries_.size() > kEntryBudget) {
        std::erase_if(entries_, [this](const auto& each) { return each.second.lastUsed != frame_; });
        pixels_ = 0;
        for (const auto& [key, entry] : entries_) pixels_ += std::int64_t{entry.size.x} * entry.size.y;
    }
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    pixels_ = 0;
}

}  // namespace qh::sdl
