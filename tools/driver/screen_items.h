#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace qh {

class Scene;

/// A visible node that draws or takes presses.
struct ScreenItem {
    std::string path;
    /// Window pixels.
    Rect rect;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<Color> color;
    bool pressable = false;
    bool overflows = false;
    /// Of a control: the texts on it and below it.
    std::vector<std::string> labels;

    /// Whether its path is this, or ends in a slash and this.
    bool isAt(std::string_view pathEnd) const;
};

/// In drawing order.
std::vector<ScreenItem> listScreenItems(Scene& scene);

}  // namespace qh
