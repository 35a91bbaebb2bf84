#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// What a calendar and a clock on the wall read, to the millisecond. It carries no time zone.
class DateTime {
public:
    using Point = std::chrono::local_time<std::chrono::milliseconds>;

    DateTime() = default;
    explicit DateTime(Point point) : point_(point) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads a text laid out as `pattern`, which may use yyyy, MM, dd, HH, mm and ss.
    static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);

    /// Fills in yyyy, MMMM, MMM, MM, dddd, ddd, dd, d, HH, hh (01 to 12), mm and ss, in English.
    std::string format(std::string_view pattern) const;

    Point point() const { return point_; }
    std::chrono::year_month_day calendarDay() const;
    std::chrono::weekday weekday() const;
    /// The date as the number yyyyMMdd.
    int dayNumber() const;

    DateTime midnight() const;
    DateTime plusDays(int days) const { return DateTime(point_ + std::chrono::days(days)); }
    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    Point point_{};
};

}  // namespace qh
