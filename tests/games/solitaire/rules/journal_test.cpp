#include <gtest/gtest.h>

#include "saved_game_sample.h"

namespace qh::solitaire::rules {
namespace {

std::vector<std::vector<int>> piles(const UndoStates& state) {
    std::vector<std::vector<int>> cards;
    for (const DeckRecord& deck : state.DecksRecord) cards.push_back(deck.Cards);
    return cards;
}

/// The history as the piles of each snapshot.
std::vector<std::vector<std::vector<int>>> history(const UndoData& game) {
    std::vector<std::vector<std::vector<int>>> states;
    for (const UndoStates& state : game.States) states.push_back(piles(state));
    return states;
}

// A journal goes on from its saved game: lines that add moves, take some back by undo and deal afresh.
TEST(SolitaireJournal, GoesOnFromItsSavedGameUntilALineCannotBeRead) {
    Table table;
    const UndoData saved = savedAfterOneTurn(table, 5);
    const UndoStates dealt = saved.States[0];
    const UndoStates turned = saved.States[1];
    table.OnClickPack();
    const UndoStates twice = snapshot(table);
    table.OnClickPack();
    const UndoStates thrice = snapshot(table);

    // Moves on from the saved table; then one undo; then the counters only.
    UndoData moved{.Steps = 11, .States = {turned, twice, thrice}, .CardsNums = saved.CardsNums};
    UndoData undone{.Steps = 12, .States = {twice}, .CardsNums = saved.CardsNums};
    const std::string lines = journalHeader(4) + journalLine(moved, 1) + journalLine(undone, 2);

    std::size_t used = 0;
    const auto game = withJournal(saved, 4, lines, used);
    ASSERT_TRUE(game);
    EXPECT_EQ(used, lines.size());
    EXPECT_EQ(game->Steps, 12);
    // History: dealt, turned; the table: twice.
    EXPECT_EQ(history(*game), history(UndoData{.States = {dealt, turned, twice}}));

    // A journal of another saved game is not taken.
    EXPECT_EQ(history(*withJournal(saved, 3, lines, used)), history(saved));
    EXPECT_EQ(used, 0u);

    // The last line cut short by a kill ends the journal there; so does one that keeps more than there is.
    for (const std::size_t cut : {lines.size() - 1, lines.size() - 40}) {
        const auto torn = withJournal(saved, 4, std::string_view(lines).substr(0, cut), used);
        EXPECT_EQ(torn->Steps, 11);
        EXPECT_EQ(used, journalHeader(4).size() + journalLine(moved, 1).size());
    }
    EXPECT_EQ(withJournal(saved, 4, journalHeader(4) + journalLine(undone, 9), used)->Steps, saved.Steps);

    // Only a journal that holds more than a kill or an older saved game leaves is damaged.
    const std::string torn = lines.substr(0, lines.size() - 40);
    const std::string tail = lines.substr(journalHeader(4).size());
    const struct {
        int number;
        std::string journal;
        bool damaged;
    } journals[] = {
        {4, lines, false},
        {4, torn, false},
        {3, lines, false},
        {3, "-2\n" + tail, false},
        {4, "", false},
        {4, "x4\n" + tail, true},
        {4, "\n" + tail, true},
        {4, journalHeader(4) + "{}\n" + tail, true},
        {4, journalHeader(4) + journalLine(undone, 9), true},
    };
    for (const auto& [number, journal, damaged] : journals) {
        bool found = !damaged;
        withJournal(saved, number, journal, used, &found);
        EXPECT_EQ(found, damaged) << number << " " << journal.substr(0, 12);
    }

    // With no saved game at all, a journal of a new deal is the whole game.
    UndoData fresh{.Steps = 1, .States = {dealt, turned}, .CardsNums = saved.CardsNums};
    const auto started = withJournal(std::nullopt, 0, journalHeader(0) + journalLine(fresh, 0), used);
    ASSERT_TRUE(started);
    EXPECT_EQ(history(*started), history(fresh));
    EXPECT_FALSE(withJournal(std::nullopt, 0, journalHeader(0), used));
}

}  // namespace
}  // namespace qh::solitaire::rules
