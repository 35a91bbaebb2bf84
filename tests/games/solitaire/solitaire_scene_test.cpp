/*
 * Plays the solitaire scene through a Driver that taps, drags, presses keys and lets time pass,
 * then checks what is on screen and what is in the preferences. The fixture writes those
 * preferences before opening the scene, so a test chooses whether the scene starts with a fresh
 * deal or with a stored game under LastGameKey. That key is the link between the steps of a test:
 * leaving, going to the background or shutting down writes it, saved() parses it, and the next
 * open() meets it again. Waits stand between the steps because dealing, card moves and dialogs
 * take time.
 */
#include <gmock/gmock.h>

#include "../../support/killed_copy.h"
#include "driver/driver.h"
#include "games/solitaire/rules/saved_game.h"
#include "games/solitaire/rules/score.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace qh::solitaire {
namespace {

using rules::pile::kFirstAce;
using rules::pile::kFirstBottom;

/// Every card on its foundation but the four kings: two on the tableau, one in the waste, one in the stock.
std::string kingsLeft() {
    rules::Table table;
    table.RestoreInitialState();
    // Cards are numbered suit by suit from 0, so a card is suit * 13 + rank - 1: suit 1, rank 12
    // gives 24. The inner loop stops at rank 12, which leaves out the kings 12, 25, 38 and 51
    // placed below. Ranks are pushed in rising order, so each queen ends on top of its foundation.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 12; ++rank) table.PushCard(kFirstAce + suit, suit * 13 + rank - 1);
    }
    table.PushCard(kFirstBottom, 12);
    table.PushCard(kFirstBottom + 1, 25);
    table.PushCard(rules::pile::kWaste, 38);
    table.PushCard(rules::pile::kPack, 51);
    for (int index = 0; index < rules::kPileCount; ++index) table.UpdateCardsState(index, false);
    // The snapshot is taken after the cards' states are updated, and it is the single entry in
    // States, so the resumed game has no earlier table behind it. Score and Steps are the figures
    // the tests count on from: 400 and 90.
    return rules::toJson({.Score = 400,
                          .Steps = 90,
                          .Time = 100,
                          .States = {rules::snapshot(table)},
                          .CardsNums = table.CardNumberArray});
}

// Holds one running app per test. Helpers find things on screen by name, and stored values are
// read back through prefs().
class SolitaireTest : public testing::Test {
protected:
    // An empty savedGame leaves LastGameKey as it is and does not erase it, so a second open() in
    // the same test meets the game that was stored before. The three flags must be set before the
    // scene opens; without FirstPlay the tutorial would come up over the table.
    void open(const std::string& savedGame = {}) {
        driver.frames();
        prefs().setInt("FirstPlay", 1);
        prefs().setInt("VuzidoredoraConsent", 1);
        prefs().setInt("isSignupDone", 1);
        if (!savedGame.empty()) prefs().setString("LastGameKey", savedGame);
        driver.open("Solitaire");
        driver.wait(0.5);
    }

    void tapTwice(std::string_view name) {
        // The point is taken once, before the first tap, so that both taps land on the same spot
        // even if the first one makes the card move.
        const Vec2 at = driver.item(name).rect.center();
        driver.tap(at);
        driver.wait(0.1);
        driver.tap(at);
    }

    // The name is that of the counter's parent item, so "Moves" reads the text of "Moves/Text".
    // The item must carry a text, since the optional is dereferenced unchecked.
    std::string figure(std::string_view counter) { return *driver.item(std::string(counter) + "/Text").text; }

    // Parses the stored string afresh at every call, so it shows what has been written so far and
    // not what the running table holds. It is empty when the string does not parse as a game.
    std::optional<rules::UndoData> saved() { return rules::parseSavedGame(prefs().getString("LastGameKey")); }

    Driver driver;
};

