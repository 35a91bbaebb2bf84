#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"

namespace qh {

/// What makes the sound. The engine alone decides what counts as playing, so runs repeat without one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void start(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void adjust(int voice, float volume, bool paused) = 0;
    virtual void stop(int voice) = 0;
};

/// One sounding of a clip.
struct Voice {
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool ended = false;
    float elapsed = 0;
};

class Audio {
public:
    /// With no output everything is the same, but silent.
    explicit Audio(AudioOutput* output) : output_(output) {}

    /// Scales every sound of the app, and outlasts scenes.
    float listenerVolume = 1;
    /// A clip from the resources has started at a volume that can be heard.
    Event<const AudioClip&> heard;

    std::shared_ptr<Voice> play(const AudioClip& clip, float volume = 1, bool loop = false);

    /// The clips sounding now, loud enough to be heard and not paused.
    std::vector<AudioClip> sounding() const;

    /// Passes the frame's changes on together: a sound that was cut off within the frame is never heard.
    void endFrame(float realSeconds);

private:
    struct Channel {
        std::shared_ptr<Voice> voice;
        int id;
        bool started = false;
    };

    void sync(Channel& channel, float realSeconds);

    AudioOutput* output_;
    std::vector<Channel> channels_;
    int nextId_ = 0;
};

}  // namespace qh
