#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the app rounds, shows and reads them, whatever the system's locale.
namespace qh {

/// The nearest whole number, halves going to the even one. Saturates; not-a-number gives 0.
int roundToEven(double value);
/// The whole part, toward zero. Saturates; not-a-number gives 0.
int truncateToInt(double value);
/// `part` as a whole percentage of `whole`, halves to the even one, worked in whole numbers so that no half
/// is lost to a quotient that binary cannot hold exactly. 0 for a whole of 0 or less.
int percentOf(int part, int whole);
/// A sum that stops at the ends of the range, for counters that come from storage.
int saturatingAdd(int a, int b);

/// "n0": a whole number with thousands separators, as 12,345. Halves round away from zero.
std::string formatN0(double value);
/// "f0", "f1", "f2": a fixed number of decimals. Halves round away from zero.
std::string formatFixed(double value, int decimals);
/// The shortest form with at most seven significant digits: 12.5, 3, 0.1, 1E+07.
std::string formatGeneral(float value);
/// Minutes and seconds, as 01:05.
std::string formatMinutesSeconds(int seconds);

/// The whole text as a number, with an optional sign and surrounding white space.
std::optional<int> parseInt(std::string_view text);
/// As parseInt, for a finite decimal number.
std::optional<float> parseFloat(std::string_view text);

}  // namespace qh
