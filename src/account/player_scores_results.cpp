/*
 * Launches the quizzes and runs the results screens with their ranking controls. Each launch or
 * results button stores which day or week is meant, and the results code reads that flag back to
 * choose its kind. Opening results sets the mode, fills the texts, and then, for players who post
 * scores, starts a task that reads the two boards behind the rank texts. The list and the results
 * layer share one canvas and title, so switching between them also resets the state that board
 * answers are checked against.
 */
#include "account/account_keys.h"
#include "account/player_scores.h"
#include "account/quiet_sound.h"
#include "account/stored_scores.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "kit/theme.h"
#include "platform/audio/speech.h"
#include "platform/device/alerts.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

constexpr Color kGreyedLabel{0.78f, 0.78f, 0.78f, 0.5f};
constexpr float kBoardPause = 0.75f;

}  // namespace

void PlayerScores::onUpdate() {
    // Checked on every update; a component whose quiz handles the key itself turns `locksBackKey`
    // off.
    if (locksBackKey && inQuiz() && input().backPressed()) {
        alerts().show({"Sorry, you are not allowed to go back during a quiz.", {}, {}, {"Ok"}});
    }
}

void PlayerScores::BTNDailyQuizLaunch() {
    // Stored before the scene changes, because SubmitScore in the quiz scene reads it to pick
    // today's or yesterday's results.
    prefs().setInt(qh::key::kPlayingYesterday, 0);
    scenes().load(scene_name::kDailyQuiz);
}

void PlayerScores::BTNYesterdayLaunch() {
    prefs().setInt(qh::key::kPlayingYesterday, 1);
    scenes().load(scene_name::kDailyQuiz);
}

void PlayerScores::BTNWeekQLaunchQuiz() {
    prefs().setInt(key::kPlayingLastWeek, 0);
    scenes().load(scene_name::kWeeklyQuiz);
}

// The flag must be written before the results are fetched, since GetDailyResults and
// GetWeeklyResults take the day or week from the store and not from an argument.
void PlayerScores::openResults(ResultsKind kind) {
    switch (kind) {
        case ResultsKind::Today: prefs().setInt(qh::key::kPlayingYesterday, 0); return GetDailyResults();
        case ResultsKind::Yesterday: prefs().setInt(qh::key::kPlayingYesterday, 1); return GetDailyResults();
        case ResultsKind::ThisWeek: prefs().setInt(key::kPlayingLastWeek, 0); return GetWeeklyResults();
        case ResultsKind::LastWeek: prefs().setInt(key::kPlayingLastWeek, 1); return GetWeeklyResults();
    }
}

void PlayerScores::fillResults(ResultsKind kind) {
    const ResultsLines lines = resultsLines(kind, readQuizResult(prefs(), kind, appClock().now()));
    // Kept because a board replaces the title on screen; ResultsMenuBTN puts this one back.
    resultsTitle_ = lines.title;
    // The pairs hold references, so the handles are not copied and `lines` has to outlive the
    // loop.
    const std::pair<Handle<Text>&, const std::string&> texts[] = {
        {views.LeadboardTitletext, lines.title}, {views.DatePlayed, lines.date},
        {views.correctText, lines.correct},      {views.scoreText, lines.score},
        {views.monthlyScore, lines.periodTotal}, {views.lifeTimeScore, lines.lifetime}};
    for (const auto& [text, line] : texts) {
        if (text) text->text = line;
    }
    // Cleared before markTabs, so that no tab is marked. Board reads that follow then update only
    // the rank texts.
    showing_.reset();
    markTabs();
    if (views.Top10) views.Top10->setActive(false);
    if (views.ResultLayer) views.ResultLayer->setActive(true);
    if (!views.CanvasVictory) return;
    // The handle is captured by value and tested again when the function runs, as the call may be
    // delayed. A canvas that is already open is left as it is, without a second sound.
    const auto open = [canvas = views.CanvasVictory] {
        if (!canvas || canvas->active()) return;
        canvas->setActive(true);
        play(Effect::Panel);
    };
    // Outside a quiz the canvas opens at once. In a quiz it waits `resultsDelay`, or stays closed
    // if the scene shows no results after the quiz.
    if (!inQuiz()) {
        open();
    } else if (showsResultsAfterQuiz) {
        after(resultsDelay, open);
    }
}

void PlayerScores::GetDailyResults() {
    CleanUpCards();
    if (views.ResultsBTN) views.ResultsBTN->setActive(false);
    checkFriendGroupBTN();
    snapshot.playerScoreMonthCurrent = prefs().getString(qh::key::kMonth);
    showGroupLabels();
    // Must precede fillResults and the board reads: markTabs names the tabs by it, and fill drops
    // ranks of the other mode.
    isWeekly_ = false;
    fillResults(prefs().getInt(qh::key::kPlayingYesterday) == 1 ? ResultsKind::Yesterday
                                                                : ResultsKind::Today);
    if (PosttoDB_ == 0) {
        // Signs in if needed before the boards are read. An opted-out player skips both and gets
        // the compete button from showRanking instead.
        authenticateUSERforDB();
        start(LoaddailyQuizDataCR());
    }
    showRanking(PosttoDB_ == 0);
}

