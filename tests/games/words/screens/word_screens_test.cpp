/*
 * Exercises the shared pieces behind the word games' screens: JSON text written and read back, the
 * rounding of a progress label, a screen switcher in mid-slide and a pool of scene objects. The
 * JSON and label tests call plain functions, while the fixture's tests need the engine running, so
 * they open a scene and build their own nodes under a new root.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "games/words/screens/json_text.h"
#include "games/words/screens/object_pool.h"
#include "games/words/screens/popup.h"
#include "games/words/screens/ui_screen.h"

namespace qh::wordgame {
namespace {

TEST(JsonText, WritesCompactlyAndEscapesWhatWouldBreakTheText) {
    JsonValue value = JsonValue::object();
    value["a"] = 1;
    value["b"] = JsonValue::array({true, "x"});
    EXPECT_EQ(ConvertToJsonString(value), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(ConvertToJsonString(value, {.capitalBooleans = true}), R"({"a":1,"b":[True,"x"]})");
    // A whole number loses its fraction, so 3.0 is written as 3, and 0.1 keeps its shortest form
    // rather than a long binary expansion.
    EXPECT_EQ(ConvertToJsonString(JsonValue::array({12.5, 3.0, 0.1})), "[12.5,3,0.1]");
    EXPECT_EQ(ConvertToJsonString(JsonValue("say \"hi\" \\ bye")), R"("say \"hi\" \\ bye")");
    // With addQuoteEscapes the enclosing quotes are escaped as well as any inside.
    EXPECT_EQ(ConvertToJsonString(JsonValue("q"), {.addQuoteEscapes = true}), R"(\"q\")");
}

TEST(JsonText, ReadsStrictJsonAndTheScrambleFilesOwnForms) {
    // The zero character is joined on separately because a std::string built from a literal would
    // end at it.
    const std::string scramble = std::string(R"({"f":[True,False],"t":[")") + '\0' + R"(","A"],"s":"True"})";
    const auto read = readJson(scramble);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["f"], JsonValue::array({true, false}));
    EXPECT_EQ((*read)["t"][0].get<std::string>(), std::string(1, '\0'));
    // Bare True becomes a boolean, but the same letters inside quotes must stay a string.
    EXPECT_EQ((*read)["s"], "True");
    const auto written = ConvertToJsonString(JsonValue("a\"b"));
    EXPECT_EQ(readJson(written), JsonValue("a\"b"));
    EXPECT_FALSE(readJson("{\"a\":"));
    EXPECT_FALSE(readJson("not json"));
}

TEST(ProgressRing, RoundsItsShareAsTheLabelSays) {
    // The ends are kept for exact values: 0.4 percent already shows 1%, and 99.9 percent still
    // shows 99%.
    for (const auto& [fraction, label] :
         {std::pair{0.0f, "0%"}, {0.004f, "1%"}, {0.999f, "99%"}, {1.0f, "100%"}})
        EXPECT_EQ(ProgressRing::percentLabel(fraction), label) << fraction;
}

class ScreenKitTest : public testing::Test {
protected:
    void SetUp() override { driver.engine(); }
    Driver driver;
};

struct Recorder : UIScreen {
    int shown = 0;
    void OnShowing(const std::any&) override { ++shown; }
};

TEST_F(ScreenKitTest, AShowDuringASlideIsIgnoredAndTheCrosswordsCopyIgnoresTheCurrentScreen) {
    driver.open("CS_StartMenu");
    Node& root = scenes().active().add("Root");
    ScreenSwitcher switcher({.ignoresCurrentScreen = true});
    for (const char* id : {"main", "other"}) {
        auto& screen = root.addChild(id).add<Recorder>();
        screen.id = id;
        switcher.uiScreens.emplace_back(screen);
    }
    driver.frames();
    switcher.start(Tween::TweenStyle::EaseOut);
    EXPECT_FALSE(switcher.isAnimating);
    EXPECT_EQ(switcher.currentUIScreen->id, "main");
    bool done = false;
    switcher.Show("other", false, true, false, Tween::TweenStyle::EaseOut, [&] { done = true; }, {});
    EXPECT_TRUE(switcher.isAnimating);
    // This call arrives while the slide to "other" is running, so it is dropped and not queued.
    switcher.Show("main", false, true, false, Tween::TweenStyle::EaseOut, {}, {});
    EXPECT_EQ(switcher.currentUIScreen->id, "other");
    driver.wait(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(switcher.isAnimating);
    // The count is taken first because the slide has already raised it; only the difference tells.
    // The cast holds since each listed screen is a Recorder.
    const int before = static_cast<Recorder&>(*switcher.currentUIScreen).shown;
    switcher.Show("other", false, false, false, Tween::TweenStyle::EaseOut, {}, {});
    EXPECT_EQ(static_cast<Recorder&>(*switcher.currentUIScreen).shown, before);
}

TEST_F(ScreenKitTest, PoolsReuseObjectsInTheOrderTheyCameBack) {
    driver.open("CS_StartMenu");
    Node& root = scenes().active().add("Root");
    int made = 0;
    // The counter names the items and also shows that two requests create exactly two objects, so
    // none is made ahead.
    ObjectPool pool([&](Node& parent) -> Node& { return parent.addChild("Item" + std::to_string(made++)); },
                    0, root);
    Node& a = pool.GetObject(root);
    Node& b = pool.GetObject(root);
    EXPECT_EQ(made, 2);
    pool.ReturnObjectToPool(b);
    pool.ReturnObjectToPool(a);
    // b came back before a, so it goes out first: the pool is a queue, not a stack.
    EXPECT_EQ(&pool.GetObject(root), &b);
    Node& stranger = root.addChild("Stranger");
    pool.ReturnObjectToPool(stranger);
    EXPECT_THAT(driver.takeEffects().log.back().text, testing::HasSubstr("not part of any pool"));
}

}  // namespace
}  // namespace qh::wordgame
