/*
 * Opens the scene behind a tapped menu choice after a short delay. The handlers that lead to
 * scenes share loadLater, which lets only the first choice through.
 */
#include "games/memory/chimp/menu_controler.h"

#include "games/memory/chimp/fifteen_controler.h"
#include "platform/device/links.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"

namespace qh::chimp {

void MenuControler::onStart() {
    Common::currentValue = 1;
}

void MenuControler::loadLater(const char* scene) {
    // exchange returns the old flag, so the first call passes and later ones stop here.
    if (std::exchange(leaving_, true)) return;
    if (choices) {
        for (Node* choice : choices->children()) {
            if (auto* button = choice->get<Button>(); button && choice->name != scene)
                button->interactable = false;
        }
    }
    // The lambda keeps the pointer and not the text, so the string must outlive the 1.5 second
    // wait.
    after(kLoadDelay, [scene] { scenes().load(scene); });
}

void MenuControler::Classic_Click() {
    loadLater(Common::Classic);
}

void MenuControler::Challenge_Click() {
    loadLater(Common::Challenge);
}

void MenuControler::HowToPlay_Click() {
    loadLater(Common::HowToPlay);
}

void MenuControler::More_Click() {
    if (!Common::storeLink.empty()) links().open(Common::storeLink);
}

void VideoLayer::onStart() {
    node().sortingLayer = kLayer;
}

}  // namespace qh::chimp
