#pragma once

#include <functional>

#include "platform/scene/scene.h"

namespace qh::kit {

/// Marks a panel that the back key closes. While it shows, the one shown last takes the back press before
/// the scene sees it, so that the key leaves the panel and not the screen beneath.
class ClosesOnBack : public Component {
public:
    explicit ClosesOnBack(std::function<void()> close) : close_(std::move(close)) {}

    void close() const {
        if (close_) close_();
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::function<void()> close_;
};

/// Adds the node, kept across scenes and older than any of them, that hands the back key to those panels.
void installBackKeyPanels(Scene& scene);

}  // namespace qh::kit
