/*
 * Plays clips through SDL_mixer, mapping the caller's voice numbers to mixer channels. Starting a
 * voice records it against a free channel, and later calls look the channel up again. Clips from
 * files are loaded once and kept; clips given as samples are converted to the device's format,
 * with only the latest kept per name.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>

#include "platform/base/log.h"

namespace qh::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int mixerVolume(float volume) {
    // Scales 0 to 1 onto the mixer's 0 to 128, rounding down: 0.5 gives 64.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

std::vector<std::uint8_t> inOutputFormat(const Samples& samples) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, 1, samples.rate, format, static_cast<Uint8>(channels), rate),
        &SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), samples.values.data(),
                       static_cast<int>(samples.values.size() * sizeof(std::int16_t)));
    // Without the flush, the resampler could hold back the last samples and the sound would lose
    // its end.
    SDL_AudioStreamFlush(stream.get());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// ALSA writes its own lines to standard error while SDL looks for a device; the one line that matters is
// ours.
void quietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...) {}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    snd_lib_error_set_handler(&quietAlsa);
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log::info("Running without sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

void Mixer::start(int voice, const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = chunkOf(clip);
    // Looked up after the chunk is made, as replacing a chunk stops the channel playing it and so
    // frees that channel. With none free, the sound is dropped.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    voices_.at(channel) = voice;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::adjust(int voice, float volume, bool paused) {
    const int channel = channelOf(voice);
    if (channel == kChannels) return;
    Mix_Volume(channel, mixerVolume(volume));
    if (paused != (Mix_Paused(channel) != 0)) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::stop(int voice) {
    if (const int channel = channelOf(voice); channel != kChannels) Mix_HaltChannel(channel);
}

Mix_Chunk* Mixer::chunkOf(const AudioClip& clip) {
    // A new name starts as null. A file that fails to load stays null, so the next start tries it
    // again.
    Mix_Chunk*& chunk = chunks_[clip.file];
    if (clip.samples) {
        // The old chunk points into the converted bytes, so it must go before they are replaced.
        Mix_FreeChunk(chunk);
        converted_ = inOutputFormat(*clip.samples);
        chunk = Mix_QuickLoad_RAW(converted_.data(), static_cast<Uint32>(converted_.size()));
    } else if (!chunk) {
        chunk = Mix_LoadWAV(clip.file.c_str());
    }
    return chunk;
}

int Mixer::channelOf(int voice) const {
    // With no match, the search ends at the array's end, which gives kChannels.
    return static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin());
}

}  // namespace qh::sdl
