#include "server/text.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace qh::server {
namespace {

bool isUtf8(std::string_view text) {
    try {
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

bool isPlainText(std::string_view text, std::size_t maxCharacters) {
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    const auto length = static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
    return length >= 1 && length <= maxCharacters && std::ranges::none_of(text, isControl) && isUtf8(text);
}

std::optional<unsigned> parseDigits(std::string_view text) {
    unsigned number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace qh::server
