/*
 * Flips a switch at each click, or, in a group, lets the one chosen switch off the rest.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/node.h"

namespace qh {

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (on && group) switchOthersOff(*group);
    changed.raise(on);
}

void Toggle::click() {
    // In a group, clicking the toggle that is on changes nothing.
    setOn(group || !on_);
    Button::click();
}

void Toggle::switchOthersOff(const Node& below) {
    if (auto* other = below.get<Toggle>(); other && other != this && other->group == group)
        other->setOn(false);
    for (std::size_t i = 0; i < below.children().size(); ++i) switchOthersOff(*below.children()[i]);
}

}  // namespace qh
