#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qh::server {

/// Whether `text` is well-formed UTF-8 of 1 to `maxCharacters` characters, none of them a control code.
bool isPlainText(std::string_view text, std::size_t maxCharacters);

/// The whole text as a number, if it is nothing but decimal digits.
std::optional<unsigned> parseDigits(std::string_view text);

}  // namespace qh::server
