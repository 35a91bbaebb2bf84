/*
 * Shows, checks and stores the three friend-group names of an editor. A save runs from the typed
 * text through the name rule to the preferences, then recomputes the group code and updates the
 * widgets, so a refused name changes neither the store nor the fields. Editors fill in only the
 * parts they have, which is why handles are tested before use.
 */
#include "account/group_editor.h"

#include <fmt/format.h>

#include "account/account_keys.h"
#include "account/quiet_sound.h"
#include "account/rules/board_tree.h"
#include "account/rules/names.h"
#include "account/stored_scores.h"
#include "core/stored_keys.h"
#include "kit/theme.h"
#include "platform/base/strings.h"
#include "platform/device/alerts.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

constexpr Color kSavedColor{0, 0.67f, 0, 1};
constexpr const char* kOrdinals[] = {"first", "second", "third"};

void refuse(int number) {
    if (number == 1) {
        alerts().show(
            {"Invalid Group Name", "Enter a group name between 3 - 14 characters.\n\n Please try again."});
    } else {
        alerts().show(
            {"Invalid Name", "Please enter a group name between 3 - 14 characters.\n\n Please try again."});
    }
}

}  // namespace

void GroupFields::showStoredNames(std::string_view unset) {
    const auto groups = readGroups(prefs());
    for (int i = 0; i < 3; ++i) {
        if (!places[i]) continue;
        // With `unset` "Group" and no first name stored, the placeholder reads "Group 1 Name"; an
        // empty `unset` leaves it blank.
        places[i]->text =
            groups[i].empty() && !unset.empty() ? fmt::format("{} {} Name", unset, i + 1) : groups[i];
        places[i]->color = kit::kInk;
    }
}

// The `alerts` parameter hides the function of the same name, so the call below needs its `qh::`
// qualifier.
bool saveGroup(GroupFields& fields, int number, NameRule rule, bool alerts) {
    const int index = number - 1;
    if (!fields.inputs[index]) return false;
    const std::string typed = fields.inputs[index]->text();
    const bool valid = rule == NameRule::Savable ? isSavableName(typed) : isKeepableName(typed);
    if (!valid) {
        if (alerts && rule == NameRule::Savable) refuse(number);
        return false;
    }
    // All inputs go through groupNameOf, not just the saved one. The name is read back from the
    // input afterwards, so the store gets what the field holds.
    for (const auto& input : fields.inputs) {
        if (input) input->setText(groupNameOf(input->text()));
    }
    const std::string name = fields.inputs[index]->text();
    Preferences& store = prefs();
    store.setString(qh::key::kFriendGroups[index], name);
    store.setInt(key::kGroupWeights[index], kGroupWeights[index]);
    // checkFriendGroupBTN disables the button of a group whose flag is 0, so without this the
    // button enabled below would be disabled again at its next call.
    store.setInt(key::kGroupUnlocked[index], 1);
    // Both editors keep the code in step, so that every later post and board finds the group.
    updateGroupCode(store);
    if (fields.texts[index]) fields.texts[index]->color = kSavedColor;
    if (fields.buttons[index]) fields.buttons[index]->interactable = true;
    if (alerts) {
        play(Effect::Saved);
        qh::alerts().show({"SAVED", fmt::format("Your {} group is updated to {}", kOrdinals[index], name)});
    }
    return true;
}

std::vector<int> saveGroups(GroupFields& fields, NameRule rule, bool alerts) {
    std::vector<int> saved;
    for (int number = 1; number <= 3; ++number) {
        if (saveGroup(fields, number, rule, alerts)) saved.push_back(number);
    }
    return saved;
}

}  // namespace qh::account
