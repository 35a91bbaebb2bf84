/*
 * Turns texts into voices played through Audio, with the synthesis on another thread and polled
 * once a frame. Speaking cancels what went before and queues the text; endFrame sends the due
 * messages, counts silent time down and moves the synthesis on. Only one synthesis runs at a time,
 * so a newer text waits for the older result, which is then dropped.
 */
#include "platform/audio/speech.h"

#include "platform/scene/node.h"

namespace qh {
namespace {

constexpr float kLettersPerSecond = 15;
constexpr std::size_t kLongestText = 2000;

}  // namespace

void Speech::initialise(Node& receiver, std::string message) {
    toNotify_.emplace_back(receiver, std::move(message));
}

void Speech::speak(const std::string& text) {
    stop();
    if (text.empty()) return;
    spoke.raise(text);
    if (synthesiser_) {
        queued_ = text.substr(0, kLongestText);
    } else {
        // Without a synthesiser, 30 bytes of text count as 2 seconds of speech.
        silentSecondsLeft_ = static_cast<float>(text.size()) / kLettersPerSecond;
    }
}

void Speech::stop() {
    queued_.reset();
    // A synthesis under way cannot be interrupted, so its result is only marked as unwanted.
    underWayIsWanted_ = false;
    silentSecondsLeft_ = 0;
    if (voice_) voice_->ended = true;
}

bool Speech::speaking() const {
    return queued_ || underWayIsWanted_ || silentSecondsLeft_ > 0 || (voice_ && !voice_->ended);
}

void Speech::endFrame(float realSeconds) {
    // The list is emptied first, so a receiver that calls initialise again is served next frame.
    for (const auto& [receiver, message] : std::exchange(toNotify_, {})) {
        initialised_ = true;
        if (receiver) receiver->sendMessage(message);
    }
    silentSecondsLeft_ = std::max(0.0f, silentSecondsLeft_ - realSeconds);
    advanceSynthesis();
}

void Speech::advanceSynthesis() {
    if (underWay_.valid()) {
        if (underWay_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const auto samples = std::make_shared<const Samples>(underWay_.get());
        if (std::exchange(underWayIsWanted_, false) && !samples->values.empty()) {
            const float length =
                static_cast<float>(samples->values.size()) / static_cast<float>(samples->rate);
            voice_ = audio_.play({.name = "speech", .length = length, .samples = samples});
        }
    }
    if (!queued_) return;
    underWay_ =
        std::async(std::launch::async, &Synthesiser::synthesise, synthesiser_, *std::exchange(queued_, {}));
    underWayIsWanted_ = true;
}

}  // namespace qh
