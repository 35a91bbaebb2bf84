/*
 * Fires the pause animation on each enable, or nothing when no animator is found.
 */
#include "games/arcade/colour_blocks/player_controller_blocks.h"

#include "platform/animation/animator.h"

namespace qh::colour_blocks {

void PauseDialog::onEnable() {
    if (auto* animator = node().getInChildren<Animator>()) animator->setTrigger("Pause");
}

}  // namespace qh::colour_blocks
