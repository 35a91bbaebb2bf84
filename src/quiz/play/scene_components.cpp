/*
 * Small scene parts, driven by their start, enable and update hooks, with public methods that act
 * on request. They meet through shared state and not through calls to one another. The stored mute
 * flag is written by the sound switch and read by the music at each update, so neither needs to
 * know the other. The clock's time scale is the other meeting point: pausing sets it to zero, and
 * opening or restarting a level puts it back to one. Music also finds its predecessor by tag, and
 * tells old from new by the time each has run.
 */
#include "quiz/play/scene_components.h"

#include <algorithm>

#include "core/stored_keys.h"
#include "platform/audio/speech.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_router.h"

namespace qh::quiz {
namespace {

bool muted() {
    return prefs().getInt(key::kMuted) == 1;
}

Color withAlpha(Color color, bool on) {
    return color.withAlpha(on ? 1.0f : 0.5f);
}

// Moves a share of the way, capped so that a long frame lands on the target and does not
// overshoot. From 0.2 towards 1.0 with a factor of 0.25 gives 0.4. Called again with its own
// result, it covers a share of what is left, so the change slows as it nears the target.
Color toward(Color from, Color to, float factor) {
    const float k = std::min(1.0f, factor);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

}  // namespace

void KVRGlobalMusic::onStart() {
    scene().keep(node());
    // Music that has already been updated keeps its place; only a newcomer looks for a
    // predecessor.
    if (instanceTime_ > 0) return;
    Handle<KVRGlobalMusic> old;
    for (Node* each : scene().findAllWithTag(musicTag)) {
        auto* music = each->get<KVRGlobalMusic>();
        // A positive running time marks music carried in from an earlier scene, as a newcomer
        // still stands at zero. If several match, the last one found is used.
        if (music && music != this && music->instanceTime_ > 0) old = *music;
    }
    if (!old) {
        if (auto* source = node().get<AudioSource>(); source && !source->isPlaying()) source->play();
        return;
    }
    // A music object without a source is silence; silence after silence changes nothing either.
    const auto clipOf = [](const Node& music) {
        const auto* source = music.get<AudioSource>();
        return source ? source->clip : AudioClip{};
    };
    // The newcomer gives way and not the old object, because the old one holds the playing
    // position.
    if (clipOf(node()) == clipOf(old->node())) {
        node().destroy();
        return;
    }
    // The share is zero before the fade is handed over, so an update that comes before its first
    // step finds silence.
    level = 0;
    start(crossFade(old));
    if (auto* source = node().get<AudioSource>(); source && !source->isPlaying()) source->play();
}

void KVRGlobalMusic::onUpdate() {
    instanceTime_ += appClock().deltaTime();
    // A level of 0.5 and a volume of 0.8 give 0.4. Muting only sets the volume to zero and does
    // not stop the source.
    if (auto* source = node().get<AudioSource>()) source->setVolume(muted() ? 0 : level * volume);
}

// Fades over one second of clock time, the two shares adding up to 1. With frames of 0.25 s the
// old level goes 1, 0.75, 0.5, 0.25, and then its node is destroyed. The handle is tested on every
// round because the old music may go away while this waits for a frame; the newcomer then jumps to
// full level.
Task KVRGlobalMusic::crossFade(Handle<KVRGlobalMusic> old) {
    float t = 1;
    while (t > 0 && old) {
        old->level = t;
        level = 1 - t;
        co_await nextFrame();
        t -= appClock().deltaTime();
    }
    level = 1;
    if (old) old->node().destroy();
}

void addSilence(Scene& scene) {
    // Only music that has not been updated yet counts as the scene's own, so this has to run
    // before the first update. Carried-over music must not count, or it would never be faded out.
    const auto brought = [](Node* each) {
        const auto* music = each->get<KVRGlobalMusic>();
        return music && music->instanceTime() <= 0;
    };
    if (std::ranges::any_of(scene.findAllWithTag("Music"), brought)) return;
    Node& node = scene.add("Music");
    // The tag is what a later newcomer searches by; without it this object would not be found and
    // replaced.
    node.tag = "Music";
    node.add<KVRGlobalMusic>();
}

void TalkingBTN::onStart() {
    // The stored flag is inverted: 0 means that reading aloud is on, and any other value means
    // off.
    currentState_ = prefs().getInt(key::kReadingOff) == 0 ? talkingOn : talkingOff;
    show();
}

void TalkingBTN::ToggleTalkingBTN() {
    if (currentState_ != talkingOn) {
        currentState_ = talkingOn;
        prefs().setInt(key::kReadingOff, 0);
    } else {
        currentState_ = talkingOff;
        prefs().setInt(key::kReadingOff, 1);
        // Cuts off a sentence already being spoken, which the stored flag alone would not do.
        speech().stop();
    }
    show();
    log::info("Reading aloud is now {}", prefs().getInt(key::kReadingOff));
}

void TalkingBTN::show() {
    if (talkingBTN) talkingBTN->color = withAlpha(talkingBTN->color, currentState_ == talkingOn);
}

void KVRToggleSound::onCreate() {
    currentState_ = muted() ? volumeOff : volumeOn;
    apply();
    speech().initialise(node(), "OnTTSInit");
}

void KVRToggleSound::ToggleSound() {
    if (currentState_ == volumeOn) {
        currentState_ = volumeOff;
        prefs().setInt(key::kMuted, 1);
        speech().stop();
    } else {
        currentState_ = volumeOn;
        prefs().setInt(key::kMuted, 0);
    }
    apply();
}

void KVRToggleSound::StartSound() {
    if (soundObject) soundObject->play();
}

void KVRToggleSound::apply() {
    // With no source attached, the state goes to the preferences instead. The tag is only tested
    // for being empty; no lookup is made with it.
    if (!soundObject && !soundObjectTag.empty()) prefs().setFloat(playerPref, currentState_);
    if (icon) {
        icon->text = currentState_ == volumeOn ? "\uE050" : "\uE04F";
        icon->color = withAlpha(icon->color, currentState_ == volumeOn);
    }
    if (soundObject) soundObject->setVolume(currentState_);
}

void KVRLoadLevel::onStart() {
    speech().initialise(node(), "OnTTSInit");
}

void KVRLoadLevel::LoadLevel() {
    // A pause may have left the scale at zero, and the scene that opens next would start frozen.
    appClock().timeScale = 1;
    // The name is copied now, so a later change to levelName does not affect a load that is
    // already waiting.
    after(loadDelay, [name = levelName] {
        scenes().load(name);
        network().analytics().log(name);
    });
}

void KVRLoadLevel::RestartLevel() {
    appClock().timeScale = 1;
    after(loadDelay, [] { scenes().reload(); });
}

void KVRLoadLevel::LoadURL() {
    appClock().timeScale = 1;
}

void KVRLoadLevel::stopTalking() {
    speech().stop();
}

bool KVRDynamicGrid::isLandscape(Vec2 screen) {
    if (screen.y <= 0) return false;
    // Whole-number division: 1280 by 720 gives 1 and is landscape, 720 by 1280 gives 0 and is not.
    // A square window counts as landscape.
    return static_cast<int>(screen.x) / static_cast<int>(screen.y) >= 1;
}

// Runs at every update, so a rotated or resized window is picked up without any event.
void KVRDynamicGrid::apply() {
    auto* grid = node().get<Grid>();
    if (!grid) return;
    const bool landscape = isLandscape(device().windowSize());
    const Vec2 cell = landscape ? landscapeCell : portraitCell;
    grid->settings.columns = landscape ? landscapeColumns : portraitColumns;
    grid->settings.cellAspect = cell.x / cell.y;
}

void KVRPause::onStart() {
    if (pauseOnStart) Pause();
}

void KVRPause::Pause() {
    // Saved before it is overwritten, so Resume returns to the former speed, which need not be 1.
    prevTimeScale_ = appClock().timeScale;
    appClock().timeScale = 0;
}

void KVRPause::Resume() {
    appClock().timeScale = prevTimeScale_;
}

void KVRPlaySound::onStart() {
    if (playOnStart) PlaySound();
}

void KVRPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) return;
    if (Node* holder = scene().findWithTag(soundSourceTag)) {
        if (auto* source = holder->get<AudioSource>()) source->playOneShot(sound);
    }
}

