#include <gmock/gmock.h>

#include "../../support/killed_copy.h"
#include "driver/driver.h"
#include "games/solitaire/card_logic.h"
#include "games/solitaire/hint_manager.h"
#include "games/solitaire/rules/saved_game.h"
#include "games/solitaire/rules/score.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::solitaire {
namespace {

using rules::pile::kFirstBottom;

/// A saved game whose piles hold these card numbers, bottom first, and the stock the rest.
std::string tableOf(const std::map<int, std::vector<int>>& piles, bool countedUndo = false) {
    rules::Table table;
    table.RestoreInitialState();
    std::array<bool, rules::CARD_NUMS> placed{};
    for (const auto& [deck, cards] : piles) {
        for (int card : cards) {
            table.PushCard(deck, card);
            placed.at(static_cast<std::size_t>(card)) = true;
        }
    }
    for (int card = 0; card < rules::CARD_NUMS; ++card) {
        if (!placed.at(static_cast<std::size_t>(card))) table.PushCard(rules::pile::kPack, card);
    }
    // Only the top card of a tableau pile shows its face.
    for (int index = 0; index < rules::kPileCount; ++index)
        table.UpdateCardsState(index, index >= kFirstBottom && index < rules::pile::kWaste);
    const rules::UndoStates state = rules::snapshot(table);
    return rules::toJson({.IsCountable = countedUndo,
                          .AvailableUndoCounts = 3,
                          .States = {state, state, state, state, state},
                          .CardsNums = table.CardNumberArray});
}

class SolitairePlayTest : public testing::Test {
protected:
    void resume(const std::string& document) {
        driver.frames();
        prefs().setInt("FirstPlay", 1);
        prefs().setString("LastGameKey", document);
        driver.open("Solitaire");
        driver.wait(0.3);
        driver.click("Continue");
        driver.wait(0.6);
    }

    std::string figure(std::string_view counter) { return *driver.item(std::string(counter) + "/Text").text; }
    Vec2 at(std::string_view name) { return driver.item(name).rect.center(); }

    /// Drags one of the moves that the hints offer, taking a covered card by the strip of it that shows.
    void dragAHintedMove(const CardLogic& logic, Random& random) {
        const HintElement move = random.pick(logic.hints->Hints);
        const Rect card = driver.item(logic.card(move.HintCard).node().name).rect;
        const int top = logic.table.deck(move.Destination).GetTopCard();
        const std::string onto =
            top == rules::kNone ? logic.deck(move.Destination).node().name : logic.card(top).node().name;
        driver.drag({card.center().x, card.min.y + 6},
                    driver.item(onto).rect.center() - Vec2{0, card.center().y - card.min.y - 6});
    }

    Driver driver;
};

TEST_F(SolitairePlayTest, ADoubleTapSendsACardOnlyToItsFoundation) {
    // The eight of hearts on one pile, the seven of clubs on the next, the ace of spades on a third.
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 1, {32}}, {kFirstBottom + 2, {0}}}));
    driver.takeEffects();
    const Vec2 seven = at("Card_club_7");
    driver.tap(seven);
    driver.wait(0.1);
    driver.tap(seven);
    driver.wait(0.6);
    EXPECT_EQ(at("Card_club_7"), seven);
    EXPECT_EQ(figure("Moves"), "0");
    const auto log = driver.takeEffects().log;
    EXPECT_THAT(
        log, testing::Contains(testing::Field(&Driver::Effects::LogLine::text,
                                              "After double tap! This Card: 32 is not available for complete "
                                              "to ace pack.")));

    driver.tap(at("Card_spade_1"));
    driver.wait(0.7);
    driver.tap(at("Card_spade_1"));
    driver.wait(0.6);
    EXPECT_EQ(figure("Moves"), "0") << "taps further apart than the window are no double tap";
    driver.tap(at("Card_spade_1"));
    driver.wait(0.1);
    driver.tap(at("Card_spade_1"));
    driver.wait(0.6);
    EXPECT_EQ(figure("Moves"), "1");
    EXPECT_EQ(figure("Score"), "10");
    EXPECT_EQ(at("Card_spade_1"), at("Foundation1"));
}

