/*
 * Drives the real app through a Driver and checks what the launch screen does in its first five
 * seconds, with a sign-in that succeeds and one that fails. The tests step time with frames and
 * wait, then read the global scenes and prefs and the effects taken from the driver. Both check
 * the scene just before and just after the five seconds.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"

namespace qh {
namespace {

float barFill() {
    return scenes().active().find("TimerIcon/Bar")->get<Image>()->fillAmount;
}

bool signedIn(const Driver::Effects& effects) {
    return std::ranges::any_of(
        effects.log, [](const auto& line) { return line.text.starts_with("User signed in successfully"); });
}

TEST(LaunchScreen, SignsInOnceDrainsItsBarAndOpensHomeAtFiveSeconds) {
    // Outlives both drivers, so the second launch finds the preferences that the first one stored.
    const TemporaryFolder folder;
    std::string localId;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first launch" : "signed in already");
        Driver driver({.dataFolder = folder.path()});
        driver.frames(1);
        EXPECT_EQ(scenes().activeName(), scene_name::kLaunch);
        EXPECT_FLOAT_EQ(barFill(), 0.8f);
        EXPECT_EQ(prefs().getInt("QHUSERIDCOMPLETED"), 1);
        // In the first run localId is still empty, so no id may be stored yet; in the second it
        // holds the first run's id.
        EXPECT_EQ(prefs().getString("QHUSERID"), localId) << "a sign-in never shows right after its request";
        driver.wait(4.5);
        EXPECT_NEAR(barFill(), 0.02f, 0.01f);
        EXPECT_EQ(scenes().activeName(), scene_name::kLaunch);
        // 4.5 + 0.5 reaches the five seconds.
        driver.wait(0.5);
        EXPECT_EQ(scenes().activeName(), scene_name::kHome);

        const auto effects = driver.takeEffects();
        EXPECT_THAT(effects.analytics, testing::IsSupersetOf({"Launch_Page", "Launch Home Page"}));
        EXPECT_EQ(signedIn(effects), run == 0);
        if (run == 0) localId = prefs().getString("QHUSERID");
        EXPECT_EQ(prefs().getString("QHUSERID"), localId) << "the home screen's own id stays";
    }
}

TEST(LaunchScreen, AFailedSignInIsLoggedAndHomeOpensAtFiveSecondsAnyway) {
    Driver driver({.serverUrl = "http://127.0.0.1:9"});
    driver.wait(4.9);
    EXPECT_EQ(scenes().activeName(), scene_name::kLaunch);
    driver.wait(0.2);
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
    const auto effects = driver.takeEffects();
    EXPECT_FALSE(signedIn(effects));
    EXPECT_TRUE(std::ranges::any_of(effects.log, [](const auto& line) {
        return line.level == log::Level::Error && line.text.starts_with("The anonymous sign-in failed");
    }));
    // Fourteen digits, a hyphen and at least one more digit, as in 20265929125901-17.
    EXPECT_THAT(prefs().getString("QHUSERID"), testing::MatchesRegex("[0-9]{14}-[0-9]+"))
        << "the home screen makes a local id";
}

}  // namespace
}  // namespace qh
