#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qh {

std::string_view trim(std::string_view text);
/// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The lines of a text with either kind of line end; a final line end adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// Only ASCII letters have a case here.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Everything but ASCII letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

/// Malformed bytes decode to U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// At most that many characters: a longer text is cut at a character and ends in an ellipsis.
std::string shortened(std::string_view text, std::size_t mostCharacters);

}  // namespace qh
