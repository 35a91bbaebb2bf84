#pragma once

#include "core/singleton.h"
#include "platform/audio/audio_source.h"

namespace qh {

/// The sound service that several games share: one source, so that each sound cuts off the last.
class SoundManagerMS : public Singleton<SoundManagerMS> {
public:
    AudioClip clickSound;
    AudioClip bingoSound;
    AudioClip gameClearSound;
    AudioClip gameOverSound;
    AudioClip gameOverMenuSound;
    /// The picture shown while sound is on, and the one shown while muted.
    Handle<Node> MSSoundOnButton;
    Handle<Node> MSSoundOffButton;
    Handle<AudioSource> mySources;

    void MakeClickSound() { play(clickSound); }
    void MakeBingoSound() { play(bingoSound); }
    void MakeGameClearSound() { play(gameClearSound); }
    void MakeGameOverSound() { play(gameOverSound); }
    void clearRoundGameOverMusic() { play(gameOverMenuSound); }
    void MakeSound() { mySources->play(); }

    void EnableSound();
    void DisableSound();

protected:
    void onStart() override;

private:
    void play(const AudioClip& clip);
    void apply(bool muted);
};

/// The in-game mute switch. Its faces follow the stored key, wherever that is changed.
class SoundButtonMS : public Component {
public:
    /// The face shown while muted, and the one shown while sound is on.
    Handle<Node> MSSoundOnButtonGame;
    Handle<Node> MSSoundOffButtonGame;

    void MSSoundButtonON();
    void MSSoundButtonOFF();

protected:
    void onStart() override { followKey(); }
    void onUpdate() override { followKey(); }

private:
    void followKey();
};

/// Plays one of the service's effects, when the scene has the service.
void playGameSound(void (SoundManagerMS::*effect)());

/// Adds the service with the app's usual clips, and its switch to the end of a top bar.
SoundManagerMS& addGameSound(Node& topBar);

}  // namespace qh
