/*
 * Pins down the exact results of small helpers whose output leaves the app or outlasts it: ids,
 * mail links, web addresses, form fields, the tablet decision, the menu's snapping and saved
 * notifications. Each test stands alone. All but the last hand fixed input to a function and
 * compare what comes back, so a changed digit, field or separator shows at once. The last works on
 * files in a temporary folder, where one scheduler is closed before a second reads what it left.
 */
#include <gmock/gmock.h>

#include "core/bonus_carousel.h"
#include "core/device_detector.h"
#include "core/feedback_sender.h"
#include "core/player_id.h"
#include "core/web_pages.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/device/notifications.h"
#include "platform/storage/data_folder.h"

namespace qh {
namespace {

using testing::MatchesRegex;

// The digits hold no month: 2026-03-07 15:04:09 gives 2026, minute 04, day 07, hour 03, minute 04,
// second 09. Midnight's hour is written as 12, as the second case shows.
TEST(PlayerId, IsYearMinuteDayTwelveHourMinuteSecondAndANumberBelow9999) {
    struct Case {
        DateTime utc;
        const char* digits;
    };
    const Case cases[] = {
        {{2026, 3, 7, 15, 4, 9}, "20260407030409"},
        {{2026, 12, 29, 0, 59, 1}, "20265929125901"},
        {{2027, 1, 1, 12, 0, 0}, "20270001120000"},
    };
    Random random(7);
    for (const Case& each : cases) {
        const std::string id = makeLocalPlayerId(each.utc, random);
        EXPECT_THAT(id, MatchesRegex(std::string(each.digits) + "-(0|[1-9][0-9]{0,3})")) << id;
    }
    // The pattern above would let 9999 through, so many draws check the tighter limit. The 14
    // digits and the dash fill 15 characters, so the number begins at index 15.
    for (int i = 0; i < 3000; ++i) {
        const std::string id = makeLocalPlayerId({2026, 1, 1}, random);
        EXPECT_LE(std::stoi(id.substr(15)), 9998);
    }
}

// Values put into the body are escaped while the template's own colons stay plain: the site's
// colon becomes %3A, but the one after "Group 1" is kept. An empty group still has its label and
// its line.
TEST(EmailFriendLink, EncodesTheSiteAndTheGroupsSoThatNoNameBreaksTheBody) {
    const std::string link = emailFriendLink("http://127.0.0.1:8080/", {"Tern42", "A&B 50%", ""});
    EXPECT_THAT(link,
                testing::StartsWith("mailto:?subject=Quillharbor&body=I%20found%20this%20great%20trivia"));
    EXPECT_THAT(link, testing::HasSubstr("Check%20it%20out%20at%20http%3A%2F%2F127.0.0.1%3A8080%2F%0A%0AIf"));
    EXPECT_THAT(link,
                testing::HasSubstr("Group%201:%20Tern42%0AGroup%202:%20A%26B%2050%25%0AGroup%203:%20%0A"));
    EXPECT_THAT(link, testing::EndsWith("%0A%0AHave%20a%20great%20day!"));
    // The one plain ampersand parts the subject from the body. The one in "A&B" has to be %26, or
    // a mail program would end the body there.
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    // With no site, the sentence that would name it drops out whole.
    EXPECT_THAT(emailFriendLink("", {"Tern42", "", ""}),
                testing::HasSubstr("app%20called%20Quillharbor.%0A%0AIf%20you"));
}

TEST(WebPages, AreTheServersOwn) {
    // The address comes without a closing slash and gains one before the page paths are joined to
    // it.
    const WebPages pages = WebPages::of("https://quiz.example");
    EXPECT_EQ(pages.site, "https://quiz.example/");
    EXPECT_EQ(pages.help, "https://quiz.example/help/");
    EXPECT_EQ(pages.privacy, "https://quiz.example/privacy/");
    EXPECT_EQ(pages.news, "https://quiz.example/getthenews/");
}

// An empty id is still sent as the sixth field, not left out, so the list keeps its length and
// order.
TEST(FeedbackForm, SendsSixFieldsInOrderWithTheIdEmptyWhenNoneIsStored) {
    const FormFields fields = FeedbackSender::form("Ada", "", "0123", "");
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    EXPECT_THAT(names, testing::ElementsAre("entry.1479644366", "entry.1840115437", "entry.1891078045",
                                            "entry.1841696128", "entry.1805238735", "entry.285369444"));
    EXPECT_EQ(fields[3].second, "Android");
    EXPECT_EQ(fields[4].second, "Quillharbor");
    EXPECT_EQ(fields[5].second, "");
}

TEST(TabletDetection, NeedsAHandHeldScreenOf800PixelsAnd6Point5Inches) {
    struct Case {
        Vec2 pixels;
        float dotsPerInch;
        OperatingSystem system;
        bool tablet;
    };
    // The longer side has to reach 800: 600x799 fails although it measures about 20 inches at 50
    // dots per inch, and 500x800 passes. Inches are taken along the diagonal, so 1080x1920 is
    // about 2203 pixels, and 2203 / 420 gives 5.25. Turning the screen changes nothing, and a
    // density of 0 does not rule a tablet out.
    const Case cases[] = {
        {{1080, 1920}, 420, OperatingSystem::Android, false},  // 5.25 inches
        {{1200, 1920}, 240, OperatingSystem::Android, true},   // 9.43 inches
        {{1920, 1200}, 240, OperatingSystem::IPhone, true},
        {{600, 799}, 50, OperatingSystem::Android, false},
        {{1200, 1920}, 240, OperatingSystem::Linux, false},
        {{500, 800}, 0, OperatingSystem::Android, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(QHDeviceDetector::IsTablet(each.pixels, each.dotsPerInch, each.system), each.tablet)
            << each.pixels.x << "x" << each.pixels.y << " at " << each.dotsPerInch;
    }
}

TEST(CarouselSnap, PicksTheRightHandButtonOfATieAndGlidesWithoutOvershooting) {
    // Buttons 1 and 2 tie at 100 and the later index wins, so an equal distance must replace the
    // one found before it.
    EXPECT_EQ(SortRectSnapMainMenu::nearest({300, 100, 100, 300}), 2);
    EXPECT_EQ(SortRectSnapMainMenu::nearest({5, 100}), 0);
    EXPECT_FLOAT_EQ(SortRectSnapMainMenu::glide(0, -200, 0.1f), -100);
    // Only 50 remain to the target here, so a step of 0.2, or even of 1.5, has to end exactly on
    // it.
    EXPECT_FLOAT_EQ(SortRectSnapMainMenu::glide(-150, -200, 0.2f), -200);
    EXPECT_FLOAT_EQ(SortRectSnapMainMenu::glide(-150, -200, 1.5f), -200);
}

TEST(Notifications, OutlastTheAppAndADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    const DataFolder data(folder.path());
    const DateTime now{2026, 12, 29, 10, 0, 0};
    {
        // The inner block destroys the first scheduler, so what the second one finds can only have
        // come from the folder.
        Notifications scheduler(data);
        scheduler.schedule({.title = "Early"}, now);
        scheduler.cancelAll();
        scheduler.schedule({.title = "Quillharbor", .delaySeconds = 72 * 3600, .largeIcon = "app_icon"}, now);
    }
    const Notifications reopened(data);
    ASSERT_EQ(reopened.pending().size(), 1u);
    EXPECT_EQ(reopened.pending()[0].notification.title, "Quillharbor");
    // 72 hours after 10:00 on 29 December is 10:00 on 1 January, so the due time has to carry into
    // the next month and year.
    EXPECT_EQ(reopened.pending()[0].due, (DateTime{2027, 1, 1, 10, 0, 0}));

    ASSERT_TRUE(data.write("notifications.json", "{not json"));
    EXPECT_TRUE(Notifications(data).pending().empty());
    EXPECT_TRUE(data.exists("notifications.json.damaged"));
}

}  // namespace
}  // namespace qh
