/*
 * Inverts a node's pixel transform to bring the pointer into its space; steps and travel are
 * differences, so they convert as directions.
 */
#include "platform/ui/pointer_target.h"

#include "platform/graphics/stage.h"

namespace qh {

Vec2 Pointer::in(const Node& node) const {
    return toPixels(node).inverse() * pixel;
}

Vec2 Pointer::stepIn(const Node& node) const {
    return toPixels(node).inverse().direction(pixel - previousPixel);
}

Vec2 Pointer::travelIn(const Node& node) const {
    return toPixels(node).inverse().direction(pixel - pressPixel);
}

}  // namespace qh
