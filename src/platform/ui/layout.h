#pragma once

#include "platform/scene/anchors.h"
#include "platform/scene/component.h"

// Layouts set the anchors of their node's active children, every frame.
namespace qh {

enum class Axis { Horizontal, Vertical };

inline float along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

inline float across(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.y : v.x;
}

/// What a child asks of a Stack: a length, plus its share of what is left. Without one it takes a share of 1.
class Extent : public Component {
public:
    explicit Extent(float fixedLength, float leftoverShare = 0) : length(fixedLength), share(leftoverShare) {}

    float length;
    float share;
};

/// A row from left to right, or a column from top to bottom. Lengths that do not fit shrink together.
class Stack : public Component {
public:
    struct Settings {
        Axis axis = Axis::Vertical;
        float gap = 0;
        Insets padding;
        /// Where unused room leaves the children: 0 at the start, 0.5 in the middle, 1 at the end.
        float alignment = 0;
        /// Sizes its own node to the children, about the point where that is anchored: for scrolled content.
        bool fitsContent = false;
    };

    explicit Stack(Settings initial) : settings(initial) {}

    Settings settings;

    /// The lengths, gaps and padding of the active children.
    float neededLength() const;

protected:
    void onLayout() override;
};

/// Equal cells, row by row from the top left, centred in the node.
class Grid : public Component {
public:
    struct Settings {
        int columns = 1;
        /// 0 for as many as the children need.
        int rows = 0;
        float gap = 0;
        /// Width over height of a cell; 0 fills the node.
        float cellAspect = 0;
    };

    explicit Grid(Settings initial) : settings(initial) {}

    Settings settings;

protected:
    void onLayout() override;
};

/// Makes its node the largest rectangle of a width-to-height ratio inside the parent.
class AspectFit : public Component {
public:
    explicit AspectFit(float widthOverHeight = 1) : aspect(widthOverHeight) {}

    float aspect;

protected:
    void onLayout() override;
};

/// A layout written in place, such as one that differs between portrait and landscape.
class CustomLayout : public Component {
public:
    explicit CustomLayout(std::function<void(Node&)> arrange) : arrange_(std::move(arrange)) {}

protected:
    void onLayout() override { arrange_(node()); }

private:
    std::function<void(Node&)> arrange_;
};

}  // namespace qh
