#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/solitaire/rules/table.h"

namespace qh::solitaire::rules {

/// One card as a snapshot holds it.
struct CardRecord {
    int CardType = 0;
    int CardNumber = 0;
    int Number = 1;
    int CardStatus = 0;
    int CardColor = 0;
    bool IsDraggable = false;
    int IndexZ = 0;
    /// Drawing order within the table when the snapshot was taken.
    int SiblingIndex = 0;
    int Deck = kNone;
    /// Where the card lay on the table.
    float x = 0;
    float y = 0;
    float z = 0;
};

struct DeckRecord {
    /// Card object indices, bottom first.
    std::vector<int> Cards;
    std::vector<CardRecord> CardsRecord;
};

/// The 13 piles in pile-array order.
struct UndoStates {
    std::vector<DeckRecord> DecksRecord;
};

/// The undo history with the counters: the saved game.
struct UndoData {
    bool IsCountable = false;
    int AvailableUndoCounts = 0;
    int Score = 0;
    int Steps = 0;
    int Time = 0;
    /// Oldest first; at saving the last one is the table as it was left.
    std::vector<UndoStates> States;
    std::array<int, CARD_NUMS> CardsNums{};
    DeckRule Rule = DeckRule::ONE_RULE;
    /// The deal was won: it counts no second win, and is not offered to continue.
    bool Won = false;

    /// Won, or left with every card on its foundation by a game that kept no such mark.
    bool won() const;
};

/// The cards and piles; drawing order and places are left at zero for the screen to fill in.
UndoStates snapshot(const Table& table);
/// Puts the piles and cards back and settles every pile.
void restore(Table& table, const UndoStates& state);

std::string toJson(const UndoData& data);
/// Nothing for a text that is not such a document, or whose snapshots do not each hold the 52 cards once.
std::optional<UndoData> parseSavedGame(std::string_view text);

/// The game in play is written a little at a time between whole saves, into a journal: a first line with
/// the number of the saved game that it goes on from, then one line for each time it was written. A line
/// keeps the first `keep` snapshots of the history as it was, adds its own, the last of which is the table
/// at writing, and brings the counters. Writing one costs what changed, however long the game.
std::string journalHeader(int journal);
/// `part` holds the snapshots added since the last line and the table as it is, and the counters.
std::string journalLine(const UndoData& part, std::size_t keep);
/// The saved game (or none) with the journal's lines after it, when the journal goes on from the saved game
/// of that number. A line that cannot be read, as the last one of a killed app may be, ends the journal.
/// `used` is then the length of the part of the journal that was taken, 0 when none was. `damaged` tells
/// whether it holds more than a kill leaves: a first line that is no number, or a whole line not taken.
std::optional<UndoData> withJournal(std::optional<UndoData> saved, int number, std::string_view journal,
                                    std::size_t& used, bool* damaged = nullptr);

}  // namespace qh::solitaire::rules
