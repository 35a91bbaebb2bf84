#pragma once

#include "platform/ui/button.h"

namespace qh {

class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    Event<bool> changed;
    /// Of the toggles below this node one is on: a click chooses this one and switches the others off.
    Handle<Node> group;

    bool isOn() const { return on_; }
    /// Raises `changed` if it did.
    void setOn(bool on);

protected:
    void click() override;

private:
    void switchOthersOff(const Node& below);

    bool on_;
};

}  // namespace qh
