/*
 * Describes each leaderboard in a table row and works out from it what to read and how to show the
 * answer. boardQuery turns a board and the stored period ids into a path, sort field and limit;
 * fillBoard turns the entries that come back into ranked rows and a rank text. The index
 * arithmetic here depends on the order of the Board enum: global before friend, daily before
 * weekly, day or week before month or year.
 */
#include "account/rules/boards.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/numbers.h"

namespace qh::account {
namespace {

// Indexed by the value of Board, so the rows must stay in the order of that enum.
const BoardTraits kTraits[] = {
    {Period::Day, false, 50, "DAILY-GLOBAL", "RANK(D): ", "RANK(D): Not Top 50 "},
    {Period::Month, false, 50, "DAILY(M)-GLOBAL", "RANK(M): ", "RANK(M): Not Top 50 "},
    {Period::Week, false, 50, "WEEKLY-GLOBAL", "RANK(W): ", "RANK(W): Not Top 50 "},
    {Period::Year, false, 52, "WEEKLY(Y)-GLOBAL", "RANK(Y): ", "RANK(Y): Not Top 50"},
    {Period::Day, true, 52, "DAILY-FRIEND", "", ""},
    {Period::Month, true, 50, "DAILY(M)-FRIEND", "", ""},
    {Period::Week, true, 50, "WEEKLY-FRIEND", "", ""},
    {Period::Year, true, 50, "WEEKLY(Y)-FRIEND", "", ""},
};

}  // namespace

const BoardTraits& traits(Board board) {
    return kTraits[static_cast<int>(board)];
}

// The two kinds lie four apart: GlobalMonthly, 1, gives FriendMonthly, 5, and back.
Board counterpart(Board board) {
    const int index = static_cast<int>(board);
    return static_cast<Board>(index < 4 ? index + 4 : index - 4);
}

// Friend, weekly and not the day slot gives 4 + 2 + 1 = 7, FriendYearly.
Board boardFor(bool friends, bool weekly, bool daySlot) {
    return static_cast<Board>((friends ? 4 : 0) + (weekly ? 2 : 0) + (daySlot ? 0 : 1));
}

bool isDaySlot(Board board) {
    return static_cast<int>(board) % 2 == 0;
}
bool isWeeklyBoard(Board board) {
    return static_cast<int>(board) % 4 >= 2;
}

std::optional<BoardQuery> boardQuery(Board board, const BoardKeys& keys, const std::string& group) {
    const BoardTraits& board_traits = traits(board);
    if (board_traits.friends && group.empty()) return std::nullopt;
    std::string id;
    switch (board_traits.period) {
        case Period::Day: id = keys.yesterday ? keys.ids.yesterdayPlayed : keys.ids.dayPlayed; break;
        // The friend monthly board always shows the current month.
        case Period::Month:
            id = keys.yesterday && !board_traits.friends ? keys.ids.monthYesterday : keys.ids.month;
            break;
        case Period::Week:
            // The week has its own switch, lastWeek; the yesterday flag does not affect it.
            id = std::to_string(keys.lastWeek ? keys.previousWeekly : keys.ids.nextWeekly);
            break;
        case Period::Year: id = keys.ids.year; break;
    }
    const std::string boardNode = board_traits.friends ? group : kAllPlayers;
    return BoardQuery{id, periodNode(board_traits.period, id) + "/" + boardNode,
                      std::string(sortField(board_traits.period)), board_traits.limit};
}

std::string shownScore(double sortValue) {
    const double whole = std::fabs(std::nearbyint(sortValue));
    // Written as a negated comparison so that NaN is caught too. The bound lies just under the
    // largest long long, which keeps the cast below defined.
    if (!(whole < 9.2e18)) return std::to_string(std::numeric_limits<long long>::max());
    return std::to_string(static_cast<long long>(whole));
}

// Rank is simply the position in the list, so entries must arrive best first, and equal scores
// still get successive ranks.
FilledBoard fillBoard(Board board, const std::vector<Entry>& entries, const std::string& playerId) {
    const BoardTraits& board_traits = traits(board);
    FilledBoard filled;
    filled.rankText = board_traits.outside;
    for (const Entry& entry : entries) {
        // A server that answers with more than was asked for shows no more than the board holds.
        if (std::cmp_greater_equal(filled.rows.size(), board_traits.limit)) break;
        // The rows gathered so far are kept, but nothing after the bad entry is shown, even if the
        // player's own entry follows.
        if (!entry.sortValue || !std::isfinite(*entry.sortValue)) {
            filled.badData = true;
            break;
        }
        const int rank = static_cast<int>(filled.rows.size()) + 1;
        // An empty id matches no entry, so a player without an id has no row marked as own.
        const bool own = !playerId.empty() && entry.key == playerId;
        filled.rows.push_back({rank, entry.name, shownScore(*entry.sortValue), own});
        if (own && !board_traits.friends) filled.rankText = board_traits.rankPrefix + formatN0(rank);
    }
    if (board_traits.friends) filled.rankText.clear();
    return filled;
}

}  // namespace qh::account
