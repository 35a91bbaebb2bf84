#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qh::server {

/// Whether `text` is well-formed UTF-8 of 1 to `maxCharacters` characters, none of them a control code.
bool isPlainText(std::string_view text, std::size_t maxCharacters);

/// A letter or digit of any script, or a mark that belongs to a letter (as the vowel signs of Devanagari
/// and Thai do): what a name field takes.
bool isNameCharacter(char32_t character);

/// The rule for every name that a board shows, players' and groups' alike: well-formed UTF-8 of 1 to
/// `maxCharacters` characters, with no control, format (zero-width, bidirectional embedding or override)
/// or line separator character, and something visible in it.
bool isShowableName(std::string_view name, std::size_t maxCharacters);

/// Each character of well-formed UTF-8 as its lower-case letter in every script, one character for one, so
/// that a name keeps its length; what is not well-formed is kept as it is.
std::string lowerCased(std::string_view text);

/// The whole text as a number, if it is nothing but decimal digits.
std::optional<unsigned> parseDigits(std::string_view text);

}  // namespace qh::server
