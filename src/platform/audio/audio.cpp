/*
 * Keeps the list of playing voices and brings the output in line with them once a frame. Callers
 * change the shared Voice directly; endFrame then turns its state into at most one start, adjust
 * or stop, and drops the voices that have ended. Time is counted here, so clips end alike with or
 * without an output.
 */
#include "platform/audio/audio.h"

#include "platform/base/geometry.h"

namespace qh {

std::shared_ptr<Voice> Audio::play(const AudioClip& clip, float volume, bool loop) {
    // An empty clip begins as ended: the caller still gets a voice, but the next endFrame drops it
    // unstarted.
    auto voice = std::make_shared<Voice>(Voice{.clip = clip, .volume = volume, .loop = loop, .ended = !clip});
    channels_.push_back({voice, nextId_++});
    return voice;
}

std::vector<AudioClip> Audio::sounding() const {
    std::vector<AudioClip> clips;
    for (const Channel& channel : channels_) {
        const Voice& voice = *channel.voice;
        if (!voice.ended && !voice.paused && voice.volume * listenerVolume > 0) clips.push_back(voice.clip);
    }
    return clips;
}

void Audio::endFrame(float realSeconds) {
    for (Channel& channel : channels_) sync(channel, realSeconds);
    std::erase_if(channels_, [](const Channel& channel) { return channel.voice->ended; });
}

void Audio::sync(Channel& channel, float realSeconds) {
    Voice& voice = *channel.voice;
    const float volume = clamp01(voice.volume * listenerVolume);
    if (voice.ended) {
        if (output_ && channel.started) output_->stop(channel.id);
    } else if (!std::exchange(channel.started, true)) {
        if (output_) output_->start(channel.id, voice.clip, voice.loop, volume);
        if (volume > 0 && !voice.clip.samples) heard.raise(voice.clip);
    } else {
        if (output_) output_->adjust(channel.id, volume, voice.paused);
        // The frame that starts a voice adds no time, so a clip of 1 second at 0.25 seconds a
        // frame ends on the fifth call.
        if (!voice.paused) voice.elapsed += realSeconds;
        // The output runs a little behind, and is left to play the tail out.
        voice.ended = !voice.loop && voice.elapsed >= voice.clip.length;
    }
}

}  // namespace qh
