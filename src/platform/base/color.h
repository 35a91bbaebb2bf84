#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace qh {

/// Red, green, blue and alpha from 0 to 1. Values beyond that range show as its ends.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb) { return fromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr std::array<std::uint8_t, 4> bytes() const { return {byte(r), byte(g), byte(b), byte(a)}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above it, with the same alpha.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t byte(float channel) {
        if (channel <= 0) return 0;
        // Adding a half rounds correctly here: the value is never negative.
        const float scaled = std::min(channel, 1.0f) * 255 + 0.5f;
        return static_cast<std::uint8_t>(scaled);  // NOLINT(bugprone-incorrect-roundings)
    }
};

constexpr Color blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace qh
