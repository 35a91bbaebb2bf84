#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qh::server {

/// How often the writes that need no account may come: from one client address, and from all of them
/// together. Each is a bucket that holds a burst and refills at a steady rate. Safe on any thread.
class WriteLimits {
public:
    using Clock = std::chrono::steady_clock;

    enum class Kind { SignIn, Feedback, Event };

    /// Whether one more may come now; if so, it is counted.
    bool take(Kind kind, std::string_view address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = -1;  // Below 0 until first used, when it starts full.
        Clock::time_point filled;

        bool take(double burst, double perSecond, Clock::time_point now);
        bool isFull(double burst, double perSecond, Clock::time_point now) const;
    };

    void forgetQuietAddresses(Clock::time_point now);

    std::mutex mutex_;
    std::array<Bucket, 3> total_{};
    std::unordered_map<std::string, std::array<Bucket, 3>> byAddress_;
};

}  // namespace qh::server
