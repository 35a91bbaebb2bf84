/*
 * Reads the size of pictures and the length of sounds, and draws lists into a surface in memory.
 * The surface and its renderer are made on the first draw and kept until the size changes.
 */
#include "platform/sdl/media.h"

#include <SDL_image.h>

#include "platform/base/log.h"

namespace qh::sdl {

std::optional<Vec2> Media::pictureSize(const std::filesystem::path& file) {
    const Surface picture(IMG_Load(file.c_str()));
    if (picture) return Vec2{picture->w, picture->h};
    log::warning("{} is not a picture: {}", file.string(), SDL_GetError());
    return std::nullopt;
}

std::optional<float> Media::soundSeconds(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
        log::warning("{} is not a sound: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 44100 Hz this is 44100 * 2 * 16 / 8 = 176400, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

Bitmap Media::capture(const DrawList& list) {
    // A picture taken is the picture at rest, with every layer smoothed.
    SDL_Surface& frame = draw(list);
    // The second draw finds each layer where the first put it and smooths it. The size is the
    // same, so the frame reference stays valid.
    if (renderer_->smoothingPending()) draw(list);
    return bitmapOf(frame);
}

SDL_Surface& Media::draw(const DrawList& list) {
    const Size size{list.size};
    if (!renderer_ || Size{frame_->w, frame_->h} != size) {
        // The renderer draws into the old surface, so it goes first.
        renderer_.reset();
        frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
        Owned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(frame_.get()));
        if (!target) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
        renderer_.emplace(std::move(target), fonts_);
        renderer_->shareAmongCores(frame_.get(), bands_);
    }
    renderer_->draw(list);
    return *frame_;
}

SDL_Surface& Media::drawWhole(const DrawList& list) {
    if (renderer_) renderer_->forgetPicture();
    return draw(list);
}

}  // namespace qh::sdl