void PlayerScores::GetWeeklyResults() {
    checkFriendGroupBTN();
    if (views.ResultsBTN) views.ResultsBTN->setActive(false);
    CleanUpCards();
    // The snapshot keeps periods as text, so the stored number is converted.
    snapshot.playerScoreWeekQCurrent = std::to_string(prefs().getInt(qh::key::kNextWeekly));
    snapshot.playerScoreWeekQYearCurrent = prefs().getString(qh::key::kYear);
    showGroupLabels();
    // Switches the shared rank texts to the weekly and yearly boards before their answers can
    // arrive.
    isWeekly_ = true;
    fillResults(prefs().getInt(key::kPlayingLastWeek) == 1 ? ResultsKind::LastWeek : ResultsKind::ThisWeek);
    if (PosttoDB_ == 0) {
        authenticateUSERforDB();
        start(LoadWeekQuizDataCR());
    }
    showRanking(PosttoDB_ == 0);
}

// The daily board is requested after 0.75 seconds and the monthly one about 1.5 seconds after the
// start. The second read waits for the pause, not for the first answer, so the answers may come in
// either order.
Task PlayerScores::LoaddailyQuizDataCR() {
    co_await seconds(kBoardPause);
    LoadDailyScoreData();
    co_await seconds(kBoardPause);
    LoadMonthScoreData();
}

Task PlayerScores::LoadWeekQuizDataCR() {
    co_await seconds(kBoardPause);
    LoadWeekQScoreData();
    co_await seconds(kBoardPause);
    LoadWeekQYearScoreData();
}

// Ranks and the compete button exclude each other: a ranked player sees both ranks and can use the
// tabs, while an unranked one sees the button and greyed tabs that do not react.
void PlayerScores::showRanking(bool ranked) {
    const auto show = [](const Handle<Node>& node, bool visible) {
        if (node) node->setActive(visible);
    };
    show(views.dailyRank, ranked);
    show(views.monthlyRank, ranked);
    show(views.CompeteOnBtN, !ranked);
    show(views.boardsHint, ranked);
    const std::pair<Handle<Button>&, Handle<Text>&> buttons[] = {
        {views.DailyScoreBTN, views.DailyScoreBTNText},
        {views.MonthlyScoreBTN, views.MonthlyScoreBTNText},
        {views.FriendScoreBTN, views.FriendScoreBTNText},
        {views.FriendMonthlyScoreBTN, views.FriendMonthlyScoreBTNText}};
    for (const auto& [button, label] : buttons) {
        if (button) button->interactable = ranked;
        if (label) label->color = ranked ? kWhite : kGreyedLabel;
    }
}

void PlayerScores::ResultsMenuBTN() {
    showing_.reset();
    // Together with the reset above, this keeps a list read that is still under way from adding
    // rows after the list has closed.
    ++listRequest_;
    CleanUpCards();
    const auto show = [](const Handle<Node>& node, bool visible) {
        if (node) node->setActive(visible);
    };
    show(views.Top10, false);
    show(views.ResultLayer, true);
    show(views.ResultsBTN, false);
    show(views.NoFriendsPopUp, false);
    show(views.AddFriendsBTN, false);
    show(views.groupChoices, false);
    // Needs `showing_` to be empty already, so that the tab of the closed board loses its mark.
    markTabs();
    // The title of the results that were showing comes back.
    if (views.LeadboardTitletext) views.LeadboardTitletext->text = resultsTitle_;
}

void PlayerScores::CompeteforRankingBTN() {
    // Has to come first: authenticateUSERforDB returns at once while the opt-out is stored, and
    // would then set no database reference for later posts.
    prefs().setInt(qh::key::kOptedOut, 0);
    authenticateUSERforDB();
    checkFriendGroupBTN();
    UpdateAllDBFields();
    // Loads the pair of the current mode. The weekly pair follows in either case, but in daily
    // mode its answers leave the rank texts alone.
    LoadLeaderboard();
    LoadWeekQScoreData();
    LoadWeekQYearScoreData();
    showRanking(true);
    if (views.ResultsBTN) views.ResultsBTN->setActive(true);
    alerts().show(
        {"Submit Score",
         "You are now submitting your score and will receive a ranking.  To update this option later, "
         "please visit the Home menu > Settings page. ",
         {"Yes"}});
}

void PlayerScores::QuitGameBTN() {
    // The daily quiz keeps and posts the score of a quiz left early; only the weekly one forfeits it.
    const bool daily = scenes().activeName() == scene_name::kDailyQuiz;
    const std::string message =
        prefs().getString(qh::key::kNickname) +
        (daily ? " If you exit the game now, your score so far is kept. \n\n Are you sure?"
               : " If you exit the game now, you will foreit your score. \n\n Are you sure?");
    alerts().show({"EXIT GAME WARNING",
                   message,
                   {"Yes", guarded([this] {
                        // The quiz scene supplies this function; where none is connected, Yes only
                        // stops the speech.
                        if (exitQuiz) exitQuiz();
                        speech().stop();
                    })},
                   {},
                   {"Cancel"}});
}

void PlayerScores::CloseResults() {
    // In a quiz scene the whole scene is left, so nothing needs resetting. On the home screen the
    // canvas is used again, so the list is closed and the results layer restored before it is
    // hidden.
    if (inQuiz()) {
        scenes().load(scene_name::kHome);
        return;
    }
    ResultsMenuBTN();
    if (views.CanvasVictory) views.CanvasVictory->setActive(false);
}

}  // namespace qh::account
