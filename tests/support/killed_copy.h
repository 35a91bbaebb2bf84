#pragma once

#include <filesystem>

namespace qh {

/// Copies the files of a data folder as they stand, as a kill at this moment would leave them: what the app
/// holds in memory and has not written is not there.
inline void copyAsAKillLeavesIt(const std::filesystem::path& folder, const std::filesystem::path& into) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), into / entry.path().filename());
}

}  // namespace qh
