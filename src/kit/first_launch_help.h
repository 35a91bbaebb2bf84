#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qh::kit {

/// Shows a game's help overlay on its first visits, until the player has closed it once.
class FirstLaunchHelp : public Component {
public:
    explicit FirstLaunchHelp(std::string firstLaunchKey) : key_(std::move(firstLaunchKey)) {}

    Handle<Node> overlay;

    void open();
    /// Also remembers that the help has been seen.
    void close();

protected:
    void onStart() override;

private:
    std::string key_;
};

}  // namespace qh::kit