TEST_F(SolitaireTest, AResumedGameIsWonByDragDoubleTapStockAndFinish) {
    open(kingsLeft());
    driver.click("Continue");
    driver.wait(0.6);
    EXPECT_EQ(figure("Moves"), "90");

    // Each of the first two kings to go home adds 10 points, one by a drag and one by a double
    // tap: 400, 410, 420.
    driver.drag(driver.item("Card_spade_13").rect.center(), driver.item("Foundation1").rect.center());
    driver.wait(0.2);
    EXPECT_EQ(figure("Score"), "410");
    tapTwice("Card_heart_13");
    driver.wait(0.5);
    EXPECT_EQ(figure("Score"), "420");
    // The diamond king is still in the stock, and this click draws it. The finishing moves can
    // then reach both kings that are left.
    driver.click("Card_diamond_13");
    driver.wait(0.2);
    driver.click("Auto");
    driver.wait(1.5);

    ASSERT_TRUE(driver.shows("YOUR SCORE: "));
    // Five moves follow the 90 that were stored: the drag, the double tap, the draw from the stock
    // and the two kings that Auto sends up.
    EXPECT_TRUE(driver.shows("YOUR MOVES: 95"));
    EXPECT_GT(prefs().getInt("WinBestScore"), 430);
    const auto record = rules::StatisticsRecord::parse(prefs().getString("STATISTICS_ONE_DECK_RULE"));
    EXPECT_EQ(record._wonGamesAmount, 1);
    EXPECT_EQ(record._bestGameMoves, 95);
    const auto sounds = driver.takeEffects().sounds;
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("win")));

    driver.click("New game");
    driver.wait(0.6);
    EXPECT_FALSE(driver.find("WinLayer/Card"));
    EXPECT_EQ(figure("Moves"), "0");
}

TEST_F(SolitaireTest, ADealCountsOneWinAndAWonGameIsNotOfferedAgain) {
    const auto wins = [] {
        return rules::StatisticsRecord::parse(prefs().getString("STATISTICS_ONE_DECK_RULE"))._wonGamesAmount;
    };
    // Won here and left before a new deal.
    open(kingsLeft());
    driver.click("Continue");
    driver.wait(0.6);
    driver.click("Card_diamond_13");
    driver.wait(0.2);
    // Each king is dropped on the queen of its suit, the top card of that foundation. The drawn
    // diamond king lies over the king already in the waste, so diamond has to come before club.
    for (const char* suit : {"spade", "heart", "diamond", "club"}) {
        const std::string king = fmt::format("Card_{}_13", suit);
        driver.drag(driver.item(king).rect.center(),
                    driver.item(fmt::format("Card_{}_12", suit)).rect.center());
        driver.wait(0.3);
    }
    ASSERT_TRUE(driver.shows("YOUR SCORE: "));
    EXPECT_EQ(wins(), 1);
    {
        // Killed right after the win.
        const TemporaryFolder copy;
        copyAsAKillLeavesIt(dataFolder().path(), copy.path());
        Driver restarted({.dataFolder = copy.path()});
        restarted.frames();
        restarted.open("Solitaire");
        restarted.wait(0.5);
        EXPECT_FALSE(restarted.shows("Welcome back")) << "killed after the win";
        // prefs(), saved() and wins() take no driver, so the first driver's engine is asked for
        // again before they are next used.
        driver.engine();
    }
    driver.open("CS_StartMenu");
    driver.frames(2);
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->Won);
    // Opened without an argument, so the stored game marked as won is what the scene finds. It has
    // to deal anew, at 0 moves, and must not count the same win a second time.
    open();
    EXPECT_FALSE(driver.shows("Welcome back")) << "a won game is over";
    EXPECT_EQ(figure("Moves"), "0");
    EXPECT_EQ(wins(), 1);

    // Stored with every card home by a game that kept no mark of the win.
    rules::Table table;
    table.RestoreInitialState();
    // Dividing by 13 gives the foundation: card 25 goes to the second one, as its thirteenth card.
    // Won is not among the fields set below, so the scene can tell that the game is over only from
    // where the cards lie.
    for (int card = 0; card < rules::CARD_NUMS; ++card) table.PushCard(kFirstAce + card / 13, card);
    driver.open("CS_StartMenu");
    open(rules::toJson({.States = {rules::snapshot(table)}, .CardsNums = table.CardNumberArray}));
    EXPECT_FALSE(driver.shows("Welcome back"));
    EXPECT_EQ(wins(), 1);
}

