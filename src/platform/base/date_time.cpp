/*
 * Reads and writes dates by a pattern and does the calendar sums behind them, on a point of local
 * time counted in milliseconds. Both parse and format walk the pattern one run of equal characters
 * at a time. Whole days come from rounding the point down, which also holds before 1970.
 */
#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/numbers.h"

namespace qh {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
// Sunday comes first because c_encoding() counts the weekdays from Sunday as 0.
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

chrono::year_month_day makeDay(int year, int month, int day) {
    return chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / day;
}

/// Takes the run of one repeated character off the front of a pattern.
std::string_view takeField(std::string_view& pattern) {
    // Of "yyyy-MM" this takes "yyyy", then "-", then "MM". A last run has nothing different after
    // it, and substr then takes all that is left. The pattern must not be empty, since its front
    // is read.
    const auto field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(field.size());
    return field;
}

// The letter picks the part and the length of the run its form: in July, M gives 7, MM gives 07,
// MMM gives Jul and MMMM gives July. Other characters are copied as they stand.
std::string formatField(std::string_view field, const DateTime& time) {
    const auto day = time.calendarDay();
    const chrono::hh_mm_ss clock(time.point() - time.midnight().point());
    const auto padded = [&](auto value) { return fmt::format("{:0{}}", value, field.size()); };
    const auto named = [&](std::string_view name) {
        return std::string(field.size() == 3 ? name.substr(0, 3) : name);
    };
    const unsigned month{day.month()};
    switch (field.front()) {
        case 'y': return padded(int{day.year()});
        case 'M': return field.size() < 3 ? padded(month) : named(kMonths.at(month - 1));
        case 'd':
            return field.size() < 3 ? padded(unsigned{day.day()})
                                    : named(kWeekdays.at(time.weekday().c_encoding()));
        case 'H': return padded(clock.hours().count());
        // Midnight and noon both come out as 12, and 13 hours as 1.
        case 'h': return padded(chrono::make12(clock.hours()).count());
        case 'm': return padded(clock.minutes().count());
        case 's': return padded(clock.seconds().count());
        default: return std::string(field);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : point_(chrono::local_days(makeDay(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
             chrono::seconds(second)) {}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
    // Each pattern character stands for exactly one of the text, so both can be cut at the same
    // places below.
    if (text.size() != pattern.size()) return std::nullopt;
    constexpr std::string_view kLetters = "yMdHms";
    // In the order of kLetters, so that an index into one serves the other. Parts that the pattern
    // leaves out keep these values: "HH:mm" gives a time on 1 January 1970.
    std::array values{1970, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const auto field = takeField(pattern);
        const auto found = text.substr(0, field.size());
        text.remove_prefix(field.size());
        if (const auto index = kLetters.find(field.front()); index != std::string_view::npos) {
            if (found.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            values.at(index) = parseInt(found).value_or(0);
        } else if (found != field) {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second] = values;
    // Digits alone are not enough: ok() turns down 30 February, which would otherwise be accepted.
    if (!makeDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += formatField(takeField(pattern), *this);
    return text;
}

chrono::year_month_day DateTime::calendarDay() const {
    return chrono::year_month_day(chrono::floor<chrono::days>(point_));
}

chrono::weekday DateTime::weekday() const {
    return chrono::weekday(chrono::floor<chrono::days>(point_));
}

int DateTime::dayNumber() const {
    const auto day = calendarDay();
    // 5 March 2024 becomes 20240000 + 300 + 5 = 20240305, so these numbers sort as their dates do.
    return int{day.year()} * 10000 + static_cast<int>(unsigned{day.month()} * 100 + unsigned{day.day()});
}

DateTime DateTime::midnight() const {
    return DateTime(chrono::floor<chrono::days>(point_));
}

DateTime DateTime::plusSeconds(double seconds) const {
    // Rounds to the nearest millisecond: 0.0006 seconds count as 1 ms, where a plain cast would
    // drop them.
    return DateTime(point_ + chrono::milliseconds(std::llround(seconds * 1000)));
}

double DateTime::secondsSince(DateTime earlier) const {
    return chrono::duration<double>(point_ - earlier.point_).count();
}

}  // namespace qh
