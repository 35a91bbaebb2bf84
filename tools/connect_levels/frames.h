#pragma once

#include <string>
#include <vector>

#include "figure.h"

namespace qh::connect {

/// What a family of figures is drawn on. All of them are the same on the left as on the right.
struct Frame {
    /// Frames of one family take turns with those of the others.
    std::string family;
    std::vector<Vec2> points;
    /// If there is one, every figure has it and stays inside it.
    std::vector<Segment> outline;
    /// How many times a figure repeats in a full turn.
    int folds = 1;
    float longestLink = 0;
    bool crossings = false;
};

/// Silhouettes to fill in, lattices and rosettes.
std::vector<Frame> allFrames();

struct Picture {
    std::string name;
    Figure figure;
};

/// Figures drawn by hand, to be used as they are.
std::vector<Picture> allPictures();

}  // namespace qh::connect
