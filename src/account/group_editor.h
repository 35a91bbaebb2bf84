#pragma once

#include <array>

#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace qh::account {

/// The parts of a friend-group editor: its panel, and for each group an input with its typed text and
/// placeholder, and the button that chooses the group's boards.
struct GroupFields {
    Handle<Node> panel;
    std::array<Handle<TextInput>, 3> inputs;
    std::array<Handle<Text>, 3> texts;
    std::array<Handle<Text>, 3> places;
    std::array<Handle<Button>, 3> buttons;

    /// Shows each stored name as its input's placeholder, or `unset` (with the group's number) if none.
    void showStoredNames(std::string_view unset);
};

enum class NameRule {
    /// A save button: three characters or more.
    Savable,
    /// Closing an editor or sending the invitation: anything but nothing or four blanks.
    Keepable,
};

/// Stores group `number` (1 to 3) from its input if the rule lets it, and recomputes the group code.
/// With `alerts`, says what happened; a name that the rule refuses only gets an alert from a save button.
bool saveGroup(GroupFields& fields, int number, NameRule rule, bool alerts);

/// What the rule lets through of the three groups, in order.
std::vector<int> saveGroups(GroupFields& fields, NameRule rule, bool alerts);

}  // namespace qh::account
