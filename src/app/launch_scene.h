#pragma once

namespace qh {

class Scene;

/// The first screen, shown while the player is signed in.
void buildLaunchScene(Scene& scene);

}  // namespace qh
