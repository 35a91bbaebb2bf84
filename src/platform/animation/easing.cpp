/*
 * Derives its easing curves from a few ease-in shapes: out mirrors one, and inOut joins a
 * half-size copy to its mirror. The table's order ties names, shapes and enum values together, so
 * ease can index it and easeNamed can turn a position back into an Ease.
 */
#include "platform/animation/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qh {
namespace {

using Shape = float (*)(float);

float linear(float t) {
    return t;
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float expo(float t) {
    // Gives about 0.001 at 0, not 0; ease answers both ends itself, which keeps them exact.
    return std::exp2(10 * (t - 1));
}
float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips to about -0.1 before rising, so its mirror overshoots 1 by a tenth before settling.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

template <Shape In>
float out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float inOut(float t) {
    // With quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Easing {
    std::string_view name;
    Shape shape;
};

// In the order of Ease.
constexpr std::array<Easing, 10> kEasings{{
    {"linear", linear},
    {"easeInQuad", quad},
    {"easeOutQuad", out<quad>},
    {"easeInOutQuad", inOut<quad>},
    {"easeInCubic", cubic},
    {"easeOutCubic", out<cubic>},
    {"easeInOutCubic", inOut<cubic>},
    {"easeInOutSine", inOut<sine>},
    {"easeOutExpo", out<expo>},
    {"easeOutBack", out<back>},
}};

}  // namespace

float ease(Ease easing, float progress) {
    if (progress <= 0) return 0;
    return progress < 1 ? kEasings.at(static_cast<std::size_t>(easing)).shape(progress) : 1;
}

std::optional<Ease> easeNamed(std::string_view name) {
    const auto found = std::ranges::find(kEasings, name, &Easing::name);
    if (found == kEasings.end()) return std::nullopt;
    return static_cast<Ease>(found - kEasings.begin());
}

}  // namespace qh