TEST_F(SolitairePlayTest, AHintSlidesTheCardThereAndBackAndNothingElseMoves) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 1, {32}}}));
    const Vec2 seven = at("Card_club_7");
    driver.click("Hint");
    driver.wait(0.4);
    const Vec2 halfway = at("Card_club_7");
    EXPECT_NE(halfway, seven);
    driver.click("Hint");
    driver.wait(0.6);
    EXPECT_EQ(at("Card_club_7"), seven);
    EXPECT_EQ(figure("Moves"), "0");
}

TEST_F(SolitairePlayTest, ASlideThatMeetsAResizeOrATurnEndsWithEveryCardInItsPile) {
    struct Case {
        bool doubleTap;
        Vec2 window;
    };
    const Case cases[] = {{false, {960, 540}}, {false, {360, 800}}, {true, {960, 540}}, {true, {360, 800}}};
    for (const Case& c : cases) {
        const std::string label = (c.doubleTap ? "double tap at " : "hint at ") + std::to_string(c.window.x);
        driver.resize({540, 960});
        // The eight of hearts with the seven of clubs beside it, and the ace of spades.
        resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 1, {32}}, {kFirstBottom + 2, {0}}}));
        auto& logic = *scenes().active().findComponent<CardLogic>();
        if (c.doubleTap) {
            driver.tap(at("Card_spade_1"));
            driver.wait(0.1);
            driver.tap(at("Card_spade_1"));
        } else {
            driver.click("Hint");
        }
        driver.wait(0.15);
        driver.resize(c.window);
        driver.wait(1);
        std::vector<Vec2> ended;
        for (const auto& card : logic.CardsArray) ended.push_back(card->node().position);
        logic.layoutAll();
        for (std::size_t i = 0; i < ended.size(); ++i)
            EXPECT_EQ(ended[i], logic.CardsArray[i]->node().position)
                << label << ": " << logic.CardsArray[i]->node().name;
        if (c.doubleTap) {
            EXPECT_EQ(logic.table.card(0).Deck, rules::pile::kFirstAce) << label << ": the move was made";
            EXPECT_EQ(at("Card_spade_1"), at("Foundation1")) << label;
        } else {
            EXPECT_EQ(logic.table.card(32).Deck, kFirstBottom + 1) << label << ": a hint moves nothing";
            EXPECT_EQ(logic.table.card(0).Deck, kFirstBottom + 2) << label;
        }
    }
}

TEST_F(SolitairePlayTest, LeavingWhileAHintRunsTakesTheTableDownQuietly) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 1, {32}}}));
    driver.click("Hint");
    driver.wait(0.2);
    driver.open("CS_StartMenu");
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(SolitairePlayTest, NoMoveLeavesHintDisabledAndAutoHidden) {
    // Every card on the tableau, face down under black tops that no other top takes, and no ace among them.
    const std::array<int, 7> tops{1, 3, 5, 33, 35, 37, 12};
    std::map<int, std::vector<int>> piles;
    int next = 0;
    for (int card = 0; card < rules::CARD_NUMS; ++card) {
        if (std::ranges::find(tops, card) == tops.end()) piles[kFirstBottom + next++ % 7].push_back(card);
    }
    for (int p = 0; p < 7; ++p) piles[kFirstBottom + p].push_back(tops.at(static_cast<std::size_t>(p)));
    resume(tableOf(piles));
    const auto hint = driver.find("Hint");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->pressable);
    EXPECT_FALSE(driver.find("Auto"));
    const Rect undo = driver.item("Undo").rect;
    scenes().active().findComponent<AutoCompleteManager>()->setCanComplete(true);
    driver.frames(2);
    EXPECT_TRUE(driver.find("Auto"));
    EXPECT_EQ(driver.item("Undo").rect, undo) << "the buttons keep their places as Auto comes and goes";
    scenes().active().findComponent<AutoCompleteManager>()->setCanComplete(false);
    driver.frames(2);
    driver.tap(at("Stock"));
    EXPECT_EQ(figure("Moves"), "1") << "a tap on an empty stock still counts";
}

