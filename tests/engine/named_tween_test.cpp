/*
 * Runs tweens on nodes of a live scene and checks both the values they reach and the messages they
 * send. A listening component on a node collects those messages while the driver lets time pass.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/animation/named_tween.h"
#include "platform/scene/scene_manager.h"

namespace qh {
namespace {

/// Notes the messages that tweens send to its node.
struct Listener : Component {
    std::vector<std::string> heard;
    std::vector<Color> colours;

    void onCreate() override {
        // The lambda keeps only the pointer, which stays valid because it points to a string
        // literal.
        for (const char* message : {"OnShowCompleted", "OnHideCompleted"})
            listen(message, [this, message](const std::any&) { heard.emplace_back(message); });
        listen("OnUpdateTween",
               [this](const std::any& value) { colours.push_back(std::any_cast<Color>(value)); });
    }
};

TEST(NamedTween, EasesByNameReportsItsEndAndTheNewestTakesOver) {
    Driver driver;
    driver.frames();
    Node& panel = scenes().active().add("Panel");
    auto& listener = panel.add<Listener>();
    tweens(panel).moveTo({0, 100}, {.time = 1, .easeType = "easeOutExpo", .oncomplete = "OnShowCompleted"});
    driver.wait(0.25);
    // The curve is 1 - 2^(-10t), so t = 0.25 gives about 0.82, or y = 82 of 100; a linear ease
    // would be at 25.
    EXPECT_GT(panel.position.y, 80);  // an exponential ease is nearly there after a quarter
    tweens(panel).moveTo({0, 600}, {.time = 1, .easeType = "easeOutExpo", .oncomplete = "OnHideCompleted"});
    driver.wait(1.1);
    EXPECT_EQ(panel.position, Vec2(0, 600));
    // By now 1.35 seconds have passed, beyond the first tween's end, so its message would be here
    // had it not been replaced.
    EXPECT_THAT(listener.heard, testing::ElementsAre("OnHideCompleted"));

    tweens(panel).colorTo(kWhite, kBlack, {.time = 0.3f, .easeType = "linear", .onupdate = "OnUpdateTween"});
    driver.wait(0.4);
    ASSERT_GE(listener.colours.size(), 3u);
    EXPECT_EQ(listener.colours.back(), kBlack);
    EXPECT_GT(listener.colours[1].r, listener.colours[2].r);
}

TEST(NamedTween, AnUnknownEasingRunsLinearlyAndTellsOtherNodes) {
    Driver driver;
    driver.frames();
    Node& mask = scenes().active().add("Mask");
    Node& owner = scenes().active().add("Owner");
    auto& listener = owner.add<Listener>();
    // The tween moves the mask, but its message goes to the owner, where the listener sits.
    tweens(mask).fadeTo(0,
                        {.time = 1, .easeType = "wobbly", .oncomplete = "OnShowCompleted", .target = owner});
    driver.wait(0.5);
    EXPECT_NEAR(mask.opacity, 0.5f, 0.03f);
    driver.wait(0.6);
    EXPECT_EQ(mask.opacity, 0);
    EXPECT_THAT(listener.heard, testing::ElementsAre("OnShowCompleted"));
}

}  // namespace
}  // namespace qh
