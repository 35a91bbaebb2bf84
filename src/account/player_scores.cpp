#include "account/player_scores.h"

#include "account/account_keys.h"
#include "account/rules/names.h"
#include "account/stored_scores.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/network.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

DatabaseValue toDatabase(const SortValue& value) {
    return std::visit(
        [](auto number) -> DatabaseValue {
            if constexpr (std::is_same_v<decltype(number), float>) {
                return static_cast<double>(number);
            } else {
                return static_cast<std::int64_t>(number);
            }
        },
        value);
}

void logSignIn(const SignInResult& result) {
    if (!result.ok()) {
        log::error("The anonymous sign-in failed: {}", result.error);
    } else {
        log::info("User signed in successfully: {} ({})", result.user.nameForLog(), result.user.id);
    }
}

void logFailedWrite(const WriteResult& result) {
    if (result.kept) {
        log::warning("A score was not posted yet ({}); it is kept and sent again", result.error);
    } else if (!result.ok()) {
        log::warning("A score was not posted: {}", result.error);
    }
}

/// Sets one field of the player's record. The player id may be another account's, one that this device no
/// longer has: the field is then set again under the id that this account owns, which later quizzes use too.
/// `writes` counts the write, and its second try, until the server has answered.
void postField(const DatabaseReference& board, const std::string& player, std::string_view field,
               const DatabaseValue& value, const std::shared_ptr<PostingWrites>& writes) {
    writes->begin();
    board.child(player).child(field).set(
        value, [board, player, field = std::string(field), value, writes](const WriteResult& result) {
            logFailedWrite(result);
            constexpr int kOwnedByAnother = 403;
            const auto& user = network().auth().currentUser();
            if (result.status == kOwnedByAnother && user && user->id != player) {
                prefs().setString(qh::key::kPlayerId, user->id);
                writes->begin();
                board.child(user->id).child(field).set(value, [writes](const WriteResult& again) {
                    logFailedWrite(again);
                    writes->end();
                });
            }
            writes->end();
        });
}

}  // namespace

bool PlayerScores::inScene(const char* name) const {
    return equalsIgnoringCase(scenes().activeName(), name);
}

bool PlayerScores::inQuiz() const {
    return inScene(scene_name::kDailyQuiz) || inScene(scene_name::kWeeklyQuiz) ||
           inScene(scene_name::kCategoryChallenge);
}

void PlayerScores::onCreate() {
    PosttoDB_ = prefs().getInt(qh::key::kOptedOut);
    if (PosttoDB_ == 0) authenticateUSERforDB();
}

void PlayerScores::authenticateUSERforDB() {
    if (optedOut(prefs())) return;
    Auth& auth = network().auth();
    if (!auth.currentUser()) {
        auth.signInAnonymously(logSignIn);
        if (const auto& user = auth.currentUser()) {
            snapshot.QHUserIDnum = user->id;
            prefs().setString(qh::key::kPlayerId, user->id);
        }
    }
    mDatabaseRef = network().database().root();
}

void PlayerScores::UpdateAllDBFields() {
    const Preferences& store = prefs();
    snapshot.refresh(readStoredScores(store), store.getString(qh::key::kNickname), readGroups(store));
    showGroupLabels();
}

void PlayerScores::showGroupLabels() {
    const auto groups = readGroups(prefs());
    for (int i = 0; i < 3; ++i) {
        if (views.FGroupBTN[i]) views.FGroupBTN[i]->text = groups[i].empty() ? "Empty" : groups[i];
    }
}

void PlayerScores::FriendGroupCaseSwitch() {
    updateGroupCode(prefs());
}

void PlayerScores::writeRecords(const std::string& boardNode) {
    // The opt-out is read at each write, so that one made a moment ago already holds.
    if (!mDatabaseRef || optedOut(prefs()) || boardNode.empty()) return;
    const std::string player = prefs().getString(qh::key::kPlayerId);
    if (player.empty()) {
        log::warning("No player id is stored, so no score is posted");
        return;
    }
    // The boards show every record by its name, so a server refuses one without.
    if (!isPostableName(snapshot.playerName)) {
        log::info("No nickname is saved yet, so no score is posted");
        return;
    }
    if (!posting_) posting_ = std::make_shared<PostingWrites>();
    const StoredScores scores = readStoredScores(prefs());
    for (const RecordWrite& write : recordsAfterQuiz(scores, isWeekly_)) {
        const DatabaseReference board = mDatabaseRef->child(write.node()).child(boardNode);
        postField(board, player, kNameField, snapshot.playerName, posting_);
        postField(board, player, sortField(write.period), toDatabase(write.value), posting_);
    }
}

void PlayerScores::writeGroupRecords(int number) {
    UpdateAllDBFields();
    writeRecords(snapshot.group(number));
}

void PlayerScores::writeGroupsOfCode() {
    for (const int group : groupsOfCode(prefs().getInt(key::kGroupCode))) writeGroupRecords(group);
}

void PlayerScores::SubmitScore() {
    // The writes of this quiz, group records and all; the ranks are read once the last is answered.
    posting_ = std::make_shared<PostingWrites>();
    checkFriendGroupBTN();
    if (inScene(scene_name::kDailyQuiz)) {
        isWeekly_ = false;
        UpdateAllDBFields();
        FriendGroupCaseSwitch();
        writeGroupsOfCode();
        fillResults(prefs().getInt(qh::key::kPlayingYesterday) == 1 ? ResultsKind::Yesterday
                                                                    : ResultsKind::Today);
    } else if (inScene(scene_name::kWeeklyQuiz)) {
        isWeekly_ = true;
        writeGroupsOfCode();
        fillResults(ResultsKind::ThisWeek);
    }
    OnSubmit();
}

void PlayerScores::OnSubmit() {
    if (views.ResultsBTN) views.ResultsBTN->setActive(false);
    if (PosttoDB_ != 0) {
        showRanking(false);
        return;
    }
    showRanking(true);
    authenticateUSERforDB();
    PostToDatabase();
}

void PlayerScores::PostToDatabase() {
    authenticateUSERforDB();
    UpdateAllDBFields();
    const bool daily = inScene(scene_name::kDailyQuiz);
    if (!daily && !inScene(scene_name::kWeeklyQuiz)) return;
    isWeekly_ = !daily;
    writeRecords(kAllPlayers);
    // A write refused for another account's id is made again under this account's, after the reads that
    // would follow it at once; so the boards are read when the server has answered every write.
    const auto writes = std::exchange(posting_, nullptr);
    auto readBoards = guarded([this, daily] {
        if (daily) {
            isWeekly_ = false;
            LoadLeaderboard();
        } else {
            LoadWeekQScoreData();
            LoadWeekQYearScoreData();
        }
    });
    if (writes) {
        writes->whenAnswered(readBoards);
    } else {
        readBoards();
    }
}

}  // namespace qh::account
