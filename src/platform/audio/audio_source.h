#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace qh {

/// Plays one clip at a time, and one-shots over it. It falls silent with its node.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;

    /// Starts `clip` from its beginning, cutting off what this source was playing.
    void play();
    void playOneShot(const AudioClip& shot);
    /// At a share of the source's volume, such as 1/2 for the second of two overlapping plays.
    void playOneShot(const AudioClip& shot, float volumeScale);
    void stop();
    void setPaused(bool paused);
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

protected:
    void onDisable() override { stop(); }

private:
    std::shared_ptr<Voice> startVoice(const AudioClip& sound, bool looping);

    float volume_ = 1;
    std::shared_ptr<Voice> main_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace qh
