/*
 * Keeps frame times, game time and a calendar that follows the system clock until it is set.
 * `beginFrame` advances them by one frame, and `takeFixedStep` then hands out the accumulated game
 * time one fixed step at a time. A set calendar is stored as UTC microseconds and moves with real
 * time, whatever `timeScale` is.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qh {
namespace {

namespace chrono = std::chrono;

// After a stall of 2 seconds at scale 1, game time moves on by a third of a second, real time by
// the full 2.
constexpr double kLongestGameFrame = 1.0 / 3;

chrono::seconds offsetFromUtc(chrono::system_clock::time_point instant) {
    const std::time_t time = chrono::system_clock::to_time_t(instant);
    std::tm fields{};
    localtime_r(&time, &fields);
    return chrono::seconds(fields.tm_gmtoff);
}

DateTime reading(chrono::system_clock::time_point instant) {
    return DateTime(DateTime::Point(chrono::floor<chrono::milliseconds>(instant.time_since_epoch())));
}

}  // namespace

chrono::system_clock::time_point Clock::instant() const {
    // Read once, so that the test and the use see the same value.
    const std::int64_t set = calendarMicroseconds_;
    if (set == kSystemCalendar) return chrono::system_clock::now();
    return chrono::system_clock::time_point(chrono::microseconds(set));
}

DateTime Clock::now() const {
    const auto at = instant();
    return reading(at + offsetFromUtc(at));
}

DateTime Clock::utcNow() const {
    return reading(instant());
}

bool Clock::holds(DateTime local) {
    const int year = int(local.calendarDay().year());
    return year >= kFirstYear && year <= kLastYear;
}

bool Clock::setCalendar(DateTime local) {
    if (!holds(local)) return false;
    // The offset depends on the instant being looked for, so a first guess is corrected once.
    const chrono::system_clock::time_point asIfUtc(local.point().time_since_epoch());
    // Say the offset goes from +1 to +2 hours at 01:00 UTC and 01:30 local is wanted. The offset
    // at 01:30 UTC is +2, giving a guess of 23:30; the offset there is +1, giving the right 00:30.
    const auto at = asIfUtc - offsetFromUtc(asIfUtc - offsetFromUtc(asIfUtc));
    calendarMicroseconds_ = chrono::duration_cast<chrono::microseconds>(at.time_since_epoch()).count();
    return true;
}

void Clock::beginFrame(double realSeconds) {
    // A negative scale counts as 0: game time stops but never runs backwards.
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * std::max(timeScale, 0.0f);
    ++frame_;
    realDelta_ = static_cast<float>(realSeconds);
    delta_ = static_cast<float>(gameSeconds);
    realTime_ += realSeconds;
    time_ += gameSeconds;
    unstepped_ += gameSeconds;
    // A calendar set near its end stops there rather than run past what the system's clock can count.
    static const std::int64_t last = chrono::duration_cast<chrono::microseconds>(
                                         chrono::system_clock::time_point::max().time_since_epoch())
                                         .count() -
                                     1;
    if (const std::int64_t set = calendarMicroseconds_; set != kSystemCalendar)
        calendarMicroseconds_ = std::min<std::int64_t>(set + std::llround(realSeconds * 1e6), last);
}

bool Clock::takeFixedStep() {
    if (unstepped_ < kFixedStep) return false;
    // The remainder carries over: 2.5 steps' worth yields two steps and leaves half a step for the
    // next frame.
    unstepped_ -= kFixedStep;
    return true;
}

}  // namespace qh
