#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/base/color.h"

namespace qh::balls {

/// A look of the balls, sold in the shop for stars.
struct Skin {
    std::string_view name;
    /// Of the seven ball pictures: 0 is the plain ball, tinted by `color`.
    int picture;
    Color color;
    int price;
};

std::span<const Skin> skins();
const Skin* findSkin(std::string_view name);

inline constexpr std::string_view kAlwaysOwned = "white";

struct Achievement {
    std::string_view key;
    /// As passed to the banner, and the name that picks its picture.
    std::string_view name;
    std::string_view badge;
    /// The banner's name in Italian and in Serbian.
    std::array<std::string_view, 2> bannerNames;
};

std::span<const Achievement> achievements();
const Achievement* findAchievementNamed(std::string_view name);

/// The banner's heading in Italian and in Serbian; in English the template's own is kept.
inline constexpr std::array<std::string_view, 2> kBannerHeadings{"OBIETTIVO SBLOCCATO:", "OSVOJENA MEDALJA:"};

/// One text of the scene in English, Italian and Serbian.
struct Translation {
    std::string_view target;
    std::array<std::string_view, 3> texts;
};

std::span<const Translation> translations();

inline constexpr int kLanguages = 3;
/// "best\n" in each language, before the best score.
inline constexpr std::array<std::string_view, 3> kBestPrefixes{"best\n", "migliore\n", "rekord\n"};

}  // namespace qh::balls
