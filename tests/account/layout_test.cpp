/*
 * Drives one device through nine account screens and checks at four window sizes that no item on
 * screen overflows. A table pairs each screen's name with the calls that bring it up, and a loop
 * opens the home scene, runs those calls and then resizes the window with the screen showing. The
 * stored state is shared by the whole table, so its order matters.
 */
#include "account/account_keys.h"
#include "account_fixture.h"

namespace qh::account {
namespace {

/// Every screen of the account fits in each window, with nothing cut off. QH_SHOTS names a folder for
/// pictures of them.
TEST(AccountLayout, FitsPortraitAndLandscapeWindows) {
    const Vec2 sizes[] = {{540, 960}, {360, 800}, {960, 540}, {1200, 1920}};
    const char* folder = std::getenv("QH_SHOTS");
    Device device;
    // Fourteen wide letters and seven-digit scores make the texts long, so that a tight cell shows
    // up as an overflow.
    device.keepDaily("WWWWWWWWWWWWWW", "20300314093000-1", 1234567, 7654321);
    device.store().setString(key::kFriendGroups[0], "wwwwwwwwwwwwww");
    device.store().setInt(key::kGroupWeights[0], 1);
    device.store().setInt(key::kGroupUnlocked[0], 1);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);

    // Stored changes outlast their row: "opted_out" leaves kOptedOut at 1 for the rows after it,
    // and "nickname" relies on the kSignupDone of 0 that "welcome" stored.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"results", [&] { device.scores->BTNDailyResults(); }},
        {"board",
         [&] {
             device.scores->BTNDailyResults();
             device.scores->TopDailyScores();
         }},
        {"friends",
         [&] {
             device.scores->BTNDailyResults();
             device.scores->FriendTopDailyScores();
         }},
        {"editor",
         [&] {
             device.scores->BTNDailyResults();
             device.scores->FriendTopDailyScores();
             device.scores->OpenFriendGroupBTN();
         }},
        {"opted_out",
         [&] {
             device.store().setInt(key::kOptedOut, 1);
             device.open(scene_name::kHome);
             device.scores->BTNWeekQCurrentResults();
         }},
        {"welcome",
         [&] {
             device.store().setInt(key::kSignupDone, 0);
             device.open(scene_name::kHome);
         }},
        {"nickname", [&] { device.signup->BTNCloseWelcome(); }},
        {"rules",
         [&] {
             device.signup->views.FirstSignupNameWindow->setActive(false);
             device.signup->views.RuleScreen->setActive(true);
         }},
        {"setup", [&] { device.signup->RuleCloseBTN(); }},
    };
    for (const auto& [name, show] : screens) {
        device.open(scene_name::kHome);
        // Every screen is brought up at 540x960, so the other sizes test a resize of an open
        // screen.
        device.driver.resize(sizes[0]);
        show();
        for (const Vec2 size : sizes) {
            device.driver.resize(size);
            device.driver.wait(0.5);
            for (const auto& item : device.driver.screen()) {
                EXPECT_FALSE(item.overflows) << name << " " << size.x << "x" << size.y << " " << item.path;
            }
            if (folder) device.driver.shot(fmt::format("{}/{}_{}x{}.png", folder, name, size.x, size.y));
        }
    }
}

}  // namespace
}  // namespace qh::account
