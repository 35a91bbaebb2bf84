#pragma once

#include "account/group_editor.h"

namespace qh::account {

/// The friend-group editor of the home screen's settings and of the sign-up. It keeps the names on the
/// device; the next quiz posts under them.
class FriendGroupSettingsMenu : public Component {
public:
    explicit FriendGroupSettingsMenu(GroupFields fields) : friendgroupsetup(std::move(fields)) {}

    GroupFields friendgroupsetup;

    void BTNSaveGroup1() { saveGroup(friendgroupsetup, 1, NameRule::Savable, true); }
    void BTNSaveGroup2() { saveGroup(friendgroupsetup, 2, NameRule::Savable, true); }
    void BTNSaveGroup3() { saveGroup(friendgroupsetup, 3, NameRule::Savable, true); }
    void BTNFriendGroupClose();
    void BTNFriendGroupOpen();
    void EmailFriends();

protected:
    void onStart() override;
};

}  // namespace qh::account
