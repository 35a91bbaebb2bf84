#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account/rules/board_tree.h"

// The eight leaderboards: which node each reads, how its rows and rank text are made.
namespace qh::account {

enum class Board {
    GlobalDaily,
    GlobalMonthly,
    GlobalWeekly,
    GlobalYearly,
    FriendDaily,
    FriendMonthly,
    FriendWeekly,
    FriendYearly,
};

inline constexpr std::array kAllBoards{Board::GlobalDaily,  Board::GlobalMonthly, Board::GlobalWeekly,
                                       Board::GlobalYearly, Board::FriendDaily,   Board::FriendMonthly,
                                       Board::FriendWeekly, Board::FriendYearly};

struct BoardTraits {
    Period period;
    bool friends;
    int limit;
    const char* title;
    /// Before the player's rank, as "RANK(D): ". Friend boards write no rank.
    const char* rankPrefix;
    /// The rank text while the player is not on the board.
    const char* outside;
};

const BoardTraits& traits(Board board);
/// The same board of the other kind: the friend daily board for the global daily one, and so on.
Board counterpart(Board board);
/// The day or week board of a mode, or its month or year board.
Board boardFor(bool friends, bool weekly, bool daySlot);
bool isDaySlot(Board board);
bool isWeeklyBoard(Board board);

/// The stored keys that choose a board's period.
struct BoardKeys {
    bool yesterday = false;
    bool lastWeek = false;
    PeriodIds ids;
    int previousWeekly = 0;
};

struct BoardQuery {
    std::string periodId;
    /// As "DQ-2030-01-31/all".
    std::string path;
    std::string orderBy;
    int limit;
};

/// Nothing for a friend board without a group name.
std::optional<BoardQuery> boardQuery(Board board, const BoardKeys& keys, const std::string& group = {});

/// One player's entry as the database gives it.
struct Entry {
    std::string key;
    std::string name;
    /// Empty when the sort field holds no number.
    std::optional<double> sortValue;
};

struct BoardRow {
    int rank;
    std::string name;
    std::string score;
    bool own;
};

struct FilledBoard {
    std::vector<BoardRow> rows;
    /// For the rank text of a global board.
    std::string rankText;
    /// An entry without a number ended the list early.
    bool badData = false;
};

FilledBoard fillBoard(Board board, const std::vector<Entry>& entries, const std::string& playerId);

/// A stored negated score as a board shows it: the nearest whole number, halves to even, without its sign.
std::string shownScore(double sortValue);

}  // namespace qh::account
