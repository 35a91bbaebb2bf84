/*
 * Tests the engine through a driver that runs frames, moves time on and acts as the player:
 * delayed tasks, animation during a pause, input, text commands, clock limits and text layout. The
 * fixture gives each test its own driver, and a test that needs a scene of its own builds it with
 * show. Checks placed between two waits look at the state midway, so their order matters. The test
 * of stored values needs no driver and works on a file in a temporary folder.
 */
#include <gmock/gmock.h>

#include "app/options.h"
#include "core/menu_animation.h"
#include "core/sound_manager_ms.h"
#include "driver/commands.h"
#include "kit/fields.h"
#include "kit/page.h"

namespace qh {
namespace {

// An empty component, there only to own delayed tasks on a node.
struct Worker : Component {};

class EngineTest : public testing::Test {
protected:
    void show(SceneManager::Builder builder) {
        // Defined with a capital and opened without one, so this relies on scene names being
        // matched without regard to case.
        driver.engine().scenes.define("Fixture", std::move(builder));
        driver.open("fixture");
    }

    Driver driver;
};

TEST_F(EngineTest, ATaskMayDestroyItsOwnNodeAndDeactivationCancelsOthers) {
    driver.frames();
    Node& doomed = scenes().active().add("Doomed");
    Node& hidden = scenes().active().add("Hidden");
    const Handle<Node> handle = doomed;
    bool ran = false;
    // The task belongs to a component of the very node it destroys, so its owner is gone before
    // the call returns.
    doomed.add<Worker>().after(0.5f, [&] { doomed.destroyNow(); });
    hidden.add<Worker>().after(0.5f, [&] { ran = true; });
    // Switching the node off drops its task for good. Switching it on again does not bring the
    // task back, so nothing has run by 0.6 seconds.
    hidden.setActive(false);
    hidden.setActive(true);
    driver.wait(0.4);
    EXPECT_TRUE(handle);
    driver.wait(0.2);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ran);
}

TEST_F(EngineTest, AnInterruptedPopInStillEndsAtRestDuringAPauseThatEndsWithTheScene) {
    driver.frames();
    // Scaled time stands still at 0, yet the panel has to grow, so the animation must run on time
    // that the pause does not touch.
    appClock().timeScale = 0;
    Node& panel = scenes().active().add("Panel");
    auto& animation = panel.add<MenuAnimation>(MenuAnimation::Settings{});
    animation.RunAnimation();
    driver.wait(0.1);
    EXPECT_LT(panel.scale.x, 1);
    // This run starts while the panel is still small. It must not take that scale for the size at
    // rest, but end at 1.
    animation.RunAnimation();
    driver.wait(1.2);
    EXPECT_EQ(panel.scale, Vec2{1});
    // Opening another scene lifts the pause, which would otherwise carry over into it.
    show([](Scene&) {});
    EXPECT_EQ(appClock().timeScale, 1);
}

TEST_F(EngineTest, APageTakesTapsAndTypingUnlessAnAlertShows) {
    int checks = 0;
    show([&](Scene& scene) {
        const auto page = kit::gamePage(kit::themedCanvas(scene), {.title = "Sudoku"});
        addGameSound(page.bar.node);
        kit::statTile(page.stats, "Wins", "WINS", "3");
        kit::statTile(page.stats, "Lives", "LIVES", "🪶🪶");
        Node& card = kit::card(page.board, "Card");
        kit::sized(kit::textField(card, "Name", "Nickname", {.limit = 3}), 64);
        kit::sized(kit::toggle(card, "Ranked", "Take part", true), 56);
        kit::sized(kit::slider(card, "Clues", {}), 56).setValue(0.4f);
        kit::picture(card, "Logo", "Images/app_icon");
        kit::button(page.actions, "Retry", {"Retry", kit::icon::kRefresh});
        kit::button(page.actions, "Go", {"Check", {}, kit::Emphasis::Primary}).onClick(page.node, [&] {
            ++checks;
        });
    });
    driver.click("Name");
    driver.type("Adéle");
    // The limit of 3 counts characters, not bytes: "Adé" takes four bytes in UTF-8 and is still
    // kept whole.
    EXPECT_EQ(driver.item("Name/Text").text, "Adé");
    driver.resize({960, 540});
    // The click finds the button by its caption, while the item lookup further down uses its node
    // name, "Go".
    driver.click("Check");
    EXPECT_EQ(checks, 1);

    alerts().show(
        {"HELP", "How can I assist you?  Do you prefer the help pages or would you like to write?"});
    driver.wait(0.5);
    // The tap lands where the button lies beneath the alert, so the count has to stay at 1.
    driver.tap(driver.item("Go").rect.center());
    EXPECT_EQ(checks, 1);
    for (const auto& item : driver.screen()) EXPECT_FALSE(item.overflows) << item.path;
    driver.click("OK");
    EXPECT_EQ(alerts().showing(), nullptr);
}

TEST_F(EngineTest, TheDriverAnswersEveryLine) {
    EXPECT_EQ(runCommand(driver, R"(set {"a":1,"b":1.5,"c":"x"})"), R"({"ok":true})");
    // The exact match shows that each value keeps its type and that a new driver starts with
    // nothing stored.
    EXPECT_EQ(runCommand(driver, "prefs"), R"({"ok":true,"prefs":{"a":1,"b":1.5,"c":"x"}})");
    // Bad input has to come back as an answer and not as an exception: an empty line, a missing or
    // unreadable number, an unknown item or scene, broken JSON and a size of zero.
    for (const char* bad : {"", "tap 1", "wait x", "click Nothing", "open Nowhere", "set [", "resize 0 0"}) {
        EXPECT_THAT(runCommand(driver, bad), testing::StartsWith(R"({"ok":false)")) << bad;
    }
    EXPECT_EQ(runCommand(driver, "quit"), R"({"ok":true,"quit":true})");
}

/// The system's clock counts nanoseconds from 1970, which run out in 2262.
TEST_F(EngineTest, TheClockRefusesYearsThatItCannotHold) {
    // A signed 64-bit count reaches about 292 years either side of 1970, from September 1677 to 11
    // April 2262. Neither end falls on a new year, so only the whole years between are accepted.
    for (const char* bad : {"9999-12-31T23:59:50", "2262-04-12T00:00:00", "1677-01-01T00:00:00"}) {
        const char* argv[] = {"quillharbor-drive", "--now", bad};
        // The result holds either an exit code or the options, and std::get throws if the date was
        // accepted after all.
        EXPECT_EQ(std::get<int>(parseOptions(Program::Driver, 3, argv)), 2) << bad;
        EXPECT_THAT(runCommand(driver, std::string("clock ") + bad),
                    testing::HasSubstr("the clock holds the years 1678 to 2261"));
    }
    const char* argv[] = {"quillharbor-drive", "--now", "2261-12-31T23:59:50"};
    EXPECT_EQ(std::get<AppOptions>(parseOptions(Program::Driver, 3, argv)).now,
              DateTime(2261, 12, 31, 23, 59, 50));
    EXPECT_EQ(runCommand(driver, "clock 2261-12-31T23:59:50"), R"({"ok":true})");
    // The limit applies to what may be set, not to where time may run: 20 seconds on from 23:59:50
    // is ten seconds into 2262, and the clock still reads it.
    driver.wait(20);
    EXPECT_EQ(appClock().now().format("yyyy-MM-dd HH:mm"), "2262-01-01 00:00");
}

TEST(Preferences, KeepTheirTypesAndADamagedStoreIsSetAside) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "store.db";
    {
        // The block closes the store before the file is opened again, so the value read back comes
        // from the disk.
        Preferences store(file);
        store.setFloat("score", 3);
        store.commit();
    }
    EXPECT_EQ(Preferences(file).getFloat("score"), 3);
    // A float is not converted even when it is a whole number, so the fallback is returned.
    EXPECT_EQ(Preferences(file).getInt("score", -1), -1);

