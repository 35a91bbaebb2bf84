/*
 * Saves two notifications, damages the saved file in many ways and loads each version anew.
 * Whatever survives loading must then be either shown or still pending, with none lost or doubled.
 */
#include <gtest/gtest.h>

#include "mutation/mutation.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/notifications.h"
#include "platform/storage/data_folder.h"

namespace qh {
namespace {

struct CountingDesktop final : NotificationService {
    int shown = 0;
    void show(const Notification&) override { ++shown; }
    bool setTimer(const PendingNotification&, DateTime) override { return true; }
    void cancelTimers() override {}
};

TEST(NotificationsMutations, ADamagedFileLosesOnlyWhatIsUnreadable) {
    const TemporaryFolder data;
    const DataFolder folder(data.path());
    const DateTime now(2030, 3, 1, 9);
    {
        Notifications notifications(folder);
        notifications.schedule({.id = 7, .title = "Today's quiz", .message = "Ready", .delaySeconds = 60},
                               now);
        notifications.schedule({.id = 8, .title = "Later", .delaySeconds = 1e6, .largeIcon = "app_icon"},
                               now);
    }
    const auto good = folder.read("notifications.json").value();
    // Swallows the log messages during the loop; the empty listener at the end of the test lifts
    // this again.
    log::listen([](log::Level, const std::string&) {});
    auto texts = mutation::variants(good, 29, 150);
    // Fields of the wrong type.
    for (const auto& [from, to] : {std::pair{"\"id\": 7", "\"id\": \"7\""},
                                   {"\"title\": \"Later\"", "\"title\": 5"},
                                   {"\"delaySeconds\": 60.0", "\"delaySeconds\": null"},
                                   {"\"sound\": false", "\"sound\": 1"}}) {
        std::string text = good;
        // Ties the pairs above to the exact text that is saved, such as 60.0 for a delay of 60;
        // without a match, replace would throw.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        texts.push_back(text.replace(text.find(from), std::string_view(from).size(), to));
    }
    for (const auto& text : texts) {
        folder.write("notifications.json", text);
        // Declared before the notifications that hold its address, so it outlives them.
        CountingDesktop desktop;
        Notifications notifications(folder);
        notifications.setService(&desktop);
        EXPECT_LE(notifications.pending().size(), 2u) << text;
        const auto before = notifications.pending().size();
        // Lies beyond both original delays of 60 and 1e6 seconds. A damaged entry may have a later
        // time and stay pending, so the sum is checked: 2 loaded may end as 1 shown and 1 pending.
        notifications.deliverDue(now.plusSeconds(2e6));
        EXPECT_EQ(desktop.shown + notifications.pending().size(), before) << text;
    }
    log::listen({});
}

}  // namespace
}  // namespace qh
