/*
 * Makes the template path of a skin and defines under it how a unit node with that skin is built.
 * Both addServices and defineSkinTemplates take the path from skinTemplatePath, which keeps the
 * two in step.
 */
#include "games/arcade/colour_blocks/skins.h"

#include "games/arcade/colour_blocks/character_blocks.h"
#include "games/arcade/colour_blocks/pentomino_unit.h"
#include "platform/graphics/image.h"
#include "platform/storage/resources.h"

namespace qh::colour_blocks {

// The index must lie within kSkins; 2 gives "ColourBlocks/Skins/Gem".
std::string skinTemplatePath(int index) {
    return std::string("ColourBlocks/Skins/") + kSkins[static_cast<std::size_t>(index)].name;
}

void defineSkinTemplates(Scene& scene) {
    for (int i = 0; i < std::ssize(kSkins); ++i) {
        const Skin& skin = kSkins[static_cast<std::size_t>(i)];
        // The lambda holds its own copy of the skin, not the loop's reference.
        scene.defineTemplate(skinTemplatePath(i), [skin](Node& unit) {
            unit.anchors = Anchors::centered(Vec2{kUnitSize});
            unit.tag = PentominoUnit::kTag;
            unit.add<Image>(resources().sprite(skin.picture));
            unit.add<PentominoUnit>();
            unit.add<CharacterBlocks>(skin.name, skin.price, skin.free);
        });
    }
}

}  // namespace qh::colour_blocks
