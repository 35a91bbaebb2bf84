#pragma once

#include <array>
#include <string>

#include "platform/base/color.h"
#include "platform/scene/scene.h"

namespace qh::colour_blocks {

struct Skin {
    const char* name;
    const char* picture;
    int price;
    bool free;
};

inline constexpr std::array<Skin, 7> kSkins{{
    {"Classic", "Images/blocks/classic", 0, true},
    {"Bubble", "Images/blocks/bubble", 0, true},
    {"Gem", "Images/blocks/gem", 60, false},
    {"Brick", "Images/blocks/brick", 90, false},
    {"Candy", "Images/blocks/candy", 120, false},
    {"Pixel", "Images/blocks/pixel", 160, false},
    {"Starlight", "Images/blocks/starlight", 220, false},
}};

/// The colours that the units of the game are drawn in.
inline constexpr std::array<Color, 5> kBlockColours{Color::hex(0xFF6B6B), Color::hex(0xFFC53D),
                                                    Color::hex(0x3DD68C), Color::hex(0x4DA3FF),
                                                    Color::hex(0xC084FC)};

/// World units across a unit, a little under the spacing of the cells.
inline constexpr float kUnitSize = 1.84f;

/// The resource path of a skin's unit template.
std::string skinTemplatePath(int index);

/// Defines each skin's unit template in the scene: a picture to tint, a unit and the skin's record.
void defineSkinTemplates(Scene& scene);

}  // namespace qh::colour_blocks