    const std::string rubbish(4096, 'x');
    ASSERT_TRUE(writeFileAtomically(file, rubbish));
    // Opening the file is what sets it aside, so this has to come before the damaged copy is read.
    EXPECT_TRUE(Preferences(file).all().empty());
    EXPECT_EQ(readFile(folder.path() / "store.db.damaged"), rubbish);
}

}  // namespace
}  // namespace qh

namespace qh {
namespace {

// A word of any length is broken and shrunk as ordinary text is, and what does not fit even at the
// smallest size is cut, so that nothing is drawn outside the box.
TEST_F(EngineTest, ALongUnbrokenWordKeepsToItsBox) {
    const Vec2 box{300, 200};
    const std::string word(20000, 'w');
    struct Case {
        const char* name;
        std::string text;
        bool wraps;
    };
    const Case cases[] = {
        {"one word", word, true},
        {"a word among others", "Which is " + word + " the answer?", true},
        {"on one line", word, false},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const TextStyle style{.size = 22, .wraps = item.wraps};
        const TextLayout layout = typesetter().layOut(item.text, style, box);
        ASSERT_FALSE(layout.runs.empty());
        EXPECT_TRUE(layout.overflows);
        // Shrinking stops at half of the 22 asked for; what is still too long is cut.
        EXPECT_FLOAT_EQ(layout.fontSize, 11);
        // A line may hold several runs, so lines are counted by their distinct top edges. In the
        // box, 200 / (11 * 1.25) is 14.5, which leaves room for 14.
        std::set<float> lines;
        for (const auto& run : layout.runs) {
            lines.insert(run.rect.min.y);
            EXPECT_GE(run.rect.min.x, -0.5f);
            EXPECT_LE(run.rect.max.x, box.x + 0.5f);
            EXPECT_GE(run.rect.min.y, -0.5f);
            EXPECT_LE(run.rect.max.y, box.y + 0.5f);
        }
        // As many lines as the box holds at 11 points with a line spacing of 1.25, and the last one says that
        // more was cut.
        EXPECT_EQ(lines.size(), item.wraps ? 14u : 1u);
        EXPECT_TRUE(layout.runs.back().glyphs.text.ends_with("\u2026")) << layout.runs.back().glyphs.text;
    }

    // Measured for its height, it is broken whole, each line within the width.
    const TextLayout whole = typesetter().layOut(word, {.size = 22, .smallestScale = 1}, {box.x, 0});
    // A smallest scale of 1 forbids shrinking, and the height of 0 sets no limit. The bounds come
    // to 666 and 1466 lines, as if a letter were on average 10 to 22 points wide.
    EXPECT_GT(whole.runs.size(), 20000u * 10 / 300);
    EXPECT_LT(whole.runs.size(), 20000u * 22 / 300);
    for (const auto& run : whole.runs) EXPECT_LE(run.rect.max.x, box.x + 0.5f);
}

// Ordinary text is laid out as it always was: words are kept whole and nothing is cut.
TEST_F(EngineTest, OrdinaryTextIsNeitherCutNorSplit) {
    const std::string text = "Which city hosted the summit of 2019?";
    const TextLayout layout = typesetter().layOut(text, {.size = 22}, {200, 200});
    EXPECT_FALSE(layout.overflows);
    EXPECT_FLOAT_EQ(layout.fontSize, 22);
    std::string shown;
    // Lines are joined by one space, so a word split between two lines would show as an extra
    // space in the comparison.
    for (const auto& run : layout.runs) shown += (shown.empty() ? "" : " ") + run.glyphs.text;
    EXPECT_EQ(shown, text);
    // Makes sure that the text did wrap, as on a single line the comparison would prove little.
    EXPECT_GT(layout.runs.size(), 1u);
}

}  // namespace
}  // namespace qh
