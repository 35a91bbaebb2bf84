#pragma once

#include <array>
#include <string>
#include <string_view>

// Nicknames, friend-group names and the invitation that lists the groups.
namespace qh::account {

inline constexpr std::size_t kLongestName = 14;

/// What the name fields take: ASCII letters and digits.
bool isNameCharacter(char32_t character);
/// What a field would hold after typing `text`: its letters and digits, at most 14 of them.
std::string filterName(std::string_view text);

/// Three characters or more, and not the four blanks of an untouched field.
bool isSavableName(std::string_view name);
/// On closing an editor: anything but nothing or four blanks.
bool isKeepableName(std::string_view name);
/// What a board takes as a player's name: 1 to 14 characters of text, none of them a control character.
bool isPostableName(std::string_view name);

/// The mail link that invites friends to the player's groups.
std::string invitationLink(std::string_view siteAddress, const std::array<std::string, 3>& groups);

}  // namespace qh::account