TEST_F(SolitaireTest, TheGameIsSavedOnLeavingWithItsRuleAndTheOfferToContinueKeepsIt) {
    open();
    driver.click("New");
    driver.click("Draw three");
    driver.click("New deal");
    driver.wait(0.6);
    for (int i = 0; i < 3; ++i) {
        driver.tap(driver.item("Stock").rect.center());
        driver.wait(0.1);
    }
    EXPECT_EQ(figure("Moves"), "3");
    driver.background();
    ASSERT_TRUE(saved()) << "going to the background saves the game";
    EXPECT_EQ(saved()->Steps, 3);
    // An undo is itself a move, so the counter goes up from 3 to 4 and not down to 2.
    driver.click("Undo");
    EXPECT_EQ(figure("Moves"), "4");
    driver.click("Home");
    driver.wait(0.1);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");

    const auto left = saved();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Rule, rules::DeckRule::THREE_RULE);
    // The deal and three draws make four states, and the undo takes the last one away. Steps still
    // says 4, because it counts moves and not states.
    EXPECT_EQ(left->States.size(), 3u);
    EXPECT_EQ(left->Steps, 4);
    // Kept as raw text, so the comparison below fails if anything at all is rewritten while the
    // offer is showing, even when the parsed game would be equal.
    const std::string document = prefs().getString("LastGameKey");

    driver.open("Solitaire");
    driver.wait(0.5);
    EXPECT_TRUE(driver.shows("Continue your last game where you left it?"));
    driver.background();
    driver.open("CS_StartMenu");
    EXPECT_EQ(prefs().getString("LastGameKey"), document);

    driver.open("Solitaire");
    driver.wait(0.5);
    driver.click("Continue");
    driver.wait(0.6);
    // The last state is the table as it stood on leaving. Two draws of three remain after the
    // undo, so the waste holds 6 cards here and has to hold 9 after one more draw.
    const auto before = saved()->States.back().DecksRecord[rules::pile::kWaste].Cards.size();
    driver.tap(driver.item("Stock").rect.center());
    driver.wait(0.1);
    driver.click("Home");
    EXPECT_EQ(saved()->States.back().DecksRecord[rules::pile::kWaste].Cards.size(), before + 3)
        << "draw three resumes as draw three";
}

TEST_F(SolitaireTest, TheNextDealTakesTheRuleWhoseToggleIsOn) {
    open();
    driver.click("New");
    driver.click("Draw three");
    // The toggle was moved to three, but no deal followed. The draw after Cancel must therefore
    // still turn one card, which is what the saved waste shows.
    driver.click("Cancel");
    driver.wait(0.6);
    driver.tap(driver.item("Stock").rect.center());
    EXPECT_EQ(figure("Moves"), "1");
    driver.click("Home");
    EXPECT_EQ(saved()->States.back().DecksRecord[rules::pile::kWaste].Cards.size(), 1u)
        << "closing the dialog leaves the game in play as it was";

    open();
    driver.click("New game");
    driver.wait(0.6);
    driver.click("New");
    // Both toggles are pressed, and the later one has to decide the rule of the new deal.
    driver.click("Draw three");
    driver.click("Draw one");
    driver.click("New deal");
    driver.wait(0.6);
    driver.tap(driver.item("Stock").rect.center());
    driver.click("Home");
    EXPECT_EQ(saved()->Rule, rules::DeckRule::ONE_RULE);
    EXPECT_EQ(saved()->States.back().DecksRecord[rules::pile::kWaste].Cards.size(), 1u);
}

TEST_F(SolitaireTest, TheExitQuestionQuitsTheAppAndTheGameIsKept) {
    open();
    driver.tap(driver.item("Stock").rect.center());
    driver.click("Settings");
    driver.wait(0.6);
    // Two buttons answer to "Quit": the one in the settings, which raises the question, and the
    // one in the question, which ends the app. Stay leads back to the table, so the second round
    // starts from Settings again.
    driver.click("Quit");
    driver.wait(0.6);
    driver.click("Stay");
    driver.wait(0.6);
    EXPECT_FALSE(driver.hasQuit());
    EXPECT_TRUE(driver.find("Stock")) << "the table is back";
    driver.click("Settings");
    driver.wait(0.6);
    driver.click("Quit");
    driver.wait(0.6);
    driver.click("Quit");
    driver.wait(0.6);
    EXPECT_TRUE(driver.hasQuit());
    // The save is read after the shutdown, so it is the state that outlasts the app. Its one step
    // is the single draw made at the start.
    driver.engine().shutDown();
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->Steps, 1);
}

