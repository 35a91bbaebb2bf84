#pragma once

#include "games/memory/services/kept_instance.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/event.h"

namespace qh::game_services {

/// Effects and music of a game, with an effects mute that moves together with the app-wide one.
class SoundService : public Component {
public:
    struct Sound {
        AudioClip clip;
        /// Plays of this clip sounding now.
        int simultaneousPlayCount = 0;
    };

    enum class PlayingState { Playing, Paused, Stopped };

    static constexpr const char* MUTE_PREF_KEY = "MutePreference";
    static constexpr const char* MUSIC_PREF_KEY = "MusicPreference";
    static constexpr int MUTED = 1;
    static constexpr int UN_MUTED = 0;
    static constexpr int MUSIC_OFF = 0;
    static constexpr int MUSIC_ON = 1;

    /// Most plays of one clip that may sound at once.
    int maxSimultaneousSounds = 7;
    PlayingState musicState = PlayingState::Stopped;

    /// Each overlapping play of one clip is quieter: the second at half the scale, the third at a third.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(const Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();

    bool IsMuted() const;
    bool IsMusicOff() const;
    void SetMute(bool isMuted);
    void ToggleMute();
    void ToggleMusic();
    /// Takes the app-wide mute key as the effects' own.
    void FollowAppMute();

    AudioSource& source();

protected:
    void onStart() override { FollowAppMute(); }

    virtual void muteStatusChanged(bool /*isMuted*/) {}
    virtual void musicStatusChanged(bool /*isOn*/) {}

private:
    Task CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale);

    Handle<AudioSource> effects_;
    Handle<AudioSource> music_;
};

/// A game's own sound service, with its events and its single kept instance. A copy that a later scene
/// brings along hands the app-wide mute to the kept one before it goes, so that each visit follows it.
template <class Derived>
class SoundServiceOf : public SoundService, public KeptInstance<Derived> {
public:
    static inline Event<bool> MuteStatusChanged;
    static inline Event<bool> MusicStatusChanged;

protected:
    void onCreate() override {
        if (KeptInstance<Derived>::claim(static_cast<Derived&>(*this))) return;
        KeptInstance<Derived>::Instance()->FollowAppMute();
    }
    void muteStatusChanged(bool isMuted) override { MuteStatusChanged.raise(isMuted); }
    void musicStatusChanged(bool isOn) override { MusicStatusChanged.raise(isOn); }
};

}  // namespace qh::game_services
