#pragma once

// The preference keys that only the account's components use.
namespace qh::key {

/// Group weights 1, 3 and 5, set once group 1, 2 or 3 is saved.
inline constexpr const char* kGroupWeights[] = {"Group1Case", "Group2Case", "Group3Case"};
/// 1 once group 1, 2 or 3 is saved: its board button may be used.
inline constexpr const char* kGroupUnlocked[] = {"CaseBTN1lock", "CaseBTN2lock", "CaseBTN3lock"};
/// Which groups the posts go to, from the sum of the weights.
inline constexpr const char* kGroupCode = "CaseFriendGroup";
/// 1, 2 or 3: the group whose boards are read.
inline constexpr const char* kChosenGroup = "WhichGroupForBoards";
/// 1 once the rules page was closed.
inline constexpr const char* kRulesRead = "RuleCompleted";

}  // namespace qh::key
