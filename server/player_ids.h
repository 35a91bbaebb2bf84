#pragma once

#include <cstddef>
#include <string_view>

namespace qh::server {

/// The player ids that the app makes, and so the only ones that the leaderboards take:
///
/// - `Uid`: an account's uid as sign-in hands it out, 28 lower-case hexadecimal digits. It belongs to
///   that account from the moment the account is made.
/// - `Local`: what the app calls its player before it first signs in, the UTC time of that first launch
///   as "yyyymmddhhmmss", a hyphen, and a number from 0 to 9998 with no leading zero, as in
///   "20260304120000-1234". An account may own one such id: the first one that it writes under.
///
/// Anything else, a uid in capitals or with a space around it included, is no player at all.
enum class PlayerIdForm { None, Uid, Local };

inline constexpr std::size_t kUidBytes = 14;

PlayerIdForm playerIdForm(std::string_view id);

}  // namespace qh::server
