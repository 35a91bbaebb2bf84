/*
 * Republishes the pointer callbacks as events that carry the same Pointer, so an owner can
 * subscribe instead of deriving a class.
 */
#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace qh {

/// Passes on what the pointer does to its node: for boards, cards and tiles.
class DragArea : public Control {
public:
    // It handles no keys, so the tab and arrow keys pass it by.
    DragArea() { focusable = false; }

    bool draggable = true;

    Event<const Pointer&> pressBegan;
    Event<const Pointer&> pressEnded;
    Event<const Pointer&> tapped;
    Event<const Pointer&> dragBegan;
    Event<const Pointer&> dragged;
    Event<const Pointer&> dragEnded;

    void onPress(const Pointer& pointer) override { pressBegan.raise(pointer); }
    void onRelease(const Pointer& pointer) override { pressEnded.raise(pointer); }
    void onTap(const Pointer& pointer) override { tapped.raise(pointer); }
    // Read when a drag is offered: clearing `draggable` leaves that drag to the ancestors, while
    // presses and taps still raise their events.
    bool takesDrag(const Pointer& /*pointer*/) override { return draggable; }
    void onDragBegin(const Pointer& pointer) override { dragBegan.raise(pointer); }
    void onDrag(const Pointer& pointer) override { dragged.raise(pointer); }
    void onDragEnd(const Pointer& pointer) override { dragEnded.raise(pointer); }
};

}  // namespace qh
