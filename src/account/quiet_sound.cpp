/*
 * Plays short effects through one audio source per scene, found by its type. addQuietSound has to
 * run in the active scene first, or play returns without a sound.
 */
#include "account/quiet_sound.h"

#include "core/stored_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::account {
namespace {

// A separate type lets the lookup tell this source from other audio sources.
class QuietSound : public AudioSource {};

constexpr float kQuiet = 0.4f;

const char* pathOf(Effect effect) {
    switch (effect) {
        case Effect::Panel: return "Sounds/whoosh";
        case Effect::Choice: return "Sounds/tick";
        case Effect::Saved: return "Sounds/success";
    }
    return "Sounds/click";
}

}  // namespace

void addQuietSound(Node& node) {
    if (!node.scene().findComponent<QuietSound>()) node.add<QuietSound>();
}

void play(Effect effect) {
    auto* source = scenes().active().findComponent<QuietSound>();
    if (!source) return;
    // Read on every call, so a changed mute setting applies from the next effect.
    source->setVolume(prefs().getInt(key::kMuted) == 1 ? 0 : kQuiet);
    source->playOneShot(resources().clip(pathOf(effect)));
}

}  // namespace qh::account
