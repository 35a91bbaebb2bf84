/*
 * Starts voices for a component and holds on to them, so that stopping, pausing and volume reach
 * the one-shots as well as the main clip. These act by changing fields of the shared voices, which
 * the audio engine reads at the end of the frame.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

namespace qh {

void AudioSource::play() {
    if (main_) main_->ended = true;
    main_ = startVoice(clip, loop);
}

void AudioSource::playOneShot(const AudioClip& shot) {
    startVoice(shot, false);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    // At a volume of 0.8 and a scale of 0.5 the shot plays at 0.4. There is no voice to scale when
    // the source is not running.
    if (const auto voice = startVoice(shot, false)) voice->volume = volume_ * volumeScale;
}

void AudioSource::stop() {
    for (const auto& voice : voices_) voice->ended = true;
}

void AudioSource::setPaused(bool paused) {
    for (const auto& voice : voices_) voice->paused = paused;
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(voices_, [](const auto& voice) { return !voice->ended && !voice->paused; });
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    for (const auto& voice : voices_) voice->volume = volume;
}

std::shared_ptr<Voice> AudioSource::startVoice(const AudioClip& sound, bool looping) {
    // Nothing would ever stop a voice begun by a source that is not running.
    if (!running()) return nullptr;
    std::erase_if(voices_, [](const auto& voice) { return voice->ended; });
    return voices_.emplace_back(audio().play(sound, volume_, looping));
}

}  // namespace qh
