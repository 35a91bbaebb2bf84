#pragma once

#include "account/friend_group_settings_menu.h"
#include "account/player_scores.h"
#include "account/qh_new_user.h"

// The account's parts of a scene, each added with one call.
namespace qh::account {

/// The results canvas, the leaderboards and the group editor over `canvas`, hidden until a results button,
/// a finished quiz or a board opens them. It also keeps the back key from leaving a quiz.
///
/// A quiz scene hands its result over with `SubmitScore` once the result keys are written, binds its quit
/// button to `QuitGameBTN`, and sets `exitQuiz` to the step that leaves the quiz; with
/// `showsResultsAfterQuiz` false the ranks are posted and read without the canvas being opened.
PlayerScores& addScores(Node& canvas);

/// The scores component alone, for a quiz scene that shows no results of its own: the category challenge,
/// where it only keeps the back key from leaving.
PlayerScores& addBackKeyLock(Node& parent);

/// The friend-group editor of the settings, hidden until opened.
FriendGroupSettingsMenu& addFriendGroupSettings(Node& canvas);

/// The sign-up's pages, with their own friend-group setup, in the home screen's panel "FirstSignup", which
/// fills the canvas. The home screen shows the panel while the sign-up is not done, and again to change the
/// nickname; the panel hides itself once its last page has closed.
QHNewUser& addSignup(Node& panel);

}  // namespace qh::account
