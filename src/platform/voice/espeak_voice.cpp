/*
 * Turns text into samples with the eSpeak NG library, whose state is shared by the whole process.
 * The first text that is not empty starts the engine, and the library then hands the sound over in
 * pieces to `collect`, which appends them to the result.
 */
#include "platform/voice/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include "platform/base/log.h"

namespace qh {
namespace {

constexpr int kWordsPerMinute = 165;

int collect(short* wave, int count, espeak_EVENT* events) {
    if (wave && count > 0 && events) {
        auto& values = static_cast<Samples*>(events->user_data)->values;
        values.insert(values.end(), wave, wave + count);
    }
    return 0;
}

}  // namespace

EspeakVoice::~EspeakVoice() {
    const std::scoped_lock lock(mutex_);
    if (rate_ > 0) espeak_Terminate();
}

bool EspeakVoice::ready() {
    // The engine gets one attempt; after a failure, later calls return without another warning.
    if (tried_) return rate_ > 0;
    tried_ = true;
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate_ <= 0) {
        log::warning("Questions cannot be read aloud: the voice data is missing");
        return false;
    }
    espeak_SetSynthCallback(collect);
    espeak_SetVoiceByName("en-gb");
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    return true;
}

Samples EspeakVoice::synthesise(const std::string& text) {
    const std::scoped_lock lock(mutex_);
    Samples samples;
    if (text.empty() || !ready()) return samples;
    samples.rate = rate_;
    const auto result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK) {
        log::warning("A text could not be read aloud");
        samples.values.clear();
    }
    return samples;
}

}  // namespace qh
