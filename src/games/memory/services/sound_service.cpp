/*
 * Plays effects and music through two audio sources that are created on first use, and keeps the
 * mute and music choices in preferences. Effects run as tasks that count overlapping plays of a
 * clip, while musicState decides which music calls take effect. Muting sets the volume of both
 * sources to zero and stops nothing.
 */
#include "games/memory/services/sound_service.h"

#include "core/stored_keys.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh::game_services {

AudioSource& SoundService::source() {
    if (!effects_) {
        effects_ = node().add<AudioSource>();
        music_ = node().add<AudioSource>();
        // SetMute() calls source() again. That nested call returns at once because effects_ is
        // already set, so both sources must be added before this line.
        SetMute(IsMuted());
    }
    return *effects_;
}

void SoundService::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    // The task keeps a pointer to the sound across its wait, so the Sound must outlive the play.
    start(CRPlaySound(&sound, autoScaleVolume, maxVolumeScale));
}

Task SoundService::CRPlaySound(Sound* sound, bool autoScaleVolume, float maxVolumeScale) {
    // With the limit at 7, an eighth overlapping play is dropped, not queued.
    if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
    ++sound->simultaneousPlayCount;
    float volume = maxVolumeScale;
    if (autoScaleVolume) volume /= static_cast<float>(sound->simultaneousPlayCount);
    source().playOneShot(sound->clip, volume);
    // The place is given back after 70 percent of the clip, so a 2 second clip counts as sounding
    // for 1.4 seconds.
    co_await seconds(sound->clip.length * 0.7f);
    --sound->simultaneousPlayCount;
}

void SoundService::PlayMusic(const Sound& music, bool loop) {
    // A request made while music is off is dropped, not remembered for later.
    if (IsMusicOff()) return;
    source();
    music_->clip = music.clip;
    music_->loop = loop;
    music_->play();
    musicState = PlayingState::Playing;
}

void SoundService::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    source();
    music_->setPaused(true);
    musicState = PlayingState::Paused;
}

void SoundService::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    source();
    music_->setPaused(false);
    musicState = PlayingState::Playing;
}

void SoundService::StopMusic() {
    source();
    music_->stop();
    musicState = PlayingState::Stopped;
}

bool SoundService::IsMuted() const {
    return prefs().getInt(MUTE_PREF_KEY, UN_MUTED) == MUTED;
}

bool SoundService::IsMusicOff() const {
    return prefs().getInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF;
}

void SoundService::SetMute(bool isMuted) {
    source();
    effects_->setVolume(isMuted ? 0 : 1);
    music_->setVolume(isMuted ? 0 : 1);
}

void SoundService::ToggleMute() {
    const bool mute = !IsMuted();
    prefs().setInt(MUTE_PREF_KEY, mute ? MUTED : UN_MUTED);
    // Both keys are written, so FollowAppMute() later reads back the same choice instead of
    // undoing it.
    prefs().setInt(key::kMuted, mute ? 1 : 0);
    muteStatusChanged(mute);
    SetMute(mute);
}

void SoundService::ToggleMusic() {
    if (!IsMusicOff()) {
        prefs().setInt(MUSIC_PREF_KEY, MUSIC_OFF);
        PauseMusic();
        musicStatusChanged(false);
    } else {
        prefs().setInt(MUSIC_PREF_KEY, MUSIC_ON);
        // Only paused music picks up again; after StopMusic() this starts nothing.
        ResumeMusic();
        musicStatusChanged(true);
    }
}

void SoundService::FollowAppMute() {
    const int appMute = prefs().getInt(key::kMuted);
    // The two keys share the meaning of 0 and 1, so the value is copied as it is. Any other value
    // leaves the effects' own key alone.
    if (appMute == 0 || appMute == 1) prefs().setInt(MUTE_PREF_KEY, appMute);
    SetMute(IsMuted());
}

}  // namespace qh::game_services
