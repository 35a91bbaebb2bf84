#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qh::server {

/// How often writes may come: those that need no account from one client address, and from all of them
/// together; board writes from one account. Each is a bucket that holds a burst and refills at a steady
/// rate. Safe on any thread.
class WriteLimits {
public:
    using Clock = std::chrono::steady_clock;

    enum class Kind { SignIn, Feedback, Event, Record };

    /// Whether one more may come now from `client`, an address or, for a record, an account's uid; if so,
    /// it is counted.
    bool take(Kind kind, std::string_view client, Clock::time_point now = Clock::now());

private:
    static constexpr size_t kKinds = 4;

    struct Bucket {
        double tokens = -1;  // Below 0 until first used, when it starts full.
        Clock::time_point filled;

        bool take(double burst, double perSecond, Clock::time_point now);
        bool isFull(double burst, double perSecond, Clock::time_point now) const;
    };

    void forgetQuietClients(Clock::time_point now);

    std::mutex mutex_;
    std::array<Bucket, kKinds> total_{};
    std::unordered_map<std::string, std::array<Bucket, kKinds>> byClient_;
};

}  // namespace qh::server