TEST_F(SolitaireTest, TheBackKeyIsNotHandledAndTheButtonsAreTheWayOut) {
    open();
    driver.click("Settings");
    driver.wait(0.6);
    driver.click("Statistics");
    driver.wait(1);
    driver.key(Key::Escape);
    driver.wait(0.6);
    EXPECT_TRUE(driver.find("StatisticLayer/Card"));
    driver.click("StatisticClose");
    driver.wait(0.6);
    EXPECT_TRUE(driver.find("SettingLayer/Card"));
    driver.key(Key::Escape);
    driver.wait(0.6);
    EXPECT_TRUE(driver.find("SettingLayer/Card"));
    driver.click("Done");
    driver.wait(0.6);
    EXPECT_FALSE(driver.find("SettingLayer/Card"));
    driver.key(Key::Escape);
    driver.wait(0.6);
    EXPECT_EQ(scenes().activeName(), "Solitaire");
    for (const char* layer : {"SettingLayer/Card", "ExitLayer/Card", "NewGameLayer/Card"})
        EXPECT_FALSE(driver.find(layer)) << layer;
    driver.click("Home");
    driver.wait(0.1);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(SolitaireTest, TheAutoCompleteKeyPlaysOnlyOnTheTable) {
    open(kingsLeft());
    driver.click("Continue");
    driver.wait(0.6);
    driver.click("Settings");
    driver.wait(0.6);
    driver.key(keyFor('a'));
    driver.click("Done");
    // The wait is as long as the one after the second key press, so moves that were merely held
    // back until the dialog closed would show up here as well.
    driver.wait(1.5);
    EXPECT_EQ(figure("Moves"), "90") << "the key pressed under the settings did nothing";
    driver.key(keyFor('a'));
    driver.wait(1.5);
    EXPECT_EQ(figure("Moves"), "93") << "the three kings in view go up";
}

TEST_F(SolitaireTest, BacksAndBackgroundsAreChosenInPagedPickersAndKept) {
    open();
    driver.click("Settings");
    driver.wait(0.5);
    EXPECT_EQ(prefs().getString("CurrentShirt"), "back_stripes");
    driver.click("Backs/RightSlot/Next");
    driver.wait(1);
    driver.click("back_rings");
    driver.click("table_wine");
    driver.click("Done");
    driver.wait(0.6);
    EXPECT_EQ(prefs().getString("CurrentShirt"), "back_rings");
    EXPECT_EQ(prefs().getString("CurrentBackGround"), "table_wine");
    EXPECT_THAT(*driver.item("Stock").sprite, testing::HasSubstr("pack_deck"));
    // Face-up cards have no "back_" in their sprite and are passed over. Every face-down card must
    // show the new back, including those dealt before it was chosen.
    for (const auto& item : driver.screen()) {
        if (item.path.find("/Cards/Card_") != std::string::npos && item.sprite &&
            item.sprite->find("back_") != std::string::npos) {
            EXPECT_THAT(*item.sprite, testing::HasSubstr("back_rings")) << item.path;
        }
    }

    // A stored name that matches no back is replaced by the default, and the replacement is
    // written to the preferences too.
    prefs().setString("CurrentShirt", "no_such_back");
    driver.open("Solitaire");
    driver.wait(0.5);
    driver.click("New game");
    EXPECT_EQ(prefs().getString("CurrentShirt"), "back_stripes");
}

TEST_F(SolitaireTest, TheTutorialComesUpOnlyUntilItIsClosedOnce) {
    // open() cannot be used here, because it sets FirstPlay and so keeps the tutorial away. The
    // card is absent after 0.05 seconds and present 0.1 seconds later.
    driver.frames();
    prefs().setInt("VuzidoredoraConsent", 1);
    prefs().setInt("isSignupDone", 1);
    driver.open("Solitaire");
    driver.wait(0.05);
    EXPECT_FALSE(driver.find("Tutorial/Card")) << "the table is dealt first";
    driver.wait(0.1);
    ASSERT_TRUE(driver.shows("Got it"));
    driver.click("Got it");
    driver.wait(0.2);
    EXPECT_FALSE(driver.find("Tutorial/Card"));
    EXPECT_EQ(prefs().getInt("FirstPlay"), 1);

    driver.open("CS_StartMenu");
    driver.open("Solitaire");
    driver.wait(0.5);
    driver.click("New game");
    driver.wait(0.5);
    EXPECT_FALSE(driver.find("Tutorial/Card"));
    driver.click("Help");
    EXPECT_TRUE(driver.shows("Got it")) << "the help button opens it again";
    driver.key(Key::Escape);
    driver.wait(0.1);
    EXPECT_TRUE(driver.find("Tutorial/Card")) << "the back key leaves it open";
    EXPECT_EQ(scenes().activeName(), "Solitaire");
    driver.click("Got it");
    driver.wait(0.2);
    EXPECT_FALSE(driver.find("Tutorial/Card"));
}

TEST_F(SolitaireTest, NothingIsCutOffAtAnySize) {
    open();
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver.resize(size);
        driver.wait(0.2);
        for (const auto& item : driver.screen())
            EXPECT_FALSE(item.overflows) << item.path << " at " << size.x;
        EXPECT_LT(driver.item("Pile7").rect.max.y, driver.item("New").rect.min.y);
        // Wide enough that a label such as "Undo" keeps its size beside its icon.
        const float unit = std::min(size.x, size.y) / 540;
        for (const char* action : {"New", "Hint", "Undo", "Auto"})
            EXPECT_GE(driver.item(action).rect.size().x / unit, 100) << action << " at " << size.x;
        EXPECT_LT(driver.item("New").rect.min.x, driver.item("Hint").rect.min.x) << "at " << size.x;
        // Upright, Hint and Undo stand side by side; on a wide screen Undo is below Hint. New is
        // to the left of Hint in both layouts.
        if (size.x < size.y)
            EXPECT_LT(driver.item("Hint").rect.max.x, driver.item("Undo").rect.min.x) << "at " << size.x;
        else
            EXPECT_LT(driver.item("Hint").rect.max.y, driver.item("Undo").rect.min.y) << "at " << size.x;
    }
}

