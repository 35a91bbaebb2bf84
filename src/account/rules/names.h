#pragma once

#include <array>
#include <string>
#include <string_view>

// Nicknames, friend-group names and the invitation that lists the groups.
namespace qh::account {

inline constexpr std::size_t kLongestName = 14;

/// What the name fields take: a letter or digit of any script, with the marks that its letters carry.
bool isNameCharacter(char32_t character);
/// What a field would hold after typing `text`: its letters and digits, at most 14 of them.
std::string filterName(std::string_view text);

/// Three characters or more that a board can show (so not the four blanks of an untouched field).
bool isSavableName(std::string_view name);
/// On closing an editor: anything but nothing or four blanks.
bool isKeepableName(std::string_view name);
/// What a board takes as a player's name: the server's own rule, 1 to 14 characters with something visible
/// and no control or format character.
bool isPostableName(std::string_view name);

/// A group's name as it is stored and as its board is named: lower case in every script, so that players who
/// type it in other cases share one board.
std::string groupNameOf(std::string_view typed);

/// The mail link that invites friends to the player's groups.
std::string invitationLink(std::string_view siteAddress, const std::array<std::string, 3>& groups);

}  // namespace qh::account
