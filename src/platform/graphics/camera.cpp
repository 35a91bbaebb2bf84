/*
 * Works out how world units map to window pixels; painting itself adds only the optional blur.
 */
#include "platform/graphics/camera.h"

#include "platform/device/device.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/painter.h"
#include "platform/scene/node.h"

namespace qh {

Rect Camera::pixelViewport() const {
    if (!viewport) return {Vec2{0}, device().windowSize()};
    return (Canvas::toPixels() * viewport->toScene()).bounds(viewport->rect());
}

Affine Camera::toPixels() const {
    const Rect view = pixelViewport();
    // In a view of 540 by 960, size 5 gives 96 pixels per unit. A minimum width of 10 lowers that
    // to 54.
    float pixelsPerUnit = view.size().y / (2 * orthographicSize);
    if (minimumWidth > 0) pixelsPerUnit = std::min(pixelsPerUnit, view.size().x / minimumWidth);
    return Affine::from(view.center(), 0, Vec2{1, -1} * pixelsPerUnit) * node().toScene().inverse();
}

void Camera::paint(Painter& painter) {
    if (blurred) painter.blur();
}

}  // namespace qh
