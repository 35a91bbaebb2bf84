#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"

namespace qh {

class Node;
class Scene;

/// An active node and where it lands in the window.
struct StagedNode {
    Node* node = nullptr;
    Rect rect;
    Affine toPixels;
    /// Of the canvas or camera above it, before any node's scale.
    float pixelsPerUnit = 1;
    Rect clip;
    float opacity = 1;

    Rect pixelBounds() const { return toPixels.bounds(rect); }
    /// Whether the node's rectangle shows at that pixel.
    bool covers(Vec2 pixel) const;
};

/// The active nodes in drawing order: the canvases behind the world, the world, the other canvases.
/// Drawing, hit tests and the driver all read this, so they cannot disagree.
std::vector<StagedNode> stageScene(Scene& scene);

DrawList paintScene(Scene& scene);

/// From a node's own space to window pixels, through its canvas or the camera.
Affine toPixels(const Node& node);

}  // namespace qh