TEST_F(SolitairePlayTest, CountedUndoCountsDownAndThenDoesNothing) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 1, {32}}}, true));
    EXPECT_EQ(*driver.item("Undo/Count").text, "3");
    for (const char* left : {"2", "1"}) {
        driver.click("Undo");
        EXPECT_EQ(*driver.item("Undo/Count").text, left);
    }
    driver.click("Undo");
    EXPECT_FALSE(driver.find("Undo/Count")) << "with none left the count goes";
    const std::string moves = figure("Moves");
    driver.click("Undo");
    EXPECT_EQ(figure("Moves"), moves);
    EXPECT_TRUE(driver.item("Undo").pressable);
}

TEST_F(SolitairePlayTest, TheSoundSwitchSilencesOnlyThisScreen) {
    resume(tableOf({{kFirstBottom, {20}}}));
    driver.takeEffects();
    driver.click("Sound");
    driver.tap(at("Stock"));
    EXPECT_THAT(driver.takeEffects().sounds, testing::Not(testing::Contains("Sounds/flip")));
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 0) << "the app-wide switch is left alone";
    driver.click("Sound");
    driver.tap(at("Stock"));
    EXPECT_THAT(driver.takeEffects().sounds, testing::Contains("Sounds/flip"));
}

TEST_F(SolitairePlayTest, TheTimerCostsThirtyPointsEachHalfMinute) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 2, {0}}}));
    driver.drag(at("Card_spade_1"), at("Foundation2"));
    EXPECT_EQ(figure("Score"), "10");
    driver.wait(31);
    EXPECT_EQ(figure("Score"), "0");
    EXPECT_EQ(figure("Time"), "00:31");
}

TEST_F(SolitairePlayTest, TimePlayedKeepsUpWithTheGameClock) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 2, {0}}}));
    const auto played = [] {
        return rules::StatisticsRecord::parse(prefs().getString("STATISTICS_ONE_DECK_RULE"))._gameTimeAmount;
    };
    const std::int64_t before = played();
    driver.drag(at("Card_spade_1"), at("Foundation2"));
    driver.wait(600);
    EXPECT_EQ(figure("Time"), "10:00");
    EXPECT_GE(played() - before, 599) << "ten minutes on the screen";
    EXPECT_LE(played() - before, 601);
}

TEST_F(SolitairePlayTest, EachRuleKeepsItsOwnStatistics) {
    resume(tableOf({{kFirstBottom, {20}}, {kFirstBottom + 2, {0}}}));
    driver.click("Settings");
    driver.wait(0.6);
    driver.click("Statistics");
    driver.wait(1);
    driver.click("StatDrawThree");
    const std::string three = prefs().getString("STATISTICS_THREE_DECK_RULE");
    const std::string oneBefore = prefs().getString("STATISTICS_ONE_DECK_RULE");
    driver.wait(3);
    EXPECT_EQ(prefs().getString("STATISTICS_ONE_DECK_RULE"), oneBefore)
        << "no time while another rule is shown";
    driver.click("StatisticClose");
    driver.wait(0.6);
    driver.click("Done");
    driver.wait(0.6);
    driver.tap(at("Stock"));
    EXPECT_EQ(prefs().getString("STATISTICS_THREE_DECK_RULE"), three);
    const auto one = rules::StatisticsRecord::parse(prefs().getString("STATISTICS_ONE_DECK_RULE"));
    EXPECT_EQ(one._movesAmount, 1);
    EXPECT_EQ(one._playedGamesAmount, 1);
}

