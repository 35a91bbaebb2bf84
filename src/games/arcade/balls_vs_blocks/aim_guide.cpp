/*
 * Paints the dots outwards from the node, each smaller and fainter, and stops at the first that is
 * not wholly inside the field.
 */
#include "games/arcade/balls_vs_blocks/aim_guide.h"

#include "platform/graphics/painter.h"
#include "platform/scene/node.h"

namespace qh::balls {

void AimGuide::paint(Painter& painter) {
    const Affine toWorld = node().toScene();
    for (int i = 1; i <= dots; ++i) {
        const float along = spacing * static_cast<float>(i);
        // With 14 dots the fade runs from 1 - 1/16, about 0.94, to 1 - 14/16 = 0.125, so the last
        // dot is still visible.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(dots + 2);
        const float r = radius * (0.6f + 0.4f * fade);
        const Rect dot = toWorld.bounds({{along - r, -r}, {along + r, r}});
        if (!field.empty() && dot.intersection(field) != dot) break;
        painter.box({{along - r, -r}, {along + r, r}}, Box{r}, kWhite.withAlpha(0.9f * fade));
    }
}

}  // namespace qh::balls
