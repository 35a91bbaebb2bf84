#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/words/scramble/rules/board_state.h"

namespace qh::scramble {

inline constexpr const char* kSaveFile = "/save.dat";

std::string saveText(const Progress& progress);

/// Nothing when the text is not JSON. A value that cannot be read is logged and costs itself alone: a board
/// that cannot be played is left out, a tile state that cannot be read is worked out from its letter, and all
/// else is read. `readWhole`, when given, tells whether everything was read as it was written. A missing or
/// unreadable date of the next daily puzzle reads as `now`, and one past the next midnight as that midnight.
std::optional<Progress> readSave(std::string_view text, DateTime now, bool* readWhole = nullptr);

}  // namespace qh::scramble
