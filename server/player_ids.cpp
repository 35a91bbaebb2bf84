/*
 * Sorts an id into one of the two accepted forms, or none, by its length and characters alone,
 * without looking up whether such a player exists.
 */
#include "server/player_ids.h"

#include <algorithm>

namespace qh::server {
namespace {

constexpr std::size_t kTimeDigits = 14;
constexpr std::size_t kMaxNumberDigits = 4;
constexpr std::string_view kLargestNumber = "9998";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLowerHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f');
}

bool isLocalNumber(std::string_view number) {
    if (number.empty() || number.size() > kMaxNumberDigits || !std::ranges::all_of(number, isDigit))
        return false;
    // "0" passes, "07" does not.
    if (number.size() > 1 && number.front() == '0') return false;
    // Between texts of four digits, alphabetical order is numerical order: "9998" passes and
    // "9999" fails.
    return number.size() < kMaxNumberDigits || number <= kLargestNumber;
}

}  // namespace

PlayerIdForm playerIdForm(std::string_view id) {
    if (id.size() == 2 * kUidBytes && std::ranges::all_of(id, isLowerHex)) return PlayerIdForm::Uid;
    // The length is tested first, so that the hyphen's index and both substrings stay inside the
    // id.
    const bool isLocal = id.size() > kTimeDigits + 1 && id[kTimeDigits] == '-' &&
                         std::ranges::all_of(id.substr(0, kTimeDigits), isDigit) &&
                         isLocalNumber(id.substr(kTimeDigits + 1));
    return isLocal ? PlayerIdForm::Local : PlayerIdForm::None;
}

}  // namespace qh::server
