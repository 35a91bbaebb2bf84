#pragma once

#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace qh::account {

/// The sign-up panel of the home screen: welcome, nickname, online-ranking toggle, rules and then the
/// friend-group setup. It also serves to change the nickname later.
class QHNewUser : public Component {
public:
    struct Views {
        Handle<Node> WelcomeScreen;
        Handle<Node> FirstSignupNameWindow;
        Handle<Node> CancelBTN;
        Handle<Node> RuleScreen;
        Handle<Node> friendgroupsetup;
        Handle<TextInput> textName;
        Handle<Text> UserName;
        Handle<Toggle> OnlineScoring;
    };

    explicit QHNewUser(Views sceneViews) : views(std::move(sceneViews)) {}

    Views views;
    std::string QHUserIDnum;

    void BTNCloseWelcome();
    void SubmitBTN();
    void Toggle_LeaderBoardBtn(bool on);
    void RuleCloseBTN();
    void BTNFriendGroupOpen();
    void BTNFriendGroupClose();
    void WelcomeMessage() {}
    void ReplayWelcomeAudio() {}
    void Signupmessage() {}
    void Rulesmessage() {}
    void RuleReplayMessage() {}

protected:
    void onStart() override;
    /// Shown again after the sign-up, the panel opens on the nickname page to change the name.
    void onEnable() override;
    /// Once its last page has closed, and no alert is left to answer, the panel hides itself.
    void onUpdate() override;
};

}  // namespace qh::account
