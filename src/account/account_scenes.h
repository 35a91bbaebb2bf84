#pragma once

#include "account/friend_group_settings_menu.h"
#include "account/player_scores.h"
#include "account/qh_new_user.h"

// The account's parts of a scene, each added with one call.
namespace qh::account {

/// The results canvas, the leaderboards and the group editor over `canvas`, hidden until a results button,
/// a finished quiz or a board opens them. The quiz scene sets `exitQuiz` on the result.
PlayerScores& addScores(Node& canvas);

/// The friend-group editor of the settings, hidden until opened.
FriendGroupSettingsMenu& addFriendGroupSettings(Node& canvas);

/// The sign-up panel ("FirstSignup") with its own friend-group setup. The home screen shows it while the
/// sign-up is not done, and again to change the nickname.
QHNewUser& addSignup(Node& canvas);

}  // namespace qh::account
