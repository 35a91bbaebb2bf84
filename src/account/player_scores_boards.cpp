/*
 * Reads leaderboards from the database and shows them in two places: as a rank text, and as rows
 * when the board is the one in the list. A tab or group button leads to showBoard, which sets the
 * mode and the board in view before it calls load; the answer arrives later in fill. Because
 * answers can come late or out of order, fill compares them with `showing_`, `listRequest_` and
 * `isWeekly_` before touching a widget. Friend boards additionally need a group name, which
 * showBoard picks from the stored choice.
 */
#include "account/account_keys.h"
#include "account/player_scores.h"
#include "account/quiet_sound.h"
#include "account/stored_scores.h"
#include "core/stored_keys.h"
#include "kit/theme.h"
#include "platform/base/log.h"
#include "platform/device/alerts.h"
#include "platform/graphics/image.h"
#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace qh::account {
namespace {

constexpr Color kOwnRowColor{0.77f, 0.32f, 0.32f, 1};
constexpr const char* kRowTemplate = "LeaderBoardCard";
constexpr const char* kRowTag = "leaderboardcard";
/// Ends a rank text until its board has been read.
constexpr std::string_view kRankPending = "\u2026";

// Returns a reference into the snapshot shared by all scenes, so that load can write the period it
// asks for straight into it.
std::string& periodIdOf(Board board) {
    switch (traits(board).period) {
        case Period::Day: return PlayerScores::snapshot.playerScoreDailyCurrent;
        case Period::Month: return PlayerScores::snapshot.playerScoreMonthCurrent;
        case Period::Week: return PlayerScores::snapshot.playerScoreWeekQCurrent;
        case Period::Year: return PlayerScores::snapshot.playerScoreWeekQYearCurrent;
    }
    return PlayerScores::snapshot.playerScoreDailyCurrent;
}

// The score is read from the field that belongs to the board's period, the same sortField that
// writeRecords posts under.
std::vector<Entry> entriesOf(Board board, const Snapshot& result) {
    const std::string_view field = sortField(traits(board).period);
    std::vector<Entry> entries;
    for (const DatabaseRecord& record : result.children) {
        entries.push_back({record.key, record.text(kNameField), record.number(field)});
    }
    return entries;
}

}  // namespace

void PlayerScores::LoadLeaderboard() {
    if (isWeekly_) {
        LoadLeaderboardWeekQ();
    } else {
        LoadDailyScoreData();
        LoadMonthScoreData();
    }
}

void PlayerScores::LoadLeaderboardWeekQ() {
    LoadWeekQScoreData();
    LoadWeekQYearScoreData();
}

void PlayerScores::load(Board board) {
    const auto query = boardQuery(board, readBoardKeys(prefs(), appClock().now()), GroupResultforFB);
    // An empty `showing_` equals no board, so while results are in view a load only refreshes a
    // rank text and leaves the rows and the notice alone.
    const bool inList = showing_ == board;
    if (inList) {
        CleanUpCards();
        setNotice("Loading the board…");
    }
    if (!query) return;
    periodIdOf(board) = query->periodId;
    // 0 marks a read made for its rank alone. List reads count upwards: if the counter stands at
    // 4, this read becomes 5, and a late answer to read 4 can no longer fill the list.
    const int request = inList ? ++listRequest_ : 0;
    network()
        .database()
        .reference(query->path)
        .readFirst(query->limit, query->orderBy,
                   guarded([this, board, request](const Snapshot& result) { fill(board, request, result); }));
}

