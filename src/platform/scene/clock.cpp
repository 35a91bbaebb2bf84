#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qh {
namespace {

namespace chrono = std::chrono;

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

void Clock::setCalendar(DateTime local) {
    // The offset depends on the instant being looked for, so a first guess is corrected once.
    const chrono::system_clock::time_point asIfUtc(local.point().time_since_epoch());
    const auto at = asIfUtc - offsetFromUtc(asIfUtc - offsetFromUtc(asIfUtc));
    calendarMicroseconds_ = chrono::duration_cast<chrono::microseconds>(at.time_since_epoch()).count();
}

void Clock::beginFrame(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * std::max(timeScale, 0.0f);
    ++frame_;
    realDelta_ = static_cast<float>(realSeconds);
    delta_ = static_cast<float>(gameSeconds);
    realTime_ += realSeconds;
    time_ += gameSeconds;
    unstepped_ += gameSeconds;
    if (calendarMicroseconds_ != kSystemCalendar) calendarMicroseconds_ += std::llround(realSeconds * 1e6);
}

bool Clock::takeFixedStep() {
    if (unstepped_ < kFixedStep) return false;
    unstepped_ -= kFixedStep;
    return true;
}

}  // namespace qh
