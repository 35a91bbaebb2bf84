/*
 * Derives a single scale from the window, which both the canvas size and its pixel transform use,
 * so the two agree.
 */
#include "platform/graphics/canvas.h"

#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace qh {
namespace {

float pixelsPerUnit() {
    // The smaller ratio wins: a portrait window of 1200 by 1920 gives 2, and so a canvas of 600 by
    // 960.
    const Vec2 ratio = device().windowSize() / (Canvas::landscape() ? Vec2{960, 540} : Vec2{540, 960});
    return std::min(ratio.x, ratio.y);
}

}  // namespace

Vec2 Canvas::size() {
    return device().windowSize() / pixelsPerUnit();
}

bool Canvas::landscape() {
    return device().orientation() == Orientation::Landscape;
}

Affine Canvas::toPixels() {
    return Affine::from(device().windowSize() / 2.0f, 0, Vec2{1, -1} * pixelsPerUnit());
}

void Canvas::onLayout() {
    // Set again at each layout, so the canvas follows a resized window.
    node().anchors = Anchors::centered(size());
}

Node& addCanvas(Scene& scene, std::string name, int sortingOrder) {
    Node& node = scene.root().addChild(std::move(name), Anchors::centered(Canvas::size()));
    node.sortingOrder = sortingOrder;
    node.add<Canvas>();
    return node;
}

}  // namespace qh
