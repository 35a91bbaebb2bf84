#pragma once

// The preference keys that more than one area reads or writes.
namespace qh::key {

inline constexpr const char* kPlayerId = "QHUSERID";
inline constexpr const char* kNickname = "QHLeaderBoardName";
inline constexpr const char* kSignupDone = "isSignupDone";
/// 0 takes part in the online boards, 1 has opted out.
inline constexpr const char* kOptedOut = "IsUserSubmittingScores";
inline constexpr const char* kFriendGroups[] = {"FriendGroup1", "FriendGroup2", "FriendGroup3"};

/// 0 sound and speech on, 1 all muted.
inline constexpr const char* kMuted = "ZedaziziroroRerar";
/// 0 questions are read aloud, 1 they are not.
inline constexpr const char* kReadingOff = "QHistalking";
inline constexpr const char* kLandscape = "isQHLandscape";

inline constexpr const char* kToday = "date_time";
inline constexpr const char* kYesterday = "yesterday_time";
inline constexpr const char* kDailyPlayedOn = "qhlastgameplay_time";
inline constexpr const char* kYesterdayPlayedOn = "qhyesterdaygameplay_time";
/// 0 today's set, 1 yesterday's.
inline constexpr const char* kPlayingYesterday = "Isplayingtodaydailyquiz";
/// 0 the current weekly quiz, 1 last week's.
inline constexpr const char* kPlayingLastWeek = "Isplayingcurrentweek";
inline constexpr const char* kMonth = "WhatMonth";
inline constexpr const char* kMonthYesterday = "WhatMonthYesterday";
inline constexpr const char* kYear = "WhatYear";
inline constexpr const char* kNextWeekly = "NextWeeklyQuiz_time";
inline constexpr const char* kPreviousWeekly = "PreviousWeeklyQuiz_time";
inline constexpr const char* kWeekliesFinished = "UnlockPreviousWeeklyQuiz";

/// Where one quiz keeps its result: two ints and a float.
struct Result {
    const char* correct;
    const char* total;
    const char* score;
};

inline constexpr Result kTodayResult{"LastDailyCorrectResult", "LastDailyTotalQuestions", "QHDailyScore"};
inline constexpr Result kYesterdayResult{"YesterdayLastDailyCorrectResult",
                                         "YesterdayLastDailyTotalQuestions", "YesterdayDailyScore"};
inline constexpr Result kWeekResult{"WeekQCorrectResult", "WeekQTotalQuestions", "QHWeekQScore"};
inline constexpr Result kLastWeekResult{"LastWeekQCorrectResult", "LastWeekQTotalQuestions",
                                        "LastQHWeekQScore"};

inline constexpr const char* kMonthlyScore = "QHMonthlyScore";
inline constexpr const char* kMonthlyScoreYesterday = "QHMonthlyScoreYesterday";
inline constexpr const char* kLifetimeScore = "QHLifetimeScore";
inline constexpr const char* kYearlyScore = "QHWeekQYearScore";
inline constexpr const char* kLifetimeWeeklyScore = "QHLifetimeWeekQScore";

inline constexpr const char* kDayFormat = "yyyy-MM-dd";
inline constexpr const char* kMonthFormat = "yyyyMM";

}  // namespace qh::key
