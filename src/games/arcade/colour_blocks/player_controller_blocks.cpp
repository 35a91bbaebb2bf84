#include "games/arcade/colour_blocks/player_controller_blocks.h"

#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"

namespace qh::colour_blocks {

void PauseDialog::onEnable() {
    if (auto* animator = node().getInChildren<Animator>()) animator->setTrigger("Pause");
}

void BlockTutorial::onStart() {
    if (BlocksTutorial) BlocksTutorial->setActive(prefs().getInt(kFirstLaunchKey) == 0);
}

void BlockTutorial::CloseSlidingtutorial() {
    if (BlocksTutorial) BlocksTutorial->setActive(false);
    prefs().setInt(kFirstLaunchKey, 1);
}

void BlockTutorial::OpenSlidingtutorial() {
    if (BlocksTutorial) BlocksTutorial->setActive(true);
}

}  // namespace qh::colour_blocks