TEST_F(SolitaireTest, TheSettingsRowHasOneTextSizeAndEveryStatisticSaysWhatItCounts) {
    open();
    driver.click("Settings");
    driver.wait(0.6);
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
        driver.resize(size);
        driver.wait(0.2);
        // The labels are collected again after each resize, so no pointer is carried over from the
        // layout before.
        std::vector<const Text*> labels;
        for (const char* button : {"RulesButton", "StatisticsButton", "Quit", "Done"}) {
            const Node* text =
                scenes().active().find(std::string("SettingLayer/Card/Buttons/") + button + "/Text");
            ASSERT_TRUE(text) << button;
            labels.push_back(text->get<Text>());
            EXPECT_FALSE(driver.item(std::string("Buttons/") + button + "/Text").overflows)
                << button << " at " << size.x;
        }
        // A label that may not shrink or wrap is drawn at its style's size, so one style is one size.
        for (const Text* label : labels) {
            EXPECT_EQ(label->style.size, labels.front()->style.size) << label->text;
            EXPECT_EQ(label->style.smallestScale, 1) << label->text;
            EXPECT_FALSE(label->style.wraps) << label->text;
        }
    }
    driver.click("Statistics");
    driver.wait(1);
    // Times read as clocks; the one value kept in plain seconds says so.
    for (const int clock : {1, 3, 9})
        EXPECT_NE(driver.item(fmt::format("Value{}/Text", clock)).text->find(':'), std::string::npos)
            << clock;
    EXPECT_NE(driver.item("Value2/Caption").text->find("SECONDS"), std::string::npos);
}

}  // namespace
}  // namespace qh::solitaire
