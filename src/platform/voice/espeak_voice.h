#pragma once

#include <mutex>

#include "platform/audio/speech.h"

namespace qh {

/// Synthesises English speech on the calling thread. Without the voice data it makes no samples, so
/// speech stays silent.
class EspeakVoice final : public Synthesiser {
public:
    EspeakVoice() = default;
    ~EspeakVoice() override;

    Samples synthesise(const std::string& text) override;

private:
    bool ready();

    std::mutex mutex_;
    bool tried_ = false;
    int rate_ = 0;
};

}  // namespace qh
