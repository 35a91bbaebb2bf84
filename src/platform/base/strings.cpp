/*
 * Cuts, compares, encodes and shortens text byte by byte, with no use of the locale. Trimming and
 * splitting return views, so the caller's text must outlive them. Decoding takes one code point at
 * a time and replaces what is malformed, whereas shortening only looks for the bytes that start a
 * character and copies the rest as it stands.
 */
#include "platform/base/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>

namespace qh {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Takes one character off the front of a non-empty text.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0xE2 is 11100010, so three
    // bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload bits of the lead. For E2 82 AC that is 2, and the loop goes on to 130 and
    // then 8364, which is U+20AC.
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character, so a cut-off sequence does not swallow the letter after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code point that needs each length, which rules out overlong forms: C0 80
    // decodes to 0, below 0x80, and is replaced.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kSmallest.at(length) || point > 0x10FFFF || surrogate ? kReplacement : point;
}

}  // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is added even when empty, so the result has at least one
    // piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    auto lines = split(text, '\n');
    // Relies on split never returning an empty list. An empty text therefore gives no lines.
    if (lines.back().empty()) lines.pop_back();
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // An ASCII letter is just what differs between its two cases. Bytes of longer characters
        // fail all three tests and are encoded one by one, as %C3%A9.
        const bool plain = lower(c) != upper(c) || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t point : text) {
        // Counts the bytes after the lead: U+20AC passes two of the limits, so the lead is 0xE0 |
        // 2 and two bytes of six bits follow.
        const int trailing = int{point >= 0x80} + int{point >= 0x800} + int{point >= 0x10000};
        bytes += static_cast<char>(kLeadBits.at(trailing) | point >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return bytes;
}

std::string shortened(std::string_view text, std::size_t mostCharacters) {
    // Without this, mostCharacters - 1 below would wrap round.
    if (mostCharacters == 0) return {};
    // A text never has more characters than bytes, so this one needs no counting.
    if (text.size() <= mostCharacters) return std::string(text);
    const auto startsACharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!startsACharacter(text[at])) continue;
        // Room is kept for the ellipsis only when something follows.
        if (characters == mostCharacters - 1) {
            // This is the last character that fits. If nothing follows it the text is whole;
            // otherwise the ellipsis takes its place, so "abcd" cut to 3 becomes "ab" and the
            // ellipsis.
            std::size_t next = at + 1;
            while (next < text.size() && !startsACharacter(text[next])) ++next;
            if (next >= text.size()) return std::string(text);
            return std::string(text.substr(0, at)) + "\u2026";
        }
        ++characters;
    }
    return std::string(text);
}

}  // namespace qh
