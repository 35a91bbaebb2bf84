#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "account/group_editor.h"
#include "account/rules/boards.h"
#include "account/rules/player_record.h"
#include "account/rules/results.h"
#include "platform/net/database.h"
#include "platform/scene/task.h"

namespace qh::account {

/// The writes of one posting that still wait for the server's answer, and what runs after the last.
class PostingWrites {
public:
    void begin() { ++outstanding_; }
    void end() {
        if (--outstanding_ == 0 && then_) std::exchange(then_, nullptr)();
    }
    /// At once if no write is waiting.
    void whenAnswered(std::function<void()> then) {
        if (outstanding_ == 0) return then();
        then_ = std::move(then);
    }

private:
    int outstanding_ = 0;
    std::function<void()> then_;
};

/// The scores component of the quiz scenes and of the home screen: quiz launch, posting after a quiz, the
/// eight leaderboards, the results screens, the compete button and the friend-group editor.
class PlayerScores : public Component {
public:
    /// The scene's objects. Each node carries the name of its field.
    struct Views {
        Handle<Node> CanvasVictory;
        Handle<Node> ResultLayer;
        Handle<Node> Top10;
        Handle<Node> ResultsBTN;
        Handle<Node> dailyRank;
        Handle<Node> monthlyRank;
        Handle<Node> CompeteOnBtN;
        /// Points to the tabs; it gives the compete button its room.
        Handle<Node> boardsHint;
        Handle<Node> NoFriendsPopUp;
        Handle<Node> AddFriendsBTN;
        Handle<Node> titleObject;
        /// Holds the group choice buttons of the friend boards.
        Handle<Node> groupChoices;
        /// The rows' parent.
        Handle<Node> rowContainer;
        /// Says that the board is loading, is empty or could not be read.
        Handle<Text> boardNotice;

        Handle<Button> DailyScoreBTN;
        Handle<Button> MonthlyScoreBTN;
        Handle<Button> FriendScoreBTN;
        Handle<Button> FriendMonthlyScoreBTN;
        Handle<Text> DailyScoreBTNText;
        Handle<Text> MonthlyScoreBTNText;
        Handle<Text> FriendScoreBTNText;
        Handle<Text> FriendMonthlyScoreBTNText;

        Handle<Text> LeadboardTitletext;
        Handle<Text> userRank;
        Handle<Text> monthlyRanktext;
        Handle<Text> DatePlayed;
        Handle<Text> correctText;
        Handle<Text> scoreText;
        Handle<Text> monthlyScore;
        Handle<Text> lifeTimeScore;
        std::array<Handle<Text>, 3> FGroupBTN;

        /// The group editor; its buttons are the group choice buttons above.
        GroupFields FriendsGroupSettings;
    };

    explicit PlayerScores(Views sceneViews) : views(std::move(sceneViews)) {}

    Views views;
    /// Leaves the running quiz; the quiz scene connects it.
    std::function<void()> exitQuiz;
    /// How long after a finished quiz the results canvas opens, so that the quiz's own end shows first.
    float resultsDelay = 0;
    /// Whether a finished quiz opens the results canvas at all.
    bool showsResultsAfterQuiz = true;
    /// Whether this component keeps the back key from leaving a quiz, for a quiz that does not do so itself.
    bool locksBackKey = true;

    /// Shared by every scene, and refilled by UpdateAllDBFields.
    static inline RecordSnapshot snapshot;

    // Posting.
    void SubmitScore();
    void UpdateAllDBFields();
    void FriendGroupCaseSwitch();
    void FriendGroup1DataUpDate() { writeGroupRecords(1); }
    void FriendGroup2DataUpDate() { writeGroupRecords(2); }
    void FriendGroup3DataUpDate() { writeGroupRecords(3); }
    void OnSubmit();
    void authenticateUSERforDB();
    void PostToDatabase();

