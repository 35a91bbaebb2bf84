#pragma once

#include <span>
#include <string_view>

#include "kit/buttons.h"

namespace qh::kit {

/// Rows of on-screen keys, as wide as the widest row allows; shorter rows sit in the middle. Each key is a
/// small button named "Key" and its label, made by `addKey` on its row so that a game can fit it out.
struct KeyRows {
    float keyHeight = 52;
    float gap = 6;
    /// Keys of the widest row; a row with fewer keeps the same key width.
    int widest = 10;
};

Node& keyRows(Node& parent, std::string name, std::span<const std::string_view> rows, const KeyRows& settings,
              const std::function<void(Node& row, std::string_view key)>& addKey);

/// A key face in the kit's look: a card with its label, which fills it.
Button& keyButton(Node& row, std::string name, std::string label, TextStyle style = kLabel);

}  // namespace qh::kit