void KVRSelectButton::onEnable() {
    // The focus has to be read before it is moved, or RevertSelection would return to the button
    // chosen here.
    previous_ = ui().focus();
    if (selectedButton) ui().setFocus(selectedButton.get());
}

void KVRSelectButton::onUpdate() {
    // Steps in only when nothing has the focus, so a selection the player makes is left alone.
    if (forceSelect && selectedButton && !ui().focus()) ui().setFocus(selectedButton.get());
}

void KVRSelectButton::RevertSelection() {
    ui().setFocus(previous_.get());
}

void KVRLockLevelButton::onCreate() {
    // Checked once, at creation: a record reached later opens the button the next time it is
    // created.
    if (prefs().getFloat(recordName) >= valueToUnlock) return;
    if (auto* control = node().get<Control>()) control->interactable = false;
    if (lockedMessage.empty()) return;
    if (Node* text = node().find("Text")) text->get<Text>()->text = lockedMessage;
}

void KVRAnimateUI::onEnable() {
    if (playOnEnabled) PlayAnimation();
}

void KVRAnimateUI::PlayAnimation() {
    if (!introAnimation) return;
    time_ = 0;
    lastRealTime_ = appClock().realTime();
    running_ = true;
    introAnimation(node(), 0);
}

void KVRAnimateUI::onUpdate() {
    if (!running_) return;
    introAnimation(node(), time_);
    time_ += static_cast<float>(appClock().realTime() - lastRealTime_);
    lastRealTime_ = appClock().realTime();
    // The last sample is taken at exactly `length`, so the intro ends in its final pose whatever
    // the frame rate. With a length of 0.3 and frames of 0.2 s the samples are 0, 0.2 and 0.3.
    if (time_ < length) return;
    introAnimation(node(), length);
    running_ = false;
}