    // Boards.
    void LoadDailyScoreData() { load(Board::GlobalDaily); }
    void LoadMonthScoreData() { load(Board::GlobalMonthly); }
    void LoadWeekQScoreData() { load(Board::GlobalWeekly); }
    void LoadWeekQYearScoreData() { load(Board::GlobalYearly); }
    void LoadLeaderboard();
    void LoadLeaderboardWeekQ();
    void TopDailyScores() { openBoard(false, true); }
    void TopMonthlyScores() { openBoard(false, false); }
    void TopWeekQScores() { showBoard(Board::GlobalWeekly); }
    void TopWeekQYearScores() { showBoard(Board::GlobalYearly); }
    void FriendTopDailyScores() { openBoard(true, true); }
    void FriendTopMonthlyScores() { openBoard(true, false); }
    void FriendTopWeekQScores() { showBoard(Board::FriendWeekly); }
    void FriendTopWeekQYearScores() { showBoard(Board::FriendYearly); }
    void FriendGroup1Btn() { chooseGroup(1); }
    void FriendGroup2Btn() { chooseGroup(2); }
    void FriendGroup3Btn() { chooseGroup(3); }
    void CleanUpCards();
    void checkFriendGroupBTN();
    void PingTest();

    // Launch and results.
    void BTNDailyQuizLaunch();
    void BTNYesterdayLaunch();
    void BTNWeekQLaunchQuiz();
    void BTNDailyResults() { openResults(ResultsKind::Today); }
    void BTNYesterDayResults() { openResults(ResultsKind::Yesterday); }
    void BTNWeekQCurrentResults() { openResults(ResultsKind::ThisWeek); }
    void BTNWeekQPriorResults() { openResults(ResultsKind::LastWeek); }
    void GetDailyResults();
    void GetWeeklyResults();
    void ResultsMenuBTN();
    void CompeteforRankingBTN();
    void QuitGameBTN();
    /// Back from the results canvas: closes it on the home screen, and goes home from a quiz.
    void CloseResults();

    // Friend groups.
    void OpenFriendGroupBTN();
    void BTNSaveGroup1() { saveFromEditor(1); }
    void BTNSaveGroup2() { saveFromEditor(2); }
    void BTNSaveGroup3() { saveFromEditor(3); }
    void CloseBTN();
    void EmailFriends();
    void ShareFriendsLeaderBoard();
    void getFriendsGroup1() {}
    void UpdateFriendGroups() {}

    /// The board in the list, if the list is showing.
    std::optional<Board> showing() const { return showing_; }
    bool isWeekly() const { return isWeekly_; }
    int PosttoDB() const { return PosttoDB_; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool inQuiz() const;
    bool inScene(const char* name) const;

    void writeRecords(const std::string& boardNode);
    void writeGroupRecords(int number);
    void writeGroupsOfCode();

    void load(Board board);
    void fill(Board board, int request, const Snapshot& result);
    void openBoard(bool friends, bool daySlot);
    void showBoard(Board board);
    void showBoardLayer(Board board);
    void chooseGroup(int number);
    void setNotice(std::string text);
    void showGroupLabels();
    /// Names the tabs for the mode and marks the one whose board is in the list.
    void markTabs();

    void openResults(ResultsKind kind);
    void fillResults(ResultsKind kind);
    void showRanking(bool ranked);
    Task LoaddailyQuizDataCR();
    Task LoadWeekQuizDataCR();

    void saveFromEditor(int number);
    void saveAndPost(NameRule rule, bool alerts);
    void openInvitation(bool saveFirst);

    int PosttoDB_ = 0;
    std::optional<DatabaseReference> mDatabaseRef;
    /// The writes of the quiz being posted.
    std::shared_ptr<PostingWrites> posting_;
    bool isWeekly_ = false;
    bool isDay = false;
    std::string GroupResultforFB;
    std::optional<Board> showing_;
    /// Counts the reads of the list, so that only the newest fills it.
    int listRequest_ = 0;
    std::string resultsTitle_ = "DAILY QUIZ RESULTS";
};

}  // namespace qh::account
