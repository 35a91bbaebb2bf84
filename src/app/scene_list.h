#pragma once

namespace qh {

class SceneManager;

void defineScenes(SceneManager& manager);

}  // namespace qh
