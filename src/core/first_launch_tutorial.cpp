/*
 * Shows the help overlay while the stored number is 0.
 */
#include "core/first_launch_tutorial.h"

#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh {

void FirstLaunchTutorial::onStart() {
    overlay->setActive(prefs().getInt(key_) == 0);
}

void FirstLaunchTutorial::open() {
    overlay->setActive(true);
}

void FirstLaunchTutorial::close() {
    overlay->setActive(false);
    // Set on closing, so an overlay left unclosed returns at the next start.
    prefs().setInt(key_, 1);
}

}  // namespace qh
