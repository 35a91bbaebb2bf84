#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace qh {

/// A game's help overlay, shown when the scene starts until the player has closed it once.
class FirstLaunchTutorial : public Component {
public:
    /// The stored key that becomes 1 when the overlay is first closed.
    explicit FirstLaunchTutorial(std::string key) : key_(std::move(key)) {}

    Handle<Node> overlay;

    void open();
    void close();

protected:
    void onStart() override;

private:
    std::string key_;
};

}  // namespace qh
