#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace qh::colour_blocks {

inline constexpr const char* kCharacterSelection = "CharacterSelection";

void buildColourBlocksScene(Scene& scene);
/// Opens the skin carousel, whose way back leads to `from`.
void openSkins(std::string_view from);
void buildCharacterSelectionScene(Scene& scene);

}  // namespace qh::colour_blocks
