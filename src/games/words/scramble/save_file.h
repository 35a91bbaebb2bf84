#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/words/scramble/rules/board_state.h"

namespace qh::scramble {

inline constexpr const char* kSaveFile = "/save.dat";

std::string saveText(const Progress& progress);

/// Nothing when the text is not JSON. A bad entry is logged and left out, and the rest is read.
/// A missing or unreadable date of the next daily puzzle reads as `now`.
std::optional<Progress> readSave(std::string_view text, DateTime now);

}  // namespace qh::scramble
