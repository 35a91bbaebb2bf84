/*
 * Runs the stand-alone friend-group editor: it fills the fields from the stored names, and both
 * closing and inviting save them again.
 */
#include "account/friend_group_settings_menu.h"

#include "account/rules/names.h"
#include "account/stored_scores.h"
#include "core/web_pages.h"
#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/net/network.h"
#include "platform/storage/preferences.h"

namespace qh::account {

void FriendGroupSettingsMenu::onStart() {
    friendgroupsetup.showStoredNames("Enter Group");
}

void FriendGroupSettingsMenu::BTNFriendGroupClose() {
    // Saved on closing, so names typed without pressing a Save button are included.
    saveGroups(friendgroupsetup, NameRule::Keepable, true);
    if (friendgroupsetup.panel) friendgroupsetup.panel->setActive(false);
}

void FriendGroupSettingsMenu::BTNFriendGroupOpen() {
    if (friendgroupsetup.panel) friendgroupsetup.panel->setActive(true);
}

void FriendGroupSettingsMenu::EmailFriends() {
    network().analytics().log("email_friend_button");
    alerts().show(
        {"EMAIL A FRIEND",
         "Thank you for sharing and supporting Quillharbor.  Your default email program will launch on "
         "the next screen, just enter your friend's email into the TO: field then send. ",
         {"OK", guarded([this] {
              // The link is built from the stored groups, not from the fields, so saving must come
              // first. Nothing is saved or opened before OK is pressed.
              saveGroups(friendgroupsetup, NameRule::Keepable, false);
              links().open(invitationLink(mailedSiteAddress(), readGroups(prefs())));
          })}});
}

}  // namespace qh::account
