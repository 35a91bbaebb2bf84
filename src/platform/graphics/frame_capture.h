#pragma once

#include "platform/graphics/draw_list.h"

namespace qh {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    /// Draws a list, such as paintScene's, into memory.
    virtual Bitmap capture(const DrawList& list) = 0;
};

}  // namespace qh
