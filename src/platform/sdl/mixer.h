#pragma once

#include <array>
#include <map>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace qh::sdl {

class Mixer : public AudioOutput {
public:
    /// Nothing where there is no audio device.
    static std::unique_ptr<Mixer> open();
    ~Mixer() override;

    void start(int voice, const AudioClip& clip, bool loop, float volume) override;
    void adjust(int voice, float volume, bool paused) override;
    void stop(int voice) override;

private:
    static constexpr int kChannels = 32;

    Mixer() { voices_.fill(-1); }
    /// kChannels when the voice has none.
    int channelOf(int voice) const;

    Mix_Chunk* chunkOf(const AudioClip& clip);

    /// By file. The one under the empty name is the latest made from `converted_`.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<std::uint8_t> converted_;
    std::array<int, kChannels> voices_{};
};

}  // namespace qh::sdl
