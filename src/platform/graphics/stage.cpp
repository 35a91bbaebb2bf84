#include "platform/graphics/stage.h"

#include <span>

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

/// The world behind the canvases, or what of it draws over them.
void stageWorld(Scene& scene, std::vector<StagedNode>& staged, bool overInterface) {
    const Camera* camera = scene.findComponent<Camera>();
    if (!camera) return;
    const auto first = std::ssize(staged);
    const StagedNode view = viewThrough(camera->toPixels(), camera->pixelViewport());
    for (Node* node : scene.root().children()) {
        if (node == &camera->node() || node->get<Canvas>() || node->overInterface != overInterface) continue;
        stageTree(*node, view, staged);
    }
    std::ranges::stable_sort(staged.begin() + first, staged.end(), {}, worldOrder);
    if (overInterface) return;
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
    stageWorld(scene, staged, false);
    for (Node* canvas : canvases) {
        if (canvas->sortingOrder >= 0) stageTree(*canvas, view, staged);
    }
    stageWorld(scene, staged, true);
    return staged;
}

namespace {

bool isBelow(const Node& node, const Node& top) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &top) return true;
    }
    return false;
}

void paintRange(DrawList& list, std::span<const StagedNode> staged, const Node* layerTop);

/// Paints a node that is painted as one, with all below it (which follow it in `staged`), into a picture of
/// its own, unturned and unfaded; the picture itself is then placed, turned and faded as the node is.
std::size_t paintLayer(DrawList& list, std::span<const StagedNode> staged) {
    const StagedNode& top = staged.front();
    std::size_t end = 1;
    while (end < staged.size() && isBelow(*staged[end].node, *top.node)) ++end;

    Painter painter(list, top);
    const float density = painter.density();
    // A few pixels round the rectangle keep the soft edges of what fills it.
    constexpr float kMargin = 4;
    const Vec2 pixels = glm::ceil(top.rect.size() * density) + 2 * kMargin;
    if (!(top.opacity > 0)) return end;
    // From the node's own space to the picture's pixels, y down, as a window's. What is below is staged
    // again from there, so that the picture stays exactly the same while the node turns or moves.
    const Affine toPicture{{density, 0},
                           {0, -density},
                           {kMargin - top.rect.min.x * density, kMargin + top.rect.max.y * density}};
    const StagedNode inPicture{top.node, top.rect, toPicture, density, {Vec2{0}, pixels}, 1};
    std::vector<StagedNode> inside{inPicture};
    for (Node* child : top.node->children()) stageTree(*child, inPicture, inside);
    auto content = std::make_shared<DrawList>(DrawList{pixels, kBlack.withAlpha(0), {}});
    paintRange(*content, inside, top.node);
    if (!content->commands.empty()) painter.layer(top.rect.grown(kMargin / density), std::move(content));
    return end;
}

void paintRange(DrawList& list, std::span<const StagedNode> staged, const Node* layerTop) {
    for (std::size_t i = 0; i < staged.size();) {
        const StagedNode& each = staged[i];
        if (each.node && each.node->paintedAsOne && each.node != layerTop) {
            i += paintLayer(list, staged.subspan(i));
            continue;
        }
        Painter painter(list, each);
        for (Component* component : each.node->components()) {
            if (component->running()) component->paint(painter);
        }
        ++i;
    }
}

}  // namespace

DrawList paintScene(Scene& scene) {
    DrawList list{device().windowSize(), scene.background};
    paintRange(list, stageScene(scene), nullptr);
    return list;
}

Affine toPixels(const Node& node) {
    if (node.getInParents<Canvas>()) return Canvas::toPixels() * node.toScene();
    const Camera* camera = node.scene().findComponent<Camera>();
    return (camera ? camera->toPixels() : Affine{}) * node.toScene();
}

}  // namespace qh