void PlayerScores::fill(Board board, int request, const Snapshot& result) {
    // The board is compared as well as the number, because the player may have moved to another
    // board or back to the results since the read began.
    const bool inList = request != 0 && request == listRequest_ && showing_ == board;
    if (!result.ok()) {
        log::warning("A leaderboard could not be read: {}", result.error);
        if (inList) setNotice("The board could not be loaded. Please try again.");
        // A rank already known stays; one still waiting for its board says that none came.
        if (!traits(board).friends && isWeeklyBoard(board) == isWeekly_) {
            Handle<Text>& rankText = isDaySlot(board) ? views.userRank : views.monthlyRanktext;
            if (rankText && rankText->text.ends_with(kRankPending))
                rankText->text = std::string(traits(board).rankPrefix) + "Unavailable";
        }
        return;
    }
    // The rank is worked out against the stored player id even when the board is not in the list,
    // since the rank texts of the results screen depend on it.
    const FilledBoard filled =
        fillBoard(board, entriesOf(board, result), prefs().getString(qh::key::kPlayerId));
    if (filled.badData) log::error("Bad data in the leaderboard: a record has no score");
    // The daily and the weekly board share a rank text, which shows the board of the results in view.
    if (!traits(board).friends && isWeeklyBoard(board) == isWeekly_) {
        // In daily mode the daily board fills `userRank` and the monthly one `monthlyRanktext`; in
        // weekly mode the weekly and yearly boards take the same two places.
        Handle<Text>& rankText = isDaySlot(board) ? views.userRank : views.monthlyRanktext;
        if (rankText) rankText->text = filled.rankText;
    }
    // Rank-only and outdated answers end here, after their rank has been used but before any row
    // is touched.
    if (!inList) return;
    CleanUpCards();
    setNotice(filled.rows.empty() ? "No scores on this board yet." : "");
    if (!views.rowContainer) return;
    // A new board starts at its top.
    if (auto* scroll = views.rowContainer->parent()->get<ScrollView>()) scroll->scrollTo(0);
    for (const BoardRow& row : filled.rows) {
        Node* card = scene().instantiate(kRowTemplate, *views.rowContainer);
        // A card that cannot be made ends the filling, as the following rows would use the same
        // template.
        if (!card) return;
        // The tag lets CleanUpCards find the card even if it is no longer under the row container.
        card->tag = kRowTag;
        const std::pair<const char*, std::string> cells[] = {{"Cells/rank", std::to_string(row.rank)},
                                                             {"Cells/username", row.name},
                                                             {"Cells/score", row.score}};
        for (const auto& [name, value] : cells) {
            Text* text = card->find(name) ? card->find(name)->get<Text>() : nullptr;
            if (!text) continue;
            text->text = value;
            if (row.own) text->color = kOwnRowColor;
        }
    }
}

void PlayerScores::setNotice(std::string text) {
    if (!views.boardNotice) return;
    views.boardNotice->node().setActive(!text.empty());
    views.boardNotice->text = std::move(text);
}

// Clears the container first and then whatever still carries the row tag. The second pass also
// works when no container is set.
void PlayerScores::CleanUpCards() {
    if (views.rowContainer) views.rowContainer->destroyChildrenNow();
    for (Node* stray : scene().findAllWithTag(kRowTag)) stray->destroyNow();
}

// This only disables buttons; saveGroup is what enables one again, once its group has a stored
// name.
void PlayerScores::checkFriendGroupBTN() {
    for (int i = 0; i < 3; ++i) {
        if (prefs().getInt(key::kGroupUnlocked[i]) == 0 && views.FriendsGroupSettings.buttons[i]) {
            views.FriendsGroupSettings.buttons[i]->interactable = false;
        }
    }
}

void PlayerScores::openBoard(bool friends, bool daySlot) {
    showBoard(boardFor(friends, isWeekly_, daySlot));
}

void PlayerScores::showBoardLayer(Board board) {
    const auto show = [](const Handle<Node>& node, bool visible) {
        if (node) node->setActive(visible);
    };
    show(views.AddFriendsBTN, traits(board).friends);
    show(views.groupChoices, traits(board).friends);
    show(views.Top10, true);
    show(views.ResultLayer, false);
    show(views.ResultsBTN, true);
    show(views.NoFriendsPopUp, false);
    markTabs();
    if (views.LeadboardTitletext) views.LeadboardTitletext->text = traits(board).title;
}

