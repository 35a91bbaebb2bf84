#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/drag_area.h"

namespace qh::connect {

/// Turns a finger on the board into touches of the nodes under it, and shows the rubber band from the
/// path's end to the finger.
class DragDraw : public Component {
public:
    /// The rubber band's template.
    Handle<Node> linkLine;
    Handle<Node> fakeline;
    float oriSize = 1;
    Handle<Camera> myCam;
    Handle<Node> container;
    bool startDraw = false;
    bool picked = false;
    Handle<Node> cPickNode;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void letGo();
    void stretchTo(Vec2 point);
};

}  // namespace qh::connect
