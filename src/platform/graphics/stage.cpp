#include "platform/graphics/stage.h"

#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/painter.h"
#include "platform/scene/scene.h"

namespace qh {
namespace {

void stageTree(Node& node, const StagedNode& parent, std::vector<StagedNode>& staged) {
    if (!node.active()) return;
    const auto [rect, toParent] = node.placeIn(parent.rect);
    StagedNode here{&node,
                    rect,
                    parent.toPixels * toParent,
                    parent.pixelsPerUnit,
                    parent.clip,
                    parent.opacity * node.opacity};
    staged.push_back(here);
    if (node.clipsChildren) here.clip = here.clip.intersection(here.pixelBounds());
    for (Node* child : node.children()) stageTree(*child, here, staged);
}

StagedNode viewThrough(const Affine& toPixels, const Rect& clip) {
    return {.toPixels = toPixels, .pixelsPerUnit = toPixels.scale().x, .clip = clip};
}

std::pair<int, int> worldOrder(const StagedNode& staged) {
    std::pair<int, int> order;
    for (const Node* node = staged.node; node; node = node->parent()) {
        order.first += node->sortingLayer;
        order.second += node->sortingOrder;
    }
    return order;
}

void stageWorld(Scene& scene, std::vector<StagedNode>& staged) {
    const Camera* camera = scene.findComponent<Camera>();
    if (!camera) return;
    const auto first = std::ssize(staged);
    const StagedNode view = viewThrough(camera->toPixels(), camera->pixelViewport());
    for (Node* node : scene.root().children()) {
        if (node != &camera->node() && !node->get<Canvas>()) stageTree(*node, view, staged);
    }
    std::ranges::stable_sort(staged.begin() + first, staged.end(), {}, worldOrder);
    // Last, so that its effects apply to all of the world.
    staged.push_back(view);
    staged.back().node = &camera->node();
}

}  // namespace

bool StagedNode::covers(Vec2 pixel) const {
    return clip.contains(pixel) && toPixels.determinant() != 0 && rect.contains(toPixels.inverse() * pixel);
}

std::vector<StagedNode> stageScene(Scene& scene) {
    std::vector<Node*> canvases;
    for (Node* node : scene.root().children()) {
        if (node->get<Canvas>()) canvases.push_back(node);
    }
    std::ranges::stable_sort(canvases, {}, &Node::sortingOrder);

    const StagedNode view = viewThrough(Canvas::toPixels(), {Vec2{0}, device().windowSize()});
    std::vector<StagedNode> staged;
    for (Node* canvas : canvases) {
        if (canvas->sortingOrder < 0) stageTree(*canvas, view, staged);
    }
    stageWorld(scene, staged);
    for (Node* canvas : canvases) {
        if (canvas->sortingOrder >= 0) stageTree(*canvas, view, staged);
    }
    return staged;
}

DrawList paintScene(Scene& scene) {
    DrawList list{device().windowSize(), scene.background};
    for (const StagedNode& staged : stageScene(scene)) {
        Painter painter(list, staged);
        for (Component* component : staged.node->components()) {
            if (component->running()) component->paint(painter);
        }
    }
    return list;
}

Affine toPixels(const Node& node) {
    if (node.getInParents<Canvas>()) return Canvas::toPixels() * node.toScene();
    const Camera* camera = node.scene().findComponent<Camera>();
    return (camera ? camera->toPixels() : Affine{}) * node.toScene();
}

}  // namespace qh
