#pragma once

#include <optional>
#include <string_view>

namespace qh {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutExpo,
    OutBack
};

/// Maps progress, clamped to 0..1, to a blend factor that is exactly 0 and 1 at the ends.
float ease(Ease easing, float progress);

/// By names such as "linear" and "easeOutExpo".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace qh
