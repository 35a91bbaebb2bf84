#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/base/date_time.h"

namespace qh {

/// Game time, real time and the calendar. Only the engine moves them on.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kDefaultFrameRate = 60;

    /// Seconds of game time that this frame covers: real time, capped after a hitch, times the time scale.
    float deltaTime() const { return delta_; }
    float realDeltaTime() const { return realDelta_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }

    // Every scene starts with both at their defaults.
    float timeScale = 1;
    int frameRate = kDefaultFrameRate;

    DateTime now() const;
    DateTime utcNow() const;
    /// Safe on any thread.
    std::chrono::system_clock::time_point instant() const;
    /// The years that the calendar can be set to, as the system's clock counts them.
    static constexpr int kFirstYear = 1678;
    static constexpr int kLastYear = 2261;
    static bool holds(DateTime local);
    /// Detaches the calendar from the system's: from here on it moves with the frames. A moment that it
    /// cannot hold leaves it as it was, and gives false.
    bool setCalendar(DateTime local);

    void beginFrame(double realSeconds);
    /// True for each fixed step that has fallen due.
    bool takeFixedStep();

private:
    static constexpr std::int64_t kSystemCalendar = INT64_MIN;

    float delta_ = 0;
    float realDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double unstepped_ = 0;
    std::uint64_t frame_ = 0;
    std::atomic<std::int64_t> calendarMicroseconds_ = kSystemCalendar;
};

}  // namespace qh
