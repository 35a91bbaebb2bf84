/*
 * Finds the palette for a node's widgets, with kOnPaper when there is no Themed.
 */
#include "kit/theme.h"

#include "platform/scene/node.h"

namespace qh::kit {

const Palette& paletteOf(const Node& node) {
    const auto* themed = node.getInParents<Themed>();
    return themed ? themed->palette : kOnPaper;
}

}  // namespace qh::kit
