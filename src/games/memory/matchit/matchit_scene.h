#pragma once

#include "games/memory/matchit/rules/deal.h"
#include "platform/scene/scene.h"

namespace qh::matchit {

/// Easy, Medium, Hard and Expert.
const std::vector<Level>& levels();

void buildMatchItScene(Scene& scene);

}  // namespace qh::matchit
