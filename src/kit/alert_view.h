#pragma once

#include "platform/scene/scene.h"

namespace qh::kit {

/// Adds the view, above everything and kept across scenes, that shows the engine's alerts.
void installAlertView(Scene& scene);

}  // namespace qh::kit
