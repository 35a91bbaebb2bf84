#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"

namespace qh::sdl {

/// Fonts, file decoding and drawing into memory: all that an engine needs with no display or sound.
class Media : public MediaReader, public FrameCapture {
public:
    /// Draws with this many bands, one on each core.
    explicit Media(int bands = Renderer::bandsForThisMachine()) : bands_(bands) {}

    Engine::Backends backends(AudioOutput* audio = nullptr, Synthesiser* voice = nullptr) {
        return {fonts_, *this, *this, audio, voice};
    }
    Fonts& fonts() { return fonts_; }

    std::optional<Vec2> pictureSize(const std::filesystem::path& file) override;
    std::optional<float> soundSeconds(const std::filesystem::path& file) override;

    Bitmap capture(const DrawList& list) override;
    /// As capture, without the copy.
    SDL_Surface& draw(const DrawList& list);
    /// As draw, over all of the picture.
    SDL_Surface& drawWhole(const DrawList& list);

private:
    int bands_;
    Fonts fonts_;
    Surface frame_;
    std::optional<Renderer> renderer_;
};

}  // namespace qh::sdl
