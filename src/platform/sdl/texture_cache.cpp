/*
 * Keeps rasterised pictures and the textures made from them, so that drawing the same thing again
 * costs a lookup. A `TextureCache` serves one renderer; on a miss it takes the surface from the
 * `RasterStore` if it shares one, or else rasterises for itself. The store locks each call, so
 * several caches can draw on it at once. Both stamp entries with the current frame and evict only
 * in `endFrame`, which has to be called on each of them, since they count frames separately.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

namespace qh::sdl {
namespace {

constexpr std::int64_t kPixelBudget = TextureCache::kPixelBudget;
/// The store keeps what was rasterised, which costs far more to make again than a texture does.
constexpr std::int64_t kStoreBudget = kPixelBudget / 2;
// Bounds the count as well, since failed entries add no pixels and small ones hardly any.
constexpr std::size_t kEntryBudget = 2000;

std::int64_t pixelsOf(const SDL_Surface* surface) {
    return surface ? std::int64_t{surface->w} * surface->h : 0;
}

}  // namespace

// Rasterises and calls `use` under the lock, so threads that want the same key wait for one result
// instead of making it twice. A failure stays as an empty entry: `use` then gets null, and nothing
// is tried again until the entry is dropped.
void RasterStore::fetch(const RasterKey& key, const std::function<Surface()>& rasterise,
                        const std::function<void(SDL_Surface*)>& use) {
    const std::scoped_lock lock(mutex_);
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (added) {
        entry.surface = rasterise();
        pixels_ += pixelsOf(entry.surface.get());
    }
    use(entry.surface.get());
}

void RasterStore::endFrame() {
    const std::scoped_lock lock(mutex_);
    if (pixels_ > kStoreBudget || entries_.size() > kEntryBudget) {
        // Whatever this frame used stays, even if that alone exceeds the budget. The total is then
        // counted afresh from what is left.
        std::erase_if(entries_, [this](const auto& each) { return each.second.lastUsed != frame_; });
        pixels_ = 0;
        for (const auto& [key, entry] : entries_) pixels_ += pixelsOf(entry.surface.get());
    }
    ++frame_;
}

void RasterStore::clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
    pixels_ = 0;
}

const TextureCache::Entry& TextureCache::fetch(const RasterKey& key,
                                               const std::function<Surface()>& rasterise) {
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    if (!added) return entry;
    const auto make = [&](SDL_Surface* surface) {
        if (!surface) return;
        // The texture holds its own copy of the pixels, so it doesn't depend on the surface
        // staying alive.
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface));
        entry.size = {surface->w, surface->h};
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        pixels_ += std::int64_t{entry.size.x} * entry.size.y;
    };
    if (shared_) {
        shared_->fetch(key, rasterise, make);
    } else {
        make(rasterise().get());
    }
    return entry;
}

namespace {

// Holds just what `rasterise` reads of a box, so boxes that differ in anything else share one
// picture.
BoxKey keyOf(const Box& box, Size size, int margin) {
    return {box.radius, box.stroke, box.softness, size.x, size.y, margin};
}

GlyphKey keyOf(const GlyphRun& run, float pixelSize) {
    return {pixelSize, run.face, run.text, run.fallback, run.rightToLeft};
}

}  // namespace

// Null without a shared store, or when rasterising failed. The pointer outlives the lock, but only
// until the store's `endFrame` or `clear` drops its entry.
const SDL_Surface* TextureCache::fetchShared(const RasterKey& key,
                                             const std::function<Surface()>& rasterise) {
    const SDL_Surface* found = nullptr;
    if (shared_) shared_->fetch(key, rasterise, [&](SDL_Surface* surface) { found = surface; });
    return found;
}

const TextureCache::Entry& TextureCache::box(const Box& box, Size size, int margin) {
    return fetch(keyOf(box, size, margin), [&] { return rasterise(box, size, margin); });
}

// Uses the same key as `box`, so the pixels and the texture come from a single rasterising; the
// picture and glyph pairs below do likewise.
const SDL_Surface* TextureCache::boxPicture(const Box& box, Size size, int margin) {
    return fetchShared(keyOf(box, size, margin), [&] { return rasterise(box, size, margin); });
}

const TextureCache::Entry& TextureCache::picture(const std::shared_ptr<const Picture>& picture, Size size) {
    return fetch(PictureKey{picture, size.x, size.y}, [&] { return rasterise(*picture, size); });
}

const SDL_Surface* TextureCache::picturePixels(const std::shared_ptr<const Picture>& picture, Size size) {
    return fetchShared(PictureKey{picture, size.x, size.y}, [&] { return rasterise(*picture, size); });
}

const TextureCache::Entry& TextureCache::glyphs(const GlyphRun& run, float pixelSize) {
    return fetch(keyOf(run, pixelSize), [&] { return fonts_.rasterise(run, pixelSize); });
}

const SDL_Surface* TextureCache::glyphPixels(const GlyphRun& run, float pixelSize) {
    return fetchShared(keyOf(run, pixelSize), [&] { return fonts_.rasterise(run, pixelSize); });
}

void TextureCache::endFrame() {
    if (pixels_ > pixelBudget_ || entries_.size() > kEntryBudget) {
        // With `framesKept_` at 2, an entry last used in frame 10 survives the end of frame 12 and
        // may go at the end of frame 13.
        std::erase_if(entries_,
                      [this](const auto& each) { return each.second.lastUsed + framesKept_ < frame_; });
        pixels_ = 0;
        for (const auto& [key, entry] : entries_) pixels_ += std::int64_t{entry.size.x} * entry.size.y;
    }
    ++frame_;
}

// Leaves the shared store alone, so textures can be made again from surfaces it still holds.
void TextureCache::clear() {
    entries_.clear();
    pixels_ = 0;
}

}  // namespace qh::sdl
