/*
 * Follows notifications across two runs of the app that share a data folder: they are scheduled,
 * handed to a fake desktop for timers, shown when due, and found again after a restart if still
 * waiting.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"

namespace qh {
namespace {

/// Records what the desktop would be asked to do.
struct FakeDesktop final : NotificationService {
    std::vector<std::string> shown;
    std::vector<std::string> timers;
    int cancels = 0;

    void show(const Notification& notification) override { shown.push_back(notification.title); }
    bool setTimer(const PendingNotification& pending, DateTime) override {
        timers.push_back(pending.notification.title);
        return true;
    }
    void cancelTimers() override { ++cancels; }
};

TEST(Notifications, AreShownOnceWhenDueAndKeptForTheSystemTimerMeanwhile) {
    const TemporaryFolder data;
    // Outlives the first driver and serves both runs, so its records add up over the whole test.
    FakeDesktop desktop;
    {
        Driver driver({.dataFolder = data.path(), .now = DateTime(2030, 3, 1, 9)});
        driver.engine().notifications.setService(&desktop);
        notifications().schedule({.id = 1, .title = "Soon", .delaySeconds = 2}, appClock().now());
        notifications().schedule({.id = 2, .title = "Later", .delaySeconds = 3600}, appClock().now());
        EXPECT_THAT(desktop.timers, testing::ElementsAre("Soon", "Later"));
        // The waits add up to 1, 2.5 and 3.5 seconds against a delay of 2: not yet due, shown, and
        // not shown again.
        driver.wait(1);
        EXPECT_TRUE(desktop.shown.empty());
        driver.wait(1.5);
        EXPECT_THAT(desktop.shown, testing::ElementsAre("Soon"));
        driver.wait(1);
        EXPECT_EQ(desktop.shown.size(), 1u);
        driver.engine().notifications.setService(nullptr);
    }
    Driver again({.dataFolder = data.path(), .now = DateTime(2030, 3, 1, 9, 30)});
    // Half an hour has passed on the clock, and the later one is due after a full hour, so it
    // alone is left. The ASSERT also guards the call to front().
    ASSERT_EQ(notifications().pending().size(), 1u);
    EXPECT_EQ(notifications().pending().front().notification.title, "Later");
    again.engine().notifications.setService(&desktop);
    notifications().cancelAll();
    EXPECT_EQ(desktop.cancels, 1);
    EXPECT_TRUE(notifications().pending().empty());
    again.engine().notifications.setService(nullptr);
}

}  // namespace
}  // namespace qh
