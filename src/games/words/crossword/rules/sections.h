#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qh::crossword {

/// Relative to the assets folder.
inline constexpr std::string_view kSectionsFile = "Crosswords/sections.json";

struct SectionInfo {
    std::string displayName;
    std::string uniqueId;
    /// Paths relative to the assets folder; a puzzle's place in the list is its `levelIndex`.
    std::vector<std::string> crosswordFiles;
};

/// Malformed sections are logged and left out.
std::vector<SectionInfo> parseSections(std::string_view text);

}  // namespace qh::crossword
