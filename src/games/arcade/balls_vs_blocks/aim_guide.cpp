#include "games/arcade/balls_vs_blocks/aim_guide.h"

#include "platform/graphics/painter.h"

namespace qh::balls {

void AimGuide::paint(Painter& painter) {
    for (int i = 1; i <= dots; ++i) {
        const float along = spacing * static_cast<float>(i);
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(dots + 2);
        const float r = radius * (0.6f + 0.4f * fade);
        painter.box({{along - r, -r}, {along + r, r}}, Box{r}, kWhite.withAlpha(0.9f * fade));
    }
}

}  // namespace qh::balls
