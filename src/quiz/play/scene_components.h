#pragma once

#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/graphics/text.h"
#include "platform/ui/control.h"

// The small parts that the quiz scenes are built from, beside the controller.
namespace qh::quiz {

/// Music that carries on across scenes: the same piece goes on unbroken, another one fades in over it.
class KVRGlobalMusic : public Component {
public:
    std::string musicTag = "Music";
    float instanceTime() const { return instanceTime_; }
    float volume = 1;
    /// The share of `volume` during a cross-fade, before the app-wide mute.
    float level = 1;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Task crossFade(Handle<KVRGlobalMusic> old);

    float instanceTime_ = 0;
};

/// Gives a scene that brings no music of its own a silent music object, so that music carried in from
/// the scene before fades out.
void addSilence(Scene& scene);

/// The read-aloud switch outside the controller. It never speaks by itself.
class TalkingBTN : public Component {
public:
    Handle<Text> talkingBTN;
    float talkingOn = 1;
    float talkingOff = 0;

    void ToggleTalkingBTN();
    float state() const { return currentState_; }

protected:
    void onStart() override;

private:
    void show();
    float currentState_ = 1;
};

/// The quiz's sound switch: the app-wide mute, with the volume of one source if it has one.
class KVRToggleSound : public Component {
public:
    std::string soundObjectTag = "GameController";
    Handle<AudioSource> soundObject;
    std::string playerPref = "SoundVolume";
    float volumeOn = 1;
    float volumeOff = 0;
    Handle<Text> icon;

    void ToggleSound();
    void StartSound();
    float state() const { return currentState_; }

protected:
    void onCreate() override;

private:
    void apply();
    float currentState_ = 1;
};

/// A button that opens a scene, or this one again, after a short wait.
class KVRLoadLevel : public Component {
public:
    float loadDelay = 1;
    std::string levelName;
    std::string urlName;

    void LoadLevel();
    void RestartLevel();
    void LoadURL();
    void stopTalking();

protected:
    void onStart() override;
};

/// Gives a grid one column of wide cells in portrait, and several in landscape.
class KVRDynamicGrid : public Component {
public:
    Vec2 landscapeCell{260, 120};
    int landscapeColumns = 3;
    Vec2 portraitCell{180, 80};
    int portraitColumns = 1;

    static bool isLandscape(Vec2 screen);

protected:
    void onCreate() override { apply(); }
    void onUpdate() override { apply(); }

private:
    void apply();
};

class KVRPause : public Component {
public:
    bool pauseOnStart = true;

    void Pause();
    void Resume();

protected:
    void onStart() override;

private:
    float prevTimeScale_ = 1;
};

class KVRPlaySound : public Component {
public:
    AudioClip sound;
    std::string soundSourceTag = "Sound";
    bool playOnStart = true;

    void PlaySound();

protected:
    void onStart() override;
};

/// Selects a control whenever its node is shown, and can give the selection back.
class KVRSelectButton : public Component {
public:
    Handle<Control> selectedButton;
    bool forceSelect = false;

    void RevertSelection();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    Handle<Control> previous_;
};

/// Keeps a button closed until a stored record reaches a value.
class KVRLockLevelButton : public Component {
public:
    std::string recordName = "CS_GameHighScore";
    float valueToUnlock = 1000;
    std::string lockedMessage = "Get 1000 points in Single Player";

protected:
    void onCreate() override;
};

/// Plays an intro on the real-time clock, so that it runs during a pause.
class KVRAnimateUI : public Component {
public:
    /// Samples the intro at a time in seconds.
    std::function<void(Node&, float)> introAnimation;
    float length = 0.3f;
    bool playOnEnabled = true;

    void PlayAnimation();
    bool running() const { return running_; }

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    float time_ = 0;
    double lastRealTime_ = 0;
    bool running_ = false;
};

/// Moves the colours of its node's text and pictures through a list.
class KVRAnimateColors : public Component {
public:
    std::vector<Color> colorList;
    float changeTime = 1;
    float changeSpeed = 1;
    bool isLooping = true;
    bool randomColor = false;

    void Pause(bool paused) { isPaused_ = paused; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void each(const std::function<void(Color&)>& change);

    std::size_t colorIndex_ = 0;
    float countdown_ = 0;
    bool isPaused_ = false;
};

class KVRExitApp : public Component {
public:
    void ExitApp();
};

/// Writes today's date for the quiz scenes, and the dates to the log.
class QHDateCalculation : public Component {
protected:
    void onStart() override;
};

}  // namespace qh::quiz
