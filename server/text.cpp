/*
 * Checks and converts text that may be ill-formed UTF-8, measuring length in code points rather
 * than bytes. The checks of whole texts and names refuse ill-formed input, while lowercasing
 * carries it through unchanged. The functions share no state and need no order of calls.
 */
#include "server/text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace qh::server {
namespace {

bool isUtf8(std::string_view text) {
    try {
        // dump throws on ill-formed UTF-8. Otherwise its output holds at least the two quotes, so
        // even an empty text gives true.
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

/// What a name may not hold at all: controls, format characters, surrogates, and the line and paragraph
/// separators that would break a board's row.
bool isRefusedInName(UChar32 character) {
    switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

/// The braille cell with no dots, a symbol that every font leaves blank.
constexpr UChar32 kBlankBrailleCell = 0x2800;

/// Draws something: not a space, and not one of the fillers that fonts leave blank.
bool isVisible(UChar32 character) {
    // The Hangul filler U+3164 is a letter and passes u_isgraph, so the ignorable property must
    // rule it out. The braille blank lacks that property and needs its own test.
    return u_isgraph(character) != 0 && character != kBlankBrailleCell &&
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) == 0;
}

}  // namespace

bool isPlainText(std::string_view text, std::size_t maxCharacters) {
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
    // Continuation bytes have the form 10xxxxxx, so é, bytes C3 A9, counts once.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    const auto length = static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
    return length >= 1 && length <= maxCharacters && std::ranges::none_of(text, isControl) && isUtf8(text);
}

bool isNameCharacter(char32_t character) {
    const auto each = static_cast<UChar32>(character);
    return (U_GET_GC_MASK(each) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0 &&
           u_hasBinaryProperty(each, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) == 0;
}

bool isShowableName(std::string_view name, std::size_t maxCharacters) {
    // A code point takes at most 4 bytes, so with a limit of 20 a name of 81 bytes is refused
    // without decoding.
    if (name.size() > maxCharacters * U8_MAX_LENGTH) return false;
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    std::size_t characters = 0;
    bool visible = false;
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        // Moves `at` past the character, and gives a negative one for ill-formed bytes, which is
        // refused before its properties are looked up.
        U8_NEXT(bytes, at, length, character);
        if (character < 0 || isRefusedInName(character)) return false;
        visible = visible || isVisible(character);
        ++characters;
    }
    return characters >= 1 && characters <= maxCharacters && visible;
}

std::string lowerCased(std::string_view text) {
    std::string lowered;
    lowered.reserve(text.size());
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        if (character < 0) {
            // `at` is already past the ill-formed bytes, so they are copied as they are and the
            // loop still advances.
            lowered.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
            continue;
        }
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t size = 0;
        // Maps one code point to one, without context: Σ gives σ even at a word's end. The length
        // may change: the Kelvin sign takes 3 bytes, its k only 1.
        U8_APPEND_UNSAFE(encoded, size, u_tolower(character));
        lowered.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    }
    return lowered;
}

std::optional<unsigned> parseDigits(std::string_view text) {
    unsigned number = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be digits: "007" gives 7, while an empty text, "+1", "12a" or a number
    // too large for unsigned gives nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace qh::server
