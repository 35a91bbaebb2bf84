/*
 * Drives a panel of pages by switching scene nodes on and off, with progress kept in stored
 * preferences rather than in the object. On a first sign-up the path runs from welcome to
 * nickname, through the greeting alert to the rules, and from there to the friend groups.
 * Submitting the nickname stores it, signs in unless the player opted out, and marks the sign-up
 * done. The per-frame update hides the whole panel once no page or alert is left open.
 */
#include "account/qh_new_user.h"

#include "account/account_keys.h"
#include "account/quiet_sound.h"
#include "account/rules/names.h"
#include "core/stored_keys.h"
#include "platform/audio/speech.h"
#include "platform/base/log.h"
#include "platform/device/alerts.h"
#include "platform/net/network.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

// Views may be unset in a scene, so a null handle is skipped.
void show(const Handle<Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

}  // namespace

void QHNewUser::onStart() {
    speech().initialise(node(), "OnTTSInit");
    // The field's own settings keep it to 14 letters and digits.
    if (prefs().getInt(qh::key::kOptedOut) == 1 && views.OnlineScoring) {
        // This flips the toggle instead of setting it to off, so it relies on the scene starting
        // the toggle switched on.
        views.OnlineScoring->setOn(!views.OnlineScoring->isOn());
    }
    const std::string nickname = prefs().getString(qh::key::kNickname);
    if (!nickname.empty() && views.UserName) views.UserName->text = nickname;
    if (prefs().getInt(qh::key::kSignupDone) == 0) {
        show(views.WelcomeScreen, true);
        show(views.FirstSignupNameWindow, false);
        show(views.CancelBTN, false);
    }
    log::info("isSignupDone: {}", prefs().getInt(qh::key::kSignupDone));
}

void QHNewUser::onEnable() {
    // Until the flag is 1 the pages are left alone, as onStart sets up the first sign-up.
    if (prefs().getInt(qh::key::kSignupDone) != 1) return;
    show(views.WelcomeScreen, false);
    show(views.RuleScreen, false);
    show(views.FirstSignupNameWindow, true);
    show(views.CancelBTN, true);
    if (views.textName) views.textName->setText(prefs().getString(qh::key::kNickname));
}

void QHNewUser::onUpdate() {
    // This check must come first. SubmitBTN hides the name page before the greeting is answered,
    // so for a moment no page is open; hiding the panel then would come ahead of the OK handler
    // that opens the rules.
    if (alerts().showing()) return;
    for (const auto& page :
         {views.WelcomeScreen, views.FirstSignupNameWindow, views.RuleScreen, views.friendgroupsetup}) {
        if (page && page->active()) return;
    }
    node().setActive(false);
}

void QHNewUser::BTNCloseWelcome() {
    show(views.WelcomeScreen, false);
    show(views.FirstSignupNameWindow, true);
}

void QHNewUser::SubmitBTN() {
    // A missing field yields an empty name, which isSavableName refuses, so nothing is stored.
    const std::string name = views.textName ? views.textName->text() : std::string();
    if (!isSavableName(name)) {
        alerts().show(
            {"Invalid Name", "Please enter a nickname between 3 - 14 characters. \n\n Please try again."});
        return;
    }
    Preferences& store = prefs();
    store.setString(qh::key::kNickname, name);
    play(Effect::Saved);
    show(views.FirstSignupNameWindow, false);
    if (views.UserName) views.UserName->text = name;
    if (store.getInt(qh::key::kOptedOut) == 0) {
        Auth& auth = network().auth();
        // The nickname is already stored by now, and the callback only logs, so a failed sign-in
        // does not undo the save.
        auth.signInAnonymously([](const SignInResult& result) {
            if (!result.ok()) {
                log::error("The anonymous sign-in failed: {}", result.error);
            } else {
                log::info("User signed in successfully: {} ({})", result.user.nameForLog(), result.user.id);
            }
        });
        // The player id stays: the boards know the player by it, and it changes only with the account.
        if (const auto& user = auth.currentUser()) QHUserIDnum = user->id;
    }
    // The flag is still 0 only on the first save, so later name changes log no new user.
    if (store.getInt(qh::key::kSignupDone) == 0) {
        network().analytics().log("New User Created");
        show(views.FirstSignupNameWindow, false);
        store.setInt(qh::key::kSignupDone, 1);
    }
    alerts().show({"Hello " + name, "\nYour name has been saved.", {"OK", guarded([this] {
                                                                        if (prefs().getInt(key::kRulesRead) ==
                                                                            0) {
                                                                            show(views.RuleScreen, true);
                                                                        }
                                                                    })}});
    store.setInt(qh::key::kSignupDone, 1);
}

// The key holds the opposite of the toggle: on stores 0, off stores 1. SubmitBTN signs in only
// while it reads 0.
void QHNewUser::Toggle_LeaderBoardBtn(bool on) {
    prefs().setInt(qh::key::kOptedOut, on ? 0 : 1);
    log::info("{}", on ? "off" : "on");
}

void QHNewUser::RuleCloseBTN() {
    show(views.RuleScreen, false);
    show(views.friendgroupsetup, true);
    // With this stored, the greeting after a later name change no longer opens the rules.
    prefs().setInt(key::kRulesRead, 1);
}

void QHNewUser::BTNFriendGroupOpen() {
    show(views.friendgroupsetup, true);
}
void QHNewUser::BTNFriendGroupClose() {
    show(views.friendgroupsetup, false);
}

}  // namespace qh::account
