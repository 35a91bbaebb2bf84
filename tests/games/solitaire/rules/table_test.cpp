#include <gmock/gmock.h>

#include "games/solitaire/rules/hints.h"
#include "games/solitaire/rules/saved_game.h"
#include "games/solitaire/rules/table_layout.h"
#include "saved_game_sample.h"

namespace qh::solitaire::rules {
namespace {

constexpr int kPack = pile::kPack;
constexpr int kWaste = pile::kWaste;

int bottom(int p) {
    return pile::kFirstBottom + p;
}

/// An empty table whose card object i has number i.
Table emptyTable() {
    Table table;
    table.RestoreInitialState();
    return table;
}

/// Card number: rank 1..13 of a suit 0..3.
int cardOf(int suit, int rank) {
    return suit * 13 + rank - 1;
}

void put(Table& table, int deck, std::initializer_list<int> cards, int faceDown = 0) {
    for (int card : cards) table.PushCard(deck, card);
    for (int i = 0; i < faceDown; ++i)
        table.card(table.deck(deck).CardsArray[static_cast<std::size_t>(i)]).CardStatus = 0;
    table.UpdateCardsState(deck, false);
}

TEST(SolitaireCards, TakeSuitRankAndColourFromTheirNumber) {
    struct Row {
        int number;
        const char* face;
        int color;
    };
    for (const Row row :
         {Row{0, "spade1", 0}, Row{51, "diamond13", 1}, Row{25, "heart13", 1}, Row{38, "club13", 0}}) {
        Card card;
        card.InitWithNumber(row.number);
        EXPECT_EQ(card.faceName(), row.face);
        EXPECT_EQ(card.CardColor, row.color);
    }
}

TEST(SolitairePlacement, FollowsFoundationAndTableauRules) {
    Table table = emptyTable();
    const int redEight = cardOf(1, 8), blackEight = cardOf(0, 8), blackSeven = cardOf(2, 7),
              redSix = cardOf(3, 6);
    put(table, bottom(0), {redEight});
    put(table, bottom(1), {blackEight});
    put(table, bottom(2), {blackSeven});
    put(table, bottom(3), {redSix, cardOf(2, 13)});
    put(table, kWaste, {cardOf(1, 1), cardOf(0, 13)});

    EXPECT_TRUE(table.AcceptCard(bottom(0), blackSeven));
    EXPECT_FALSE(table.AcceptCard(bottom(1), blackSeven));
    EXPECT_FALSE(table.AcceptCard(bottom(0), redSix));
    EXPECT_TRUE(table.AcceptCard(bottom(4), cardOf(0, 13)));
    EXPECT_FALSE(table.AcceptCard(bottom(4), redEight));
    EXPECT_FALSE(table.AcceptCard(pile::kFirstAce, cardOf(1, 1)))
        << "an ace under a king is not a single card";
    table.moveRun(cardOf(0, 13), bottom(4));
    EXPECT_TRUE(table.AcceptCard(pile::kFirstAce + 2, cardOf(1, 1)));
    table.moveRun(cardOf(1, 1), pile::kFirstAce + 2);
    EXPECT_FALSE(table.AcceptCard(pile::kFirstAce + 2, cardOf(1, 3)));
    EXPECT_FALSE(table.AcceptCard(kWaste, cardOf(1, 2)));
}

TEST(SolitaireDeal, LaysOutTheOrderAndReplaysIt) {
    Table table;
    Random random(7);
    table.Shuffle(false, random);
    const auto order = table.CardNumberArray;
    EXPECT_TRUE(table.isWhole());
    EXPECT_EQ(table.PackDeck().GetCardNums(), 24);
    EXPECT_EQ(table.PackDeck().GetTopCard(), 23);
    EXPECT_EQ(table.deck(bottom(0)).CardsArray, std::vector<int>{51});
    EXPECT_EQ(table.deck(bottom(1)).CardsArray, (std::vector<int>{50, 49}));
    EXPECT_EQ(table.deck(bottom(6)).CardsArray, (std::vector<int>{30, 29, 28, 27, 26, 25, 24}));
    for (int p = 0; p < 7; ++p) {
        const auto& cards = table.deck(bottom(p)).CardsArray;
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(table.card(cards[i]).faceUp(), i + 1 == cards.size());
    }
    const auto first = snapshot(table);
    table.OnClickPack();
    table.Shuffle(true, random);
    EXPECT_EQ(table.CardNumberArray, order);
    EXPECT_EQ(toJson({.States = {snapshot(table)}}), toJson({.States = {first}}));
}

/// Draws from a stock of `count` cards and tells how many each click drew, 0 for a turn-over.
std::vector<int> draws(DeckRule rule, int count, int clicks) {
    Table table = emptyTable();
    table.CurrentRule = rule;
    for (int i = 0; i < count; ++i) table.PushCard(kPack, i);
    table.UpdateCardsState(kPack, true);
    std::vector<int> drawn;
    for (int i = 0; i < clicks; ++i) {
        const int before = table.WasteDeck().GetCardNums();
        table.OnClickPack();
        const int after = table.WasteDeck().GetCardNums();
        drawn.push_back(after >= before ? after - before : 0);
        EXPECT_TRUE(table.card(table.PackDeck().GetTopCard() == kNone ? 0 : table.PackDeck().GetTopCard())
                            .CardStatus == 0 ||
                    table.PackDeck().GetCardNums() == 0);
    }
    return drawn;
}

TEST(SolitaireStock, DrawsByTheRuleAndTurnsTheWasteOver) {
    EXPECT_EQ(draws(DeckRule::THREE_RULE, 7, 5), (std::vector<int>{3, 3, 1, 0, 3}));
    EXPECT_EQ(draws(DeckRule::THREE_RULE, 6, 4), (std::vector<int>{3, 3, 0, 3}));
    EXPECT_EQ(draws(DeckRule::ONE_RULE, 1, 3), (std::vector<int>{1, 0, 1}));

    Table table = emptyTable();
    table.CurrentRule = DeckRule::THREE_RULE;
    put(table, kWaste, {4, 5, 6});
    table.OnClickPack();
    EXPECT_EQ(table.PackDeck().GetCardNums(), 3) << "an empty stock turns over even with the flag clear";
    EXPECT_EQ(table.PackDeck().GetTopCard(), 4) << "the card drawn first is on top again";
}

TEST(SolitaireStock, UndoingAClickPutsTheCardsBackFaceDownAndTheWasteBack) {
    Table table;
    Random random(5);
    table.CurrentRule = DeckRule::THREE_RULE;
    table.Shuffle(false, random);
    for (int clicks = 0; clicks < 8; ++clicks) table.OnClickPack();
    ASSERT_EQ(table.PackDeck().GetCardNums(), 0);
    const UndoStates beforeTurn = snapshot(table);
    table.OnClickPack();
    ASSERT_EQ(table.WasteDeck().GetCardNums(), 0);
    const UndoStates beforeDraw = snapshot(table);
    table.OnClickPack();
    restore(table, beforeDraw);
    EXPECT_EQ(table.WasteDeck().GetCardNums(), 0);
    for (int card : table.PackDeck().CardsArray) EXPECT_FALSE(table.card(card).faceUp());
    restore(table, beforeTurn);
    EXPECT_EQ(table.WasteDeck().GetCardNums(), 24);
    EXPECT_TRUE(table.card(table.WasteDeck().GetTopCard()).IsDraggable);
    EXPECT_TRUE(table.isWhole());
}

TEST(SolitaireMoves, CarryARunAndTurnTheCardLeftBehind) {
    Table table = emptyTable();
    put(table, bottom(0), {cardOf(0, 2), cardOf(1, 9), cardOf(0, 8), cardOf(3, 7)}, 1);
    put(table, bottom(1), {cardOf(2, 9)});
    table.moveRun(cardOf(1, 9), bottom(1));
    EXPECT_EQ(table.deck(bottom(1)).CardsArray,
              (std::vector<int>{cardOf(2, 9), cardOf(1, 9), cardOf(0, 8), cardOf(3, 7)}));
    EXPECT_TRUE(table.card(cardOf(0, 2)).faceUp());
    EXPECT_TRUE(table.card(cardOf(0, 2)).IsDraggable);
}

TEST(SolitaireMoves, GoToTheFoundationBeforeATableauPileThatAlsoAccepts) {
    Table table = emptyTable();
    put(table, bottom(0), {cardOf(1, 2)});
    put(table, pile::kFirstAce + 1, {cardOf(0, 1)});
    put(table, kWaste, {cardOf(0, 2)});
    const Target both = table.findTarget(cardOf(0, 2), [](int) { return true; });
    EXPECT_EQ(both.deck, pile::kFirstAce + 1);
    const Target refused = table.findTarget(cardOf(0, 2), [](int deck) { return deck == bottom(2); });
    EXPECT_EQ(refused.deck, kNone);
    EXPECT_TRUE(refused.refused);
}

TEST(SolitaireHints, CountOnlyUsefulMovesForAutoComplete) {
    Table table = emptyTable();
    put(table, bottom(0), {cardOf(0, 13)});               // a king alone on its pile
    put(table, bottom(1), {cardOf(2, 7), cardOf(1, 6)});  // red 6 on a black 7
    put(table, bottom(2), {cardOf(0, 7)});                // another black 7
    put(table, kWaste, {cardOf(1, 5), cardOf(3, 1)});
    const MoveList moves = GenerateHints(table, availableCards(table), false);
    const Move kingToEmpty{cardOf(0, 13), bottom(3), DeckType::DECK_TYPE_BOTTOM};
    const Move sixAcross{cardOf(1, 6), bottom(2), DeckType::DECK_TYPE_BOTTOM};
    const Move aceUp{cardOf(3, 1), pile::kFirstAce, DeckType::DECK_TYPE_ACE};
    EXPECT_THAT(moves.Hints, testing::IsSupersetOf({kingToEmpty, sixAcross, aceUp}));
    EXPECT_THAT(moves.AutoCompleteHints, testing::Not(testing::Contains(kingToEmpty)));
    EXPECT_THAT(moves.AutoCompleteHints, testing::Not(testing::Contains(sixAcross)));
    EXPECT_THAT(moves.AutoCompleteHints, testing::Contains(aceUp));
    const MoveList automatic = GenerateHints(table, availableCards(table), true);
    EXPECT_EQ(automatic.Hints, automatic.AutoCompleteHints);
    EXPECT_THAT(automatic.Hints, testing::Not(testing::Contains(kingToEmpty)));

    Table stuck = emptyTable();
    put(stuck, bottom(0), {cardOf(0, 5)});
    EXPECT_TRUE(GenerateHints(stuck, availableCards(stuck), false).Hints.empty());
}

TEST(SolitaireLayout, KeepsTheLongestPileInViewWithItsStripsReadable) {
    for (const Vec2 size :
         {Vec2{524, 660}, Vec2{344, 520}, Vec2{520, 500}, Vec2{1180, 1500}, Vec2{900, 300}}) {
        const TableLayout layout = TableLayout::fit(size);
        const float step = layout.verticalSpace(19);
        const float lowest = layout.piles[pile::kFirstBottom].y - 18 * step - layout.cardSize.y / 2;
        EXPECT_GE(lowest, -size.y / 2) << size.x << "x" << size.y;
        EXPECT_GE(step, 0.185f * layout.cardSize.y) << size.x << "x" << size.y;
        EXPECT_LE(layout.piles[pile::kPack].x + layout.cardSize.x / 2, size.x / 2);
    }
    const TableLayout layout = TableLayout::fit({540, 700});
    const Vec2 pile = layout.piles[pile::kFirstBottom];
    EXPECT_FALSE(overlapsPile(pile, pile + Vec2{layout.cardSize.x - 9, 0}, layout.cardSize));
    EXPECT_TRUE(overlapsPile(pile, pile + Vec2{layout.cardSize.x - 10, 0}, layout.cardSize));
}

TEST(SolitaireSavedGame, RoundTripsAndRefusesDamagedDocuments) {
    Table table;
    UndoData data = savedAfterOneTurn(table, 3);
    data.Rule = DeckRule::THREE_RULE;
    const std::string text = toJson(data);

    const auto read = parseSavedGame(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(toJson(*read), text);
    Table resumed;
    restore(resumed, read->States.back());
    EXPECT_TRUE(resumed.isWhole());
    EXPECT_EQ(toJson({.States = {snapshot(resumed)}}), toJson({.States = {snapshot(table)}}));

    std::string withoutRule = text;
    withoutRule.erase(withoutRule.find(R"(,"Rule":1)"), 9);
    ASSERT_TRUE(parseSavedGame(withoutRule));
    EXPECT_EQ(parseSavedGame(withoutRule)->Rule, DeckRule::ONE_RULE);

    std::string twice = text;
    twice.replace(twice.find(R"("Cards":[)") + 9, 2, std::to_string(table.deck(bottom(0)).CardsArray[0]));
    for (const std::string& bad :
         {std::string("not json"), std::string("{}"), std::string(R"({"States":[]})"), twice,
          text.substr(0, text.size() / 2), text + "}"}) {
        EXPECT_FALSE(parseSavedGame(bad)) << bad.substr(0, 60);
    }
}

TEST(SolitaireRandomPlay, KeepsTheCardsWholeThroughMovesUndoAndResume) {
    Random random(11);
    for (int game = 0; game < 10; ++game) {
        Table table;
        table.CurrentRule = game % 2 ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
        table.Shuffle(false, random);
        std::vector<UndoStates> history;
        for (int step = 0; step < 250; ++step) {
            const int roll = random.below(10);
            if (roll == 0 && !history.empty()) {
                restore(table, history.back());
                history.pop_back();
                table.IsNeedResetPack = false;
            } else if (step % 50 == 49) {
                UndoData saved{.States = history, .CardsNums = table.CardNumberArray};
                saved.States.push_back(snapshot(table));
                const auto read = parseSavedGame(toJson(saved));
                ASSERT_TRUE(read);
                restore(table, read->States.back());
                history.assign(read->States.begin(), read->States.end() - 1);
                table.IsNeedResetPack = false;
            } else {
                history.push_back(snapshot(table));
                const auto moves = GenerateHints(table, availableCards(table), false).Hints;
                if (moves.empty() || roll < 4) {
                    table.OnClickPack();
                } else {
                    const Move move = random.pick(moves);
                    table.moveRun(move.card, move.deck);
                }
            }
            ASSERT_TRUE(table.isWhole()) << "game " << game << " step " << step;
        }
    }
}

}  // namespace
}  // namespace qh::solitaire::rules
