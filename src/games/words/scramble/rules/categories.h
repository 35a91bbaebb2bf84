#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qh::scramble {

/// Relative to the assets folder.
inline constexpr std::string_view kCategoriesFile = "WordGameBoardFiles/categories.json";
inline constexpr std::string_view dailyPuzzleId = "DailyPuzzle";

struct LevelInfo {
    std::vector<std::string> words;
};

struct CategoryInfo {
    /// The key in board ids and the save file.
    std::string name;
    std::string displayName;
    /// The sizes of its boards.
    std::string description;
    /// An emoji.
    std::string icon;
    std::vector<LevelInfo> levelInfos;
};

/// All the categories, the one named `dailyPuzzleId` among them. Malformed ones are logged and left out.
std::vector<CategoryInfo> parseCategories(std::string_view text);

}  // namespace qh::scramble
