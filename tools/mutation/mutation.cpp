/*
 * Turns one good text into a repeatable list of damaged ones, and holds fixed lists of extreme
 * texts, ints and floats. The truncated copies come first and use no randomness; the rest start
 * from the whole text again and pass through mutateOnce one to four times. One generator, seeded
 * once, runs through all these copies, so adding, dropping or reordering a draw alters what a
 * known seed produces from there on. The standard leaves the algorithm of uniform_int_distribution
 * open, so the same seed may give other copies with another standard library.
 */
#include "mutation/mutation.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <random>

namespace qh::mutation {
namespace {

// The tokens are string_views so that the one holding a NUL can carry its length; built from the
// bare literal, it would end before that byte.
constexpr std::string_view kTokens[] = {
    "-1",    "0",      "-2147483648", "2147483647", "4294967296", "99999999999999999999999",
    "1e308", "-1e308", "nan",         "NaN",        "inf",        "-0",
    "0x7f",  "",       "\"",          "\\",         "{",          "}",
    "[",     "]",      ",",           ":",          "\t",         "\n",
    "\r\n",  "null",   "true",        "{}",         "[]",         "\"\"",
    "|",     "=",      " ",           "\xff\xfe",   "\xc3",       std::string_view("\0", 1),
    "%00",   "../",    "/",           "#",
};

// An index below `size`. For 0 it returns 0 without drawing, because size - 1 would wrap round to
// the largest size_t.
std::size_t pick(std::mt19937& random, std::size_t size) {
    return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
}

/// Swaps the run of digits around `at` for a token.
void replaceNumber(std::string& text, std::size_t at, std::string_view token) {
    // isdigit is undefined for negative values, which a plain char above 0x7f can have, hence the
    // cast.
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    // The search runs forward from `at` and starts over from the front if it finds nothing, so a
    // text with a digit anywhere is changed. Landing inside a number replaces only its tail:
    // "1234" with `at` 2 and the token "-1" becomes "12-1".
    auto first = text.find_first_of("0123456789", at);
    if (first == std::string::npos) first = text.find_first_of("0123456789");
    if (first == std::string::npos) return;
    auto last = first;
    while (last < text.size() && digit(last)) ++last;
    text.replace(first, last - first, token);
}

void mutateOnce(std::string& text, std::mt19937& random) {
    // The position may be one past the last byte, which lets insertions append. The cases that
    // write a single byte check for it and then leave the text alone.
    const auto at = pick(random, text.size() + 1);
    const auto token = kTokens[pick(random, std::size(kTokens))];
    // From 1 to 16 bytes, clipped to what is left: in a text of 10 with `at` 7, a draw of 16 gives
    // 3. At the very end it is 0, and dropping or doubling does nothing.
    const auto span = std::min<std::size_t>(text.size() - std::min(at, text.size()), 1 + pick(random, 16));
    switch (pick(random, 6)) {
        case 0:
            if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1u << pick(random, 8)));
            break;
        case 1: text.erase(std::min(at, text.size()), span); break;
        case 2: text.insert(std::min(at, text.size()), text.substr(std::min(at, text.size()), span)); break;
        case 3: text.insert(std::min(at, text.size()), token); break;
        case 4: replaceNumber(text, at, token); break;
        default:
            if (at < text.size()) text[at] = static_cast<char>(pick(random, 256));
            break;
    }
}

}  // namespace

std::vector<std::string> variants(std::string_view good, unsigned seed, int count) {
    std::vector<std::string> out;
    const auto cuts = std::min<std::size_t>(good.size(), static_cast<std::size_t>(count));
    // Cut i keeps i * size / cuts bytes: 10 bytes and a count of 4 give lengths 0, 2, 5 and 7,
    // never the whole text. An empty input makes `cuts` 0, so the loop and its division are
    // skipped.
    for (std::size_t i = 0; i < cuts; ++i) out.emplace_back(good.substr(0, i * good.size() / cuts));
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        std::string text(good);
        const auto changes = 1 + pick(random, 4);
        for (std::size_t c = 0; c < changes; ++c) mutateOnce(text, random);
        out.push_back(std::move(text));
    }
    return out;
}

const std::vector<std::string>& extremeTexts() {
    static const std::vector<std::string> texts = {
        "",
        "-1",
        "-2147483648",
        "2147483647",
        "99999999999999999999",
        "nan",
        "inf",
        "1e308",
        "abc",
        "{",
        "[1,2",
        "\xff\xfe",
        std::string(4096, 'x'),
        std::string("\0x", 2),
        "../../etc/passwd",
    };
    return texts;
}

const std::vector<int>& extremeInts() {
    static const std::vector<int> ints = {
        -1, -2, -1000000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1000000, 53, 99};
    return ints;
}

// NaN compares false with everything, so a range check written as "below least or above most" lets
// it through. lowest() is the most negative finite float, whereas min() would be a tiny positive
// one.
const std::vector<float>& extremeFloats() {
    static const std::vector<float> floats = {-1.0f,
                                              -1e30f,
                                              1e30f,
                                              std::numeric_limits<float>::quiet_NaN(),
                                              std::numeric_limits<float>::infinity(),
                                              -std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::lowest()};
    return floats;
}

}  // namespace qh::mutation
