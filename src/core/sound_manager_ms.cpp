/*
 * Plays the shared game sounds and keeps the mute state in step with the stored key kMuted. A
 * press on the switch goes from SoundButtonMS to the service, which writes the key and then
 * applies it to the source's volume and its icons. The switches read the key back on each update,
 * so several of them agree without knowing of each other.
 */
#include "core/sound_manager_ms.h"

#include "core/stored_keys.h"
#include "kit/buttons.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh {
namespace {

/// Nothing for a stored value that is neither 0 nor 1.
std::optional<bool> storedMute() {
    const int value = prefs().getInt(key::kMuted);
    return value == 0 || value == 1 ? std::optional(value == 1) : std::nullopt;
}

}  // namespace

void SoundManagerMS::onStart() {
    if (const auto muted = storedMute()) apply(*muted);
}

void SoundManagerMS::EnableSound() {
    MakeClickSound();
    prefs().setInt(key::kMuted, 0);
    apply(false);
}

void SoundManagerMS::DisableSound() {
    prefs().setInt(key::kMuted, 1);
    apply(true);
}

void SoundManagerMS::play(const AudioClip& clip) {
    mySources->clip = clip;
    MakeSound();
}

void SoundManagerMS::apply(bool muted) {
    // Muting lowers the volume and stops nothing, so effects may still be played while muted.
    mySources->setVolume(muted ? 0 : 1);
    if (MSSoundOnButton) MSSoundOnButton->setActive(!muted);
    if (MSSoundOffButton) MSSoundOffButton->setActive(muted);
}

// Mutes: addGameSound wires it to the button that shows while sound is on.
void SoundButtonMS::MSSoundButtonON() {
    SoundManagerMS::Instance()->DisableSound();
    followKey();
}

void SoundButtonMS::MSSoundButtonOFF() {
    SoundManagerMS::Instance()->EnableSound();
    followKey();
}

void SoundButtonMS::followKey() {
    const auto muted = storedMute();
    // With a stored value other than 0 or 1 the faces stay as they are.
    if (!muted) return;
    MSSoundOnButtonGame->setActive(*muted);
    MSSoundOffButtonGame->setActive(!*muted);
}

void playGameSound(void (SoundManagerMS::*effect)()) {
    if (SoundManagerMS* sound = SoundManagerMS::Instance()) (sound->*effect)();
}

SoundManagerMS& addGameSound(Node& topBar) {
    Button& mute = kit::iconButton(topBar, "MSSoundOffButtonGame", kit::icon::kVolumeUp);
    Button& unmute = kit::iconButton(topBar, "MSSoundOnButtonGame", kit::icon::kVolumeOff);
    unmute.node().setActive(false);
    auto& faces = topBar.add<SoundButtonMS>();
    faces.MSSoundOffButtonGame = mute.node();
    faces.MSSoundOnButtonGame = unmute.node();
    mute.onClick(faces, &SoundButtonMS::MSSoundButtonON);
    unmute.onClick(faces, &SoundButtonMS::MSSoundButtonOFF);

    // A scene with several top bars has a switch on each, and one service.
    if (auto* existing = topBar.scene().findComponent<SoundManagerMS>()) return *existing;
    Node& node = topBar.scene().add("SoundManagerMS");
    auto& source = node.add<AudioSource>();
    auto& sound = node.add<SoundManagerMS>();
    sound.mySources = source;
    // The service toggles the icons inside the buttons, while SoundButtonMS toggles the buttons
    // themselves, so the two do not contend for one node.
    sound.MSSoundOnButton = mute.node().find("Icon");
    sound.MSSoundOffButton = unmute.node().find("Icon");
    sound.clickSound = resources().clip("Sounds/click");
    sound.bingoSound = resources().clip("Sounds/success");
    sound.gameClearSound = resources().clip("Sounds/win");
    sound.gameOverSound = resources().clip("Sounds/lose");
    sound.gameOverMenuSound = resources().clip("Sounds/game_over_music");
    return sound;
}

}  // namespace qh