void PlayerScores::markTabs() {
    const Handle<Button> tabs[] = {views.DailyScoreBTN, views.MonthlyScoreBTN, views.FriendScoreBTN,
                                   views.FriendMonthlyScoreBTN};
    const Handle<Text> labels[] = {views.DailyScoreBTNText, views.MonthlyScoreBTNText,
                                   views.FriendScoreBTNText, views.FriendMonthlyScoreBTNText};
    const char* names[2][4] = {{"Day", "Month", "Friends day", "Friends month"},
                               {"Week", "Year", "Friends week", "Friends year"}};
    for (int i = 0; i < 4; ++i) {
        if (!tabs[i]) continue;
        tabs[i]->node().setActive(true);
        // The index encodes the tab: 2 and 3 are friend boards, even numbers the day slot. In
        // daily mode i = 3 asks for the friend board outside the day slot, labelled "Friends
        // month"; in weekly mode the same tab reads "Friends year".
        const bool chosen = showing_ && *showing_ == boardFor(i >= 2, isWeekly_, i % 2 == 0);
        if (auto* surface = tabs[i]->node().get<Image>()) surface->color = chosen ? kit::kTeal : kit::kInk;
        if (labels[i]) labels[i]->text = names[isWeekly_ ? 1 : 0][i];
    }
}

void PlayerScores::showBoard(Board board) {
    play(Effect::Choice);
    PingTest();
    // The mode and `showing_` must be set before showBoardLayer, because markTabs derives the
    // labels and the marked tab from them, and before load, which compares its board with
    // `showing_`.
    isWeekly_ = isWeeklyBoard(board);
    isDay = isDaySlot(board);
    showing_ = board;
    showBoardLayer(board);
    if (!traits(board).friends) {
        load(board);
        return;
    }
    CleanUpCards();
    setNotice("");
    // Outdates any list read still on its way. Two groups share the same friend board, so
    // `showing_` alone could not tell their answers apart, and the return below would leave an
    // earlier read able to add rows behind the pop-up.
    ++listRequest_;
    if (prefs().getInt(key::kGroupCode) == 0) {
        if (views.NoFriendsPopUp) views.NoFriendsPopUp->setActive(true);
        return;
    }
    UpdateAllDBFields();
    const int chosen = prefs().getInt(key::kChosenGroup);
    // A choice outside 1 to 3, or one whose group has no name, falls back to the first saved
    // group. With 2 chosen but only 1 and 3 named, group 1 is shown.
    if (chosen >= 1 && chosen <= 3 && !snapshot.group(chosen).empty()) {
        GroupResultforFB = snapshot.group(chosen);
    } else {
        // With groups saved and none chosen, the first saved one is shown.
        for (int number = 1; number <= 3; ++number) {
            if (!snapshot.group(number).empty()) {
                GroupResultforFB = snapshot.group(number);
                break;
            }
        }
    }
    for (int number = 1; number <= 3; ++number) {
        // The editor's buttons are held as Button handles, and only those that are really toggles
        // can show a chosen state; others are passed over.
        auto* chip = dynamic_cast<Toggle*>(views.FriendsGroupSettings.buttons[number - 1].get());
        // The comparison is by name, not number, so two groups saved under one name are both
        // marked.
        if (chip) chip->setOn(!GroupResultforFB.empty() && snapshot.group(number) == GroupResultforFB);
    }
    load(board);
}

void PlayerScores::chooseGroup(int number) {
    // The choice has to be stored before showBoard runs, since that reads it back to select the
    // group.
    prefs().setInt(key::kChosenGroup, number);
    showGroupLabels();
    if (views.AddFriendsBTN) views.AddFriendsBTN->setActive(true);
    // `isDay` keeps the slot of the last board shown: picking another group on "Friends month"
    // stays on the monthly board.
    showBoard(boardFor(true, isWeekly_, isDay));
}

// Runs beside the board's own read, which does not wait for it. A good answer shows nothing.
void PlayerScores::PingTest() {
    network().http().get(
        network().serverUrl() + "/XML/pingtest.html", guarded([](const HttpResponse& response) {
            // Each check reports its own outcome.
            if (!response.error.empty()) {
                alerts().show({"Server Connection Weak", "Please check your signal strength.", {"OK"}});
            }
        }));
}

}  // namespace qh::account