void KVRAnimateColors::each(const std::function<void(Color&)>& change) {
    if (auto* text = node().get<Text>()) change(text->color);
    if (auto* image = node().get<Image>()) change(image->color);
}

void KVRAnimateColors::onStart() {
    if (colorList.empty()) return;
    colorIndex_ =
        randomColor ? static_cast<std::size_t>(chance().below(static_cast<int>(colorList.size()))) : 0;
    each([this](Color& color) { color = colorList[colorIndex_]; });
    countdown_ = changeTime;
}

void KVRAnimateColors::onUpdate() {
    if (isPaused_ || colorList.empty()) return;
    const float delta = appClock().deltaTime();
    if (changeTime > 0) {
        countdown_ -= delta;
        if (countdown_ <= 0) {
            // The countdown restarts in full, so one update moves on by at most one colour,
            // however long the frame. Without looping, the index stays on the last colour.
            countdown_ = changeTime;
            if (colorIndex_ + 1 < colorList.size()) {
                ++colorIndex_;
            } else if (isLooping) {
                colorIndex_ = 0;
            }
        }
    }
    each([this, delta](Color& color) { color = toward(color, colorList[colorIndex_], delta * changeSpeed); });
}

void KVRExitApp::ExitApp() {
    device().quit();
}

void QHDateCalculation::onStart() {
    // Taken once, so the stored day and the logged dates agree even around midnight.
    const DateTime now = appClock().now();
    prefs().setString(key::kToday, now.format(key::kDayFormat));
    log::info("Today is {}, yesterday was {}; it is now {}", now.format(key::kDayFormat),
              now.plusDays(-1).format(key::kDayFormat), now.format("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace qh::quiz
