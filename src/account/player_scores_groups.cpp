/*
 * Connects the friend-group editor to score posting and to the e-mail invitation. Names go through
 * saveGroup or saveGroups first, and only the groups that were stored are then posted, with the
 * snapshot refreshed from the preferences in between. Posting itself still obeys the opt-out and
 * nickname checks in writeRecords.
 */
#include "account/player_scores.h"
#include "account/rules/names.h"
#include "account/stored_scores.h"
#include "core/web_pages.h"
#include "platform/base/strings.h"
#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/net/network.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

constexpr const char* kEmailMessage =
    "Thank you for sharing and supporting Quillharbor.  Your default email program will launch on the next "
    "screen, just enter your friend's email into the TO: field then send. ";

}  // namespace

void PlayerScores::OpenFriendGroupBTN() {
    GroupFields& editor = views.FriendsGroupSettings;
    if (editor.panel) editor.panel->setActive(true);
    for (const auto& node : {views.NoFriendsPopUp, views.titleObject, views.AddFriendsBTN}) {
        if (node) node->setActive(false);
    }
    for (const auto& input : editor.inputs) {
        if (input) input->setText(groupNameOf(input->text()));
    }
    // With nothing given for unset names, a group that has none gets an empty placeholder.
    editor.showStoredNames({});
}

void PlayerScores::saveFromEditor(int number) {
    // A refused name stops here, so no score is posted for it.
    if (!saveGroup(views.FriendsGroupSettings, number, NameRule::Savable, true)) return;
    UpdateAllDBFields();
    FriendGroupCaseSwitch();
    writeGroupRecords(number);
}

void PlayerScores::saveAndPost(NameRule rule, bool alerts) {
    // Inputs that the rule refuses are left out of the returned list: if only group 2 was
    // accepted, only group 2 is posted.
    for (const int number : saveGroups(views.FriendsGroupSettings, rule, alerts)) {
        UpdateAllDBFields();
        writeGroupRecords(number);
    }
}

void PlayerScores::CloseBTN() {
    saveAndPost(NameRule::Keepable, true);
    if (views.FriendsGroupSettings.panel) views.FriendsGroupSettings.panel->setActive(false);
    if (views.titleObject) views.titleObject->setActive(true);
    // Comes after the save, so the board is chosen from the new names. In weekly mode this opens
    // the friends' weekly board, as openBoard follows `isWeekly_`.
    FriendTopDailyScores();
    if (views.AddFriendsBTN) views.AddFriendsBTN->setActive(true);
}

void PlayerScores::openInvitation(bool saveFirst) {
    network().analytics().log("email_friend_button");
    alerts().show({"EMAIL A FRIEND", kEmailMessage, {"OK", guarded([this, saveFirst] {
                                                         if (saveFirst)
                                                             saveAndPost(NameRule::Keepable, false);
                                                         links().open(invitationLink(mailedSiteAddress(),
                                                                                     readGroups(prefs())));
                                                     })}});
}

void PlayerScores::EmailFriends() {
    openInvitation(true);
}
void PlayerScores::ShareFriendsLeaderBoard() {
    openInvitation(false);
}

}  // namespace qh::account
