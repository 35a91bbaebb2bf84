#pragma once

#include <future>
#include <optional>

#include "platform/audio/audio.h"

namespace qh {

class Node;

class Synthesiser {
public:
    virtual ~Synthesiser() = default;

    /// Called off the main thread, one text at a time. No samples means that it failed.
    virtual Samples synthesise(const std::string& text) = 0;
};

/// Reads texts aloud, one at a time.
class Speech {
public:
    /// With no synthesiser it is silent, for about as long as the reading would take.
    Speech(Audio& audio, Synthesiser* synthesiser) : audio_(audio), synthesiser_(synthesiser) {}

    Event<const std::string&> spoke;

    /// At the end of the frame, sends `receiver` that message, whether or not anything there listens.
    void initialise(Node& receiver, std::string message);
    bool initialised() const { return initialised_; }

    /// Cuts off what was being said.
    void speak(const std::string& text);
    void stop();
    bool speaking() const;

    void endFrame(float realSeconds);

private:
    void advanceSynthesis();

    Audio& audio_;
    Synthesiser* synthesiser_;
    bool initialised_ = false;
    std::vector<std::pair<Handle<Node>, std::string>> toNotify_;
    std::optional<std::string> queued_;
    std::future<Samples> underWay_;
    bool underWayIsWanted_ = false;
    std::shared_ptr<Voice> voice_;
    float silentSecondsLeft_ = 0;
};

}  // namespace qh
