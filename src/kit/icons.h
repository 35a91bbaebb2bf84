/*
 * Names single characters as strings, to be passed as the text of a glyph. Their codes lie in
 * Unicode's private use area, U+E000 to U+F8FF, which has no standard meaning, so the picture
 * depends on the Material Icons font supplying it; another font may show a blank, a box or
 * something else. The names are pointers, so == between them compares addresses and not
 * characters.
 */
#pragma once

// Glyphs of the Material Icons font, which any Text can show.
namespace qh::kit::icon {

// inline gives the whole program one definition of each name, however many sources include it.
inline constexpr const char* kAdd = "\uE145";
inline constexpr const char* kArrowBack = "\uE5C4";
inline constexpr const char* kArticle = "\uEF42";
inline constexpr const char* kBackspace = "\uE14A";
inline constexpr const char* kCheck = "\uE5CA";
inline constexpr const char* kCheckCircle = "\uE86C";
// The two chevrons mark the paging buttons of pagedScroller(); the right one also marks the
// browser's link buttons.
inline constexpr const char* kChevronLeft = "\uE5CB";
inline constexpr const char* kChevronRight = "\uE5CC";
inline constexpr const char* kClose = "\uE5CD";
inline constexpr const char* kDelete = "\uE872";
inline constexpr const char* kEmojiEvents = "\uEA23";
inline constexpr const char* kFavorite = "\uE87D";
inline constexpr const char* kGridOn = "\uE3EC";
inline constexpr const char* kGroup = "\uE7EF";
inline constexpr const char* kHelpOutline = "\uE8FD";
inline constexpr const char* kHome = "\uE88A";
inline constexpr const char* kLanguage = "\uE894";
inline constexpr const char* kLeaderboard = "\uF20C";
inline constexpr const char* kLightbulb = "\uE0F0";
inline constexpr const char* kLock = "\uE897";
inline constexpr const char* kMail = "\uE158";
// Stands on the browser's button that hands the page to links().
inline constexpr const char* kOpenInNew = "\uE89E";
inline constexpr const char* kPause = "\uE034";
inline constexpr const char* kPerson = "\uE7FD";
inline constexpr const char* kPlayArrow = "\uE037";
inline constexpr const char* kPrivacyTip = "\uF0DC";
inline constexpr const char* kRecordVoiceOver = "\uE91F";
inline constexpr const char* kRefresh = "\uE5D5";
inline constexpr const char* kScreenRotation = "\uE1C1";
inline constexpr const char* kSend = "\uE163";
inline constexpr const char* kSettings = "\uE8B8";
inline constexpr const char* kShare = "\uE80D";
inline constexpr const char* kStar = "\uE838";
inline constexpr const char* kSwipe = "\uE9EC";
inline constexpr const char* kTimer = "\uE425";
inline constexpr const char* kTouchApp = "\uE913";
inline constexpr const char* kUndo = "\uE166";
inline constexpr const char* kVoiceOverOff = "\uE94A";
inline constexpr const char* kVolumeOff = "\uE04F";
inline constexpr const char* kVolumeUp = "\uE050";

}  // namespace qh::kit::icon