TEST_F(SolitairePlayTest, LongRandomPlayWithUndoAndResumeKeepsTheCardsWholeOnScreen) {
    driver.frames();
    prefs().setInt("FirstPlay", 1);
    prefs().setInt("VuzidoredoraConsent", 1);
    prefs().setInt("isSignupDone", 1);
    prefs().setInt("RatePromptAnswered", 1);
    driver.open("Solitaire");
    driver.wait(0.3);
    const auto table = [] { return scenes().active().findComponent<CardLogic>(); };
    Random random(7);
    int moves = 0;
    for (int step = 0; step < 500 && !driver.find("WinLayer/Card"); ++step) {
        CardLogic& logic = *table();
        const int roll = random.below(10);
        const auto undo = driver.find("Undo");
        if (step == 200) {
            // The second half is played in draw three.
            driver.click("New");
            driver.click("Draw three");
            driver.click("New deal");
            driver.wait(0.6);
            moves = 0;
        } else if (step % 100 == 99) {
            driver.click("Home");
            driver.open("Solitaire");
            driver.wait(0.3);
            driver.click("Continue");
            driver.wait(0.6);
            const auto saved = rules::parseSavedGame(prefs().getString("LastGameKey"));
            ASSERT_TRUE(saved);
            ASSERT_EQ(saved->Steps, moves);
        } else if (roll < 2 && undo && undo->pressable) {
            driver.click("Undo");
            ++moves;
        } else if (roll < 5 || logic.hints->Hints.empty()) {
            driver.tap(at("Stock"));
            ++moves;
        } else {
            dragAHintedMove(logic, random);
            ++moves;
        }
        driver.wait(0.25);
        CardLogic& now = *table();
        ASSERT_TRUE(now.table.isWhole()) << "step " << step;
        ASSERT_EQ(figure("Moves"), std::to_string(moves)) << "step " << step;
        for (int index = 0; index < rules::CARD_NUMS; ++index) {
            const rules::Card& card = now.table.card(index);
            const Image& face = now.card(index).BackgroundImage();
            ASSERT_TRUE(face.sprite);
            ASSERT_EQ(face.sprite.picture->name,
                      card.faceUp() ? "Sprites/cards/" + card.faceName() : "Sprites/cards/back_stripes")
                << "step " << step;
            // Each card lies in its pile's column; only the waste fans out to the side.
            if (card.Deck != rules::pile::kWaste) {
                ASSERT_EQ(now.card(index).node().position.x, now.deck(card.Deck).position().x)
                    << "step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace qh::solitaire

namespace qh::solitaire {
namespace {

/// The piles as card numbers, and the moves counted.
std::pair<std::vector<std::vector<int>>, int> tableIn(Driver& driver) {
    driver.engine();
    const CardLogic& logic = *scenes().active().findComponent<CardLogic>();
    std::vector<std::vector<int>> piles;
    for (int index = 0; index < rules::kPileCount; ++index) {
        piles.emplace_back();
        for (int card : logic.table.deck(index).CardsArray)
            piles.back().push_back(logic.table.card(card).CardNumber);
    }
    return {piles, std::stoi(*driver.item("Moves/Text").text)};
}

// What a kill leaves is the data folder as it is: a copy of it, opened by another app, is the restart. The
// game in play comes back there with every move older than a few seconds, with the undos and after a new
// deal too, though the scene never ended.
TEST_F(SolitairePlayTest, AKilledAppComesBackWithTheGameAsItWasAMomentBefore) {
    driver.frames();
    prefs().setInt("FirstPlay", 1);
    driver.open("Solitaire");
    driver.wait(0.3);
    Random random(11);
    for (int step = 1; step <= 60; ++step) {
        const CardLogic& logic = *scenes().active().findComponent<CardLogic>();
        const auto undo = driver.find("Undo");
        if (step == 30) {
            driver.click("New");
            driver.click("New deal");
            driver.wait(0.6);
        } else if (random.below(6) == 0 && undo && undo->pressable) {
            driver.click("Undo");
        } else if (random.below(2) == 0 || logic.hints->Hints.empty()) {
            driver.tap(at("Stock"));
        } else {
            dragAHintedMove(logic, random);
        }
        driver.wait(0.25);
        if (step % 20 != 0 && step != 31) continue;
        driver.wait(1.5);
        SCOPED_TRACE(step);
        const auto before = tableIn(driver);
        const TemporaryFolder copy;
        copyAsAKillLeavesIt(dataFolder().path(), copy.path());
        {
            Driver restarted({.dataFolder = copy.path()});
            restarted.frames();
            restarted.open("Solitaire");
            restarted.wait(0.3);
            restarted.click("Continue");
            restarted.wait(0.6);
            EXPECT_EQ(tableIn(restarted), before);
        }
        driver.engine();
    }
}

// A kill cuts the journal's last line short; a whole line that cannot be read is damage. Either way the game
// comes back as far as the journal can be read, and a damaged journal is kept whole under another name
// rather than cut back or written over.
TEST_F(SolitairePlayTest, ADamagedJournalIsKeptAsideAndItsReadablePartPlaysOn) {
    driver.frames();
    prefs().setInt("FirstPlay", 1);
    driver.open("Solitaire");
    driver.wait(0.3);
    for (int tap = 0; tap < 3; ++tap) {
        driver.tap(at("Stock"));
        driver.wait(4);
    }
    const std::filesystem::path played = dataFolder().path();
    const std::string journal = readFile(played / "solitaire_game.journal").value_or("");
    // The first line, then one for each write; the last two are the ones damaged below.
    const auto lastLine = journal.rfind('\n', journal.size() - 2) + 1;
    ASSERT_GE(std::ranges::count(journal, '\n'), 3);
    const std::string readable = journal.substr(0, lastLine);
    std::string badLine = journal.substr(lastLine);
    badLine.replace(badLine.size() / 2, 3, "#?!");

    struct Case {
        const char* name;
        std::string journal;
        bool damaged;
    };
    const std::vector<Case> cases = {
        {"the last line cut short by a kill", readable + journal.substr(lastLine, 200), false},
        {"a whole line damaged", readable + badLine, true},
        {"a whole line damaged before one that reads", readable + badLine + journal.substr(lastLine), true},
        {"a first line that is no number", "x" + journal, true},
    };
    std::optional<std::pair<std::vector<std::vector<int>>, int>> asWritten;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TemporaryFolder copy;
        copyAsAKillLeavesIt(played, copy.path());
        ASSERT_TRUE(writeFileAtomically(copy.path() / "solitaire_game.journal", each.journal));
        Driver restarted({.dataFolder = copy.path()});
        restarted.frames();
        restarted.open("Solitaire");
        restarted.wait(0.3);
        if (each.journal.starts_with("x")) {
            EXPECT_FALSE(restarted.find("Continue"));
        } else {
            restarted.click("Continue");
            restarted.wait(0.6);
            const auto table = tableIn(restarted);
            if (!asWritten) asWritten = table;
            EXPECT_EQ(table, *asWritten);
        }
        const auto aside = readFile(copy.path() / "solitaire_game.journal.damaged");
        EXPECT_EQ(aside.has_value(), each.damaged);
        if (each.damaged) {
            EXPECT_TRUE(aside == each.journal) << "the copy is not the journal as it was";
        }
        restarted.engine();
    }
    driver.engine();
}

TEST_F(SolitairePlayTest, AGameNeverSavedWholeGoesWithTheStoredValuesWhenTheyAreCleared) {
    driver.frames();
    prefs().setInt("FirstPlay", 1);
    driver.open("Solitaire");
    driver.wait(0.3);
    for (int tap = 0; tap < 5; ++tap) {
        driver.tap(at("Stock"));
        driver.wait(0.25);
    }
    driver.wait(4);
    const std::filesystem::path played = dataFolder().path();
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        // The folder as a kill would leave it, and a restart in which the player first clears every score.
        const TemporaryFolder copy;
        copyAsAKillLeavesIt(played, copy.path());
        Driver restarted({.dataFolder = copy.path()});
        restarted.frames();
        if (cleared) prefs().removeAll();
        restarted.open("Solitaire");
        restarted.wait(0.3);
        EXPECT_EQ(restarted.find("Continue").has_value(), !cleared);
        restarted.engine();
    }
    driver.engine();
}

}  // namespace
}  // namespace qh::solitaire
