/*
 * Reads, rounds and prints numbers through from_chars and fmt formats that ignore the locale.
 * Results that could leave the range of int are worked out in a wider type and clamped before the
 * cast.
 */
#include "platform/base/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/base/strings.h"

namespace qh {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int truncateToInt(double value) {
    // Casting a NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int roundToEven(double value) {
    return truncateToInt(std::nearbyint(value));
}

int saturatingAdd(int a, int b) {
    // A double holds the sum of any two ints exactly.
    return truncateToInt(static_cast<double>(a) + b);
}

std::string formatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding before formatting sends halves away from zero: 0.125 with two decimals becomes
    // 12.5, then 13, then 0.13.
    const double rounded = std::round(value * scale) / scale;
    // Rounding -0.04 to one decimal leaves a negative zero, which would print as "-0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string formatN0(double value) {
    std::string text = formatFixed(value, 0);
    if (!std::isfinite(value)) return text;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string formatGeneral(float value) {
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);
}

std::string formatMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int percentOf(int part, int whole) {
    if (whole <= 0) return 0;
    const std::int64_t hundredfold = std::int64_t{part} * 100;
    std::int64_t percent = hundredfold / whole;
    const std::int64_t twiceLeft = (hundredfold % whole) * 2;
    // 1 of 8 gives 12 with 4 left, an exact half, and stays at the even 12; 3 of 8 gives 37 with 4
    // left and goes up to 38.
    if (twiceLeft > whole || (twiceLeft == whole && percent % 2 != 0)) ++percent;
    // The remainder takes the sign of a negative part, so this mirrors the line above.
    if (twiceLeft < -whole || (twiceLeft == -whole && percent % 2 != 0)) --percent;
    return static_cast<int>(std::clamp<std::int64_t>(percent, INT_MIN, INT_MAX));
}

}  // namespace qh
