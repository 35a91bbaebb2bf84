/*
 * Shows the overlay at start while the stored key reads 0; close() stores 1, so later starts leave
 * it hidden until open().
 */
#include "kit/first_launch_help.h"

#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh::kit {

void FirstLaunchHelp::onStart() {
    if (overlay) overlay->setActive(prefs().getInt(key_) == 0);
}

void FirstLaunchHelp::open() {
    if (overlay) overlay->setActive(true);
}

void FirstLaunchHelp::close() {
    if (overlay) overlay->setActive(false);
    prefs().setInt(key_, 1);
}

}  // namespace qh::kit
