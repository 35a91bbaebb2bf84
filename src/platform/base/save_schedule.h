#pragma once

namespace qh {

/// When a game in play writes its progress: a moment after the last change, so that a burst of moves is
/// written once, and never later than a few seconds after the first change that is not yet written, so
/// that steady play is written too. A crash then loses at most those few seconds.
class SaveSchedule {
public:
    static constexpr float kQuietSeconds = 1;
    static constexpr float kLongestSeconds = 3;

    /// Something worth keeping has changed.
    void changed() {
        if (!pending_) sinceFirst_ = 0;
        pending_ = true;
        sinceLast_ = 0;
    }
    /// Everything has been written.
    void saved() { pending_ = false; }
    bool pending() const { return pending_; }

    /// Lets that much time pass; true, once, when the changes are due to be written.
    bool due(float seconds) {
        if (!pending_) return false;
        sinceFirst_ += seconds;
        sinceLast_ += seconds;
        if (sinceLast_ < kQuietSeconds && sinceFirst_ < kLongestSeconds) return false;
        pending_ = false;
        return true;
    }

private:
    bool pending_ = false;
    float sinceFirst_ = 0;
    float sinceLast_ = 0;
};

}  // namespace qh
