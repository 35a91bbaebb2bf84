#include "kit/back_key.h"

#include <algorithm>
#include <vector>

#include "platform/input/input.h"

namespace qh::kit {
namespace {

/// The panels that show, in the order they were shown.
std::vector<Handle<ClosesOnBack>>& shownPanels() {
    static std::vector<Handle<ClosesOnBack>> panels;
    return panels;
}

class BackKeyPanels : public Component {
protected:
    // Runs before the scene's own updates, as it is older than any scene.
    void onUpdate() override {
        auto& panels = shownPanels();
        std::erase_if(panels, [](const Handle<ClosesOnBack>& panel) { return !panel; });
        if (!input().backPressed()) return;
        // Each running app has a scene of its own.
        const auto last =
            std::find_if(panels.rbegin(), panels.rend(),
                         [this](const Handle<ClosesOnBack>& panel) { return &panel->scene() == &scene(); });
        if (last == panels.rend()) return;
        input().takeBack();
        const Handle<ClosesOnBack> panel = *last;
        panel->close();
    }
};

}  // namespace

void ClosesOnBack::onEnable() {
    shownPanels().push_back(this);
}

void ClosesOnBack::onDisable() {
    std::erase_if(shownPanels(),
                  [this](const Handle<ClosesOnBack>& panel) { return !panel || panel.get() == this; });
}

void installBackKeyPanels(Scene& scene) {
    Node& node = scene.add("BackKeyPanels");
    scene.keep(node);
    node.add<BackKeyPanels>();
}

}  // namespace qh::kit
