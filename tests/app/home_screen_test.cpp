/*
 * Tests the home screen from stored preferences to what the player sees and can press. The fixture
 * starts a fresh app on a fixed calendar, writes the given keys before the first frame and then
 * lets the screen build itself from them. Much depends on dates: which quiz is open, when results
 * move to yesterday, what happens at midnight and when a rating is asked for. Tests of what
 * survives a restart build their own drivers over one shared folder, and those of menus and alerts
 * read the links and analytics events the driver has collected.
 */
#include <gmock/gmock.h>

#include "core/bonus_carousel.h"
#include "core/scene_names.h"
#include "core/sharing_and_contact.h"
#include "core/sound_manager_ms.h"
#include "driver/driver.h"
#include "kit/buttons.h"
#include "platform/device/notifications.h"
#include "platform/net/network.h"
#include "server/sqlite.h"
#include "server/store.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The weekly quiz changes on Fridays, and the next one after this day is 1 January 2027, stored as
// 20270101. The week therefore spans a change of month and year.
const DateTime kTuesday{2026, 12, 29, 10, 0, 0};

// Without a folder the app starts with no stored keys; tests that reopen the app pass the same
// folder again.
AppOptions homeAt(DateTime now, const std::filesystem::path& folder = {}) {
    return {.dataFolder = folder, .now = now, .firstScene = scene_name::kHome};
}

/// The home screen of a player who has accepted the consent and signed up, with these keys stored.
class HomeScreen : public testing::Test {
protected:
    void open(const Preferences::Values& keys = {}, DateTime now = kTuesday) {
        // Replaces the previous app, so a test may call open several times and begins anew each
        // time.
        driver.emplace(homeAt(now));
        // These two come before the given keys, so a test can override them, and all of them
        // before the first frames, in which the screen reads them.
        prefs().setInt("VuzidoredoraConsent", 1);
        prefs().setInt("isSignupDone", 1);
        for (const auto& [name, value] : keys) {
            // The visit picks the overload of set that matches the held type, so an int, a float
            // and a string each go through their own setter. The name is captured through an
            // initialiser because it is a structured binding.
            std::visit([&, &name = name](const auto& v) { set(name, v); }, value);
        }
        driver->frames(2);
    }

    static void set(const std::string& name, int value) { prefs().setInt(name, value); }
    static void set(const std::string& name, float value) { prefs().setFloat(name, value); }
    static void set(const std::string& name, const std::string& value) { prefs().setString(name, value); }

    bool pressable(std::string_view name) { return driver->item(name).pressable; }
    std::string text(std::string_view path) { return *driver->item(path).text; }

    std::optional<Driver> driver;
};

TEST_F(HomeScreen, SetsEachQuizButtonFromTheStoredPlayDates) {
    struct Case {
        const char* what;
        Preferences::Values keys;
        DateTime now;
        // Play today, its results, yesterday's, its results, this week, its results, last week.
        std::array<bool, 7> pressable;
        const char* dailyStatus;
        const char* weeklyStatus;
    };
    // Two comparisons drive the weekly column. With 20270101 stored, Thursday 20261231 lies before
    // it, so the quiz is locked and this week's results are open; on Friday the dates are equal,
    // so the quiz opens and its results become last week's. With 20270108 stored, the same Friday
    // is still locked. In the daily column, a last play on the 28th, seen from the 29th, closes
    // yesterday's quiz and opens its results.
    const Case cases[] = {
        {"first day", {}, kTuesday, {1, 0, 1, 0, 1, 0, 0}, "Available", "Available"},
        {"today played",
         {{"qhlastgameplay_time", "2026-12-29"}},
         kTuesday,
         {0, 1, 1, 0, 1, 0, 0},
         "Next: 2026-Dec-30",
         "Available"},
        {"day after a quiz",
         {{"qhlastgameplay_time", "2026-12-28"}},
         kTuesday,
         {1, 0, 0, 1, 1, 0, 0},
         "Available",
         "Available"},
        {"yesterday's played as yesterday's",
         {{"qhlastgameplay_time", "2026-12-20"}, {"qhyesterdaygameplay_time", "2026-12-28"}},
         kTuesday,
         {1, 0, 0, 1, 1, 0, 0},
         "Available",
         "Available"},
        {"weekly played, Thursday",
         {{"NextWeeklyQuiz_time", 20270101}, {"UnlockPreviousWeeklyQuiz", 1}},
         {2026, 12, 31, 9},
         {1, 0, 1, 0, 0, 1, 0},
         "Available",
         "New Quiz Every Friday"},
        {"Friday opens the next weekly",
         {{"NextWeeklyQuiz_time", 20270101}, {"UnlockPreviousWeeklyQuiz", 2}},
         {2027, 1, 1, 9},
         {1, 0, 1, 0, 1, 0, 1},
         "Available",
         "Available"},
        // The week just gone is last week's, however many were played before it.
        {"Friday after the first weekly",
         {{"NextWeeklyQuiz_time", 20270101}, {"UnlockPreviousWeeklyQuiz", 1}},
         {2027, 1, 1, 9},
         {1, 0, 1, 0, 1, 0, 1},
         "Available",
         "Available"},
        {"first weekly played on a Friday",
         {{"NextWeeklyQuiz_time", 20270108}, {"UnlockPreviousWeeklyQuiz", 1}},
         {2027, 1, 1, 9},
         {1, 0, 1, 0, 0, 1, 0},
         "Available",
         "New Quiz Every Friday"},
    };
    // Stands in the order of the pressable array; the two are matched by index.
    const char* buttons[] = {"QuillHarborBTN",          "DailyQuizResultsBTN", "YesterdayQuizBTN",
                             "YesterdayQuizResultsBTN", "QuillHarborWeekQBTN", "WeekQQuizResultsBTN",
                             "LastWeekQQuizResultsBTN"};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        open(each.keys, each.now);
        for (std::size_t i = 0; i < std::size(buttons); ++i)
            EXPECT_EQ(pressable(buttons[i]), each.pressable[i]) << buttons[i];
        EXPECT_EQ(text("DailyQuiz/Header/Status"), each.dailyStatus);
        EXPECT_EQ(text("WeeklyQuiz/Header/Status"), each.weeklyStatus);
        // A quiz that waits for its next day is greyed out, and its status names the day in red.
        for (const auto& [quiz, status, open] :
             {std::tuple{"QuillHarborBTN", "DailyQuiz", each.pressable[0]},
              std::tuple{"QuillHarborWeekQBTN", "WeeklyQuiz", each.pressable[4]}}) {
            // The status is a path and the button a name because the header belongs to the quiz's
            // panel and not to its button. Here "open" is the table's expectation, taken from the
            // entries for the two play buttons, and hides the fixture's method of that name.
            const Color label = *driver->item(std::string(quiz) + "/Text").color;
            const Color shown = *driver->item(std::string(status) + "/Header/Status").color;
            EXPECT_NEAR(label.a, open ? 1 : SharingandContact::kLockedLabel.a, 0.01) << quiz;
            // Checked in both directions: a locked quiz must have the date colour, and an open one
            // must not.
            EXPECT_EQ(shown == SharingandContact::kNextDate, !open) << status;
        }
        // The screen writes today and yesterday at each opening, here following the case's own
        // clock.
        EXPECT_EQ(prefs().getString("date_time"), each.now.format("yyyy-MM-dd"));
        EXPECT_EQ(prefs().getString("yesterday_time"), each.now.plusDays(-1).format("yyyy-MM-dd"));
    }
}

/// Nothing cut off, off the window or under another control.
void expectTidy(Driver& driver, Vec2 window) {
    // Works on one snapshot of the screen, so all rectangles belong to the same frame.
    const std::vector<ScreenItem> items = driver.screen();
    const Rect whole{{0, 0}, window};
    for (const ScreenItem& item : items) {
        EXPECT_FALSE(item.overflows) << item.path;
        if (!item.pressable) continue;
        // The row of games runs on past the edges.
        if (item.path.find("/Content/") == std::string::npos) {
            // An item lies inside the window exactly when cutting it to the window changes
            // nothing.
            EXPECT_EQ(item.rect.intersection(whole), item.rect) << item.path;
        }
        for (const ScreenItem& other : items) {
            // Both references point into the same vector, so comparing addresses is comparing
            // positions. Each pair is tested once and no item against itself.
            if (other.pressable && &other < &item) {
                EXPECT_FALSE(item.rect.overlaps(other.rect)) << item.path << " and " << other.path;
            }
        }
    }
}

/// Buttons of one row whose labels shrank to different sizes look unfinished.
void expectQuizLabelsAtFullSize() {
    auto& home = *scenes().active().findComponent<SharingandContact>();
    for (const Handle<Button>& button :
         {home.QuillHarborBTN, home.DailyQuizResultsBTN, home.YesterdayQuizBTN, home.YesterdayQuizResultsBTN,
          home.QuillHarborWeekQBTN, home.WeekQQuizResultsBTN, home.LastWeekQQuizResultsBTN}) {
        Text& label = kit::labelOf(*button);
        // The style is put back after the measurement, so the screen stays as the player would see
        // it for the checks that follow.
        const TextStyle style = label.style;
        // Forbidding any shrinking turns overflows() into a test of whether the text fits at full
        // size.
        label.style.smallestScale = 1;
        EXPECT_FALSE(label.overflows()) << label.text;
        label.style = style;
    }
}

TEST_F(HomeScreen, EveryPanelFitsEachWindowAndTheGamesStandInTheSpareHeight) {
    // With both quizzes played the statuses carry the longer texts, such as "Next: 2026-Dec-30",
    // so the layout is tried with short and long lines.
    const Preferences::Values played{{"qhlastgameplay_time", "2026-12-29"},
                                     {"NextWeeklyQuiz_time", 20270101}};
    for (const Vec2 window : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        for (const auto& keys : {Preferences::Values{}, played}) {
            open(keys);
            // Resized after opening, so the panels must adapt to a window that changes under them.
            // The wait gives the layout time to settle.
            driver->resize(window);
            driver->wait(0.5);
            expectTidy(*driver, window);
            expectQuizLabelsAtFullSize();
        }
        // Spare height exists in upright windows. The gap above the title of the games and the one
        // below their dots may differ by a twentieth of the height, which is 48 at 960.
        if (window.x < window.y) {
            const float aboveTitle =
                driver->item("BonusGamesPanels/Title").rect.min.y - driver->item("WeeklyQuiz").rect.max.y;
            const float belowDots =
                driver->item("Crossword").rect.min.y - driver->item("Dots/Dot").rect.max.y;
            EXPECT_NEAR(aboveTitle, belowDots, window.y / 20) << "the games are not left at the top";
        }
        // Runs in the app left by the last pass of the loop above, with both quizzes played. Back
        // returns to the home panel before the next menu is tried.
        for (const char* menu : {"Share", "Settings"}) {
            driver->click(menu);
            driver->wait(0.5);
            expectTidy(*driver, window);
            driver->click("Back");
        }
    }
}

TEST_F(HomeScreen, MovesYesterdaysResultOnlyWhenTheLastDailyQuizWasYesterdays) {
    // The last play is the 28th and today the 29th, so correct answers, total and score all move
    // to the yesterday keys, and the date with them.
    open({{"qhlastgameplay_time", "2026-12-28"},
          {"LastDailyCorrectResult", 7},
          {"LastDailyTotalQuestions", 10},
          {"QHDailyScore", 640.5f}});
    EXPECT_EQ(prefs().getInt("YesterdayLastDailyCorrectResult"), 7);
    EXPECT_EQ(prefs().getInt("YesterdayLastDailyTotalQuestions"), 10);
    EXPECT_EQ(prefs().getFloat("YesterdayDailyScore"), 640.5f);
    EXPECT_EQ(prefs().getString("qhyesterdaygameplay_time"), "2026-12-28");

    // Here the last daily quiz is nine days old. Its 7 correct answers must not pass for
    // yesterday's, even though yesterday's quiz was played separately on the 28th.
    open({{"qhlastgameplay_time", "2026-12-20"},
          {"qhyesterdaygameplay_time", "2026-12-28"},
          {"LastDailyCorrectResult", 7}});
    EXPECT_FALSE(prefs().has("YesterdayLastDailyCorrectResult"));
}

TEST_F(HomeScreen, PassingMidnightReloadsItOnceWithTheNewDaysStates) {
    // Two seconds before midnight on a day already played, so the daily button starts out locked.
    open({{"qhlastgameplay_time", "2026-12-29"}, {"LastDailyCorrectResult", 9}}, {2026, 12, 29, 23, 59, 58});
    EXPECT_FALSE(pressable("QuillHarborBTN"));
    // Reloading the scene builds new nodes, so a different Canvas address is the sign of a reload.
    const Node* before = scenes().active().find("Canvas");
    driver->wait(3);
    EXPECT_NE(scenes().active().find("Canvas"), before);
    EXPECT_EQ(prefs().getString("date_time"), "2026-12-30");
    EXPECT_TRUE(pressable("QuillHarborBTN"));
    // The quiz played on the 29th is now yesterday's, so that button locks while today's opens,
    // and its 9 correct answers have moved along.
    EXPECT_FALSE(pressable("YesterdayQuizBTN"));
    EXPECT_EQ(prefs().getInt("YesterdayLastDailyCorrectResult"), 9);
    const Node* after = scenes().active().find("Canvas");
    driver->wait(1);
    // The same node a second later means that the reload does not repeat itself after midnight.
    EXPECT_EQ(scenes().active().find("Canvas"), after);
}

TEST_F(HomeScreen, AnAlertOpenAtMidnightIsAnsweredBeforeTheReloadAndDoesWhatItSays) {
    // Four seconds are left for the clicks and half-second waits below, so the alert is already up
    // when the day changes.
    open({}, {2026, 12, 29, 23, 59, 56});
    driver->click("Settings");
    driver->wait(0.5);
    driver->click("FriendGroupsBTN");
    driver->wait(0.5);
    driver->click("FriendGroup2");
    driver->type("cards");
    driver->click("Invite");
    // Empties the effects before midnight, so the one link expected below must come from answering
    // the alert.
    driver->takeEffects();
    driver->wait(6);
    // Well past midnight the old date is still stored: the reload waits for the open alert, since
    // replacing the scene would lose the group name just typed.
    EXPECT_EQ(prefs().getString("date_time"), "2026-12-29");
    driver->click("OK");
    driver->frames(2);
    EXPECT_EQ(prefs().getString("FriendGroup2"), "cards");
    // Answering first finishes the invitation, with the group saved and the mail opened, and then
    // lets the day change through.
    EXPECT_THAT(driver->takeEffects().links, ElementsAre(testing::HasSubstr("Group%202:%20cards")));
    EXPECT_EQ(prefs().getString("date_time"), "2026-12-30");
}

TEST_F(HomeScreen, AFirstOpeningMakesALocalIdAndTheConsentAsksUntilAccepted) {
    const TemporaryFolder folder;
    for (int run = 0; run < 2; ++run) {
        // Lives for one pass of the loop, so the second pass starts a new app from what the first
        // one left in the folder.
        Driver home(homeAt(kTuesday, folder.path()));
        home.frames(2);
        // Fourteen digits, a dash and a number, the same form as the ids in the account tests.
        EXPECT_THAT(prefs().getString("QHUSERID"), testing::MatchesRegex("[0-9]{14}-[0-9]+"));
        ASSERT_NE(alerts().showing(), nullptr);
        EXPECT_EQ(alerts().showing()->title, "WE VALUE YOUR PRIVACY ");
        EXPECT_TRUE(scenes().active().find("Canvas")->find("FirstSignup")->active())
            << "until the sign-up is done";
        // Reading the policy opens its page but does not count as consent, so the second run has
        // to ask again.
        home.click(run == 0 ? "PRIVACY POLICY" : "ACCEPT");
        if (run == 0) {
            EXPECT_THAT(home.takeEffects().links, ElementsAre(network().serverUrl() + "/privacy/"));
            EXPECT_EQ(prefs().getInt("VuzidoredoraConsent"), 0);
        }
    }
    // A third start from the same folder finds the consent stored and shows no alert.
    Driver home(homeAt(kTuesday, folder.path()));
    home.frames(2);
    EXPECT_EQ(alerts().showing(), nullptr);
    EXPECT_EQ(prefs().getInt("VuzidoredoraConsent"), 1);
    EXPECT_EQ(prefs().getInt("QHistalking"), 1);
}

TEST_F(HomeScreen, AReopeningAtMidnightAsksForConsentOnlyOnce) {
    // This driver starts with nothing stored, so the consent alert is open when midnight passes
    // and holds back the reload until it is answered.
    Driver home(homeAt({2026, 12, 29, 23, 59, 58}));
    home.wait(3);
    home.click("ACCEPT");
    home.frames(2);
    // The screen opens again for the new day once the consent is answered, and asks no more.
    ASSERT_EQ(prefs().getString("date_time"), "2026-12-30");
    EXPECT_EQ(alerts().showing(), nullptr);
}

TEST_F(HomeScreen, ClearScoresKeepsExactlyThePlayerAndLeavesFilesAlone) {
    // Mixes keys that must survive, such as the id, the nickname and the ranking choice, with ones
    // that must go: a group, the sound setting and game scores.
    open({{"QHUSERID", "20265929125901-17"},
          {"QHLeaderBoardName", "Tern42"},
          {"IsUserSubmittingScores", 1},
          {"FriendGroup1", "Harbour"},
          {"ZedaziziroroRerar", 1},
          {"HangmanWinScore", 12},
          {"QHDailyScore", 900.0f},
          {"LastBonusGame", 7}});
    // A file outside the preferences, which clearing the scores must not touch.
    ASSERT_TRUE(dataFolder().write("save_data.json", "{}"));
    driver->click("Settings");
    driver->wait(0.5);
    EXPECT_TRUE(driver->find("TBMSoundOFFBTN").has_value());
    driver->click("Clear scores");
    ASSERT_EQ(alerts().showing()->title, "CLEAR SCORES");
    // Cancelling comes first, to show that the alert alone deletes nothing.
    driver->click("Cancel");
    EXPECT_EQ(prefs().getInt("HangmanWinScore"), 12);

    driver->click("Clear scores");
    driver->click("OK");
    driver->frames(2);
    // Comparing the complete list of names catches a key left behind as well as one lost. A new
    // key that should survive must be added here.
    std::vector<std::string> kept;
    for (const auto& [name, value] : prefs().all()) kept.push_back(name);
    // The reopened home screen writes the dates again and counts a request of the rate prompt.
    EXPECT_THAT(
        kept, UnorderedElementsAreArray({"QHUSERID", "QHLeaderBoardName", "IsUserSubmittingScores",
                                         "isSignupDone", "date_time", "yesterday_time", "RatePromptRequests",
                                         "RatePromptDays", "RatePromptLastDay"}));
    EXPECT_EQ(prefs().getString("QHUSERID"), "20265929125901-17");
    EXPECT_EQ(prefs().getString("QHLeaderBoardName"), "Tern42");
    EXPECT_EQ(prefs().getInt("IsUserSubmittingScores"), 1);
    EXPECT_EQ(prefs().getInt("isSignupDone"), 1);
    EXPECT_EQ(dataFolder().read("save_data.json"), "{}");
    ASSERT_NE(alerts().showing(), nullptr);
    // The stored consent is cleared too, so the reopened screen asks for it again, and it must be
    // accepted before the settings can be reached.
    EXPECT_EQ(alerts().showing()->title, "WE VALUE YOUR PRIVACY ");
    driver->click("ACCEPT");
    driver->click("Settings");
    driver->wait(0.5);
    // The sound started switched off; with its key gone it is back on.
    EXPECT_TRUE(driver->find("TBMSoundONBTN").has_value());
}

TEST_F(HomeScreen, EmailsAFriendWithTheGroupsEncoded) {
    // The & checks the encoding inside a name, and the third group is left unset to show its empty
    // line.
    open({{"FriendGroup1", "Tern42"}, {"FriendGroup2", "A&B"}});
    driver->click("Share");
    driver->click("E-mail a friend");
    EXPECT_EQ(alerts().showing()->title, "EMAIL A FRIEND");
    driver->click("OK");
    const auto effects = driver->takeEffects();
    ASSERT_EQ(effects.links.size(), 1u);
    EXPECT_THAT(effects.links[0],
                testing::HasSubstr("Group%201:%20Tern42%0AGroup%202:%20A%26B%0AGroup%203:%20%0A"));
    EXPECT_THAT(effects.analytics, testing::Contains("email_friend_button"));
    // The built-in server's address means nothing to the friend, so the mail gives none.
    EXPECT_THAT(effects.links[0], testing::HasSubstr("Quillharbor.%0A%0AIf"));
    EXPECT_THAT(effects.links[0], testing::Not(testing::HasSubstr("127.0.0.1")));

    // A shared server's address is given.
    driver.emplace(AppOptions{
        .serverUrl = "http://quiz.example.org:8080", .now = kTuesday, .firstScene = scene_name::kHome});
    // The new driver starts empty and does not go through open(), which has no way to pass a
    // server address, so the two keys are written again.
    prefs().setInt("VuzidoredoraConsent", 1);
    prefs().setInt("isSignupDone", 1);
    driver->frames(2);
    driver->click("Share");
    driver->click("E-mail a friend");
    driver->click("OK");
    EXPECT_THAT(driver->takeEffects().links,
                testing::ElementsAre(testing::HasSubstr("at%20http%3A%2F%2Fquiz.example.org%3A8080%2F%0A")));
}

TEST_F(HomeScreen, MenusSwapThePanelsAndOpenTheirPages) {
    open();
    driver->click("Settings");
    driver->wait(0.5);
    EXPECT_FALSE(driver->find("QuillHarborBTN"));
    EXPECT_FALSE(driver->find("Orientation")) << "only tablets offer it";
    // Opens a page inside the app, which is why the back key has something to close here.
    driver->click("Privacy policy");
    driver->wait(0.5);
    driver->key(Key::Escape);
    driver->wait(0.5);
    EXPECT_FALSE(driver->hasQuit()) << "the back key closes the page first";
    driver->click("Help and contact");
    EXPECT_EQ(alerts().showing()->title, "HELP");
    driver->click("FAQ");
    driver->wait(0.5);
    driver->key(Key::Escape);
    driver->wait(0.5);
    driver->click("Back");
    driver->wait(0.5);
    EXPECT_TRUE(pressable("QuillHarborBTN"));
    // Cancelled once and confirmed once: the news address appears a single time in the list below,
    // so cancelling opens nothing.
    driver->click("Latest news");
    driver->click("Cancel");
    driver->click("Latest news");
    driver->click("OK");
    const auto effects = driver->takeEffects();
    const std::string server = network().serverUrl();
    // The effects were not taken during the test, so this is the full list of links in the order
    // they were opened.
    EXPECT_THAT(effects.links, ElementsAre(server + "/privacy/", server + "/help/", server + "/getthenews/"));
    EXPECT_THAT(effects.analytics, testing::IsSupersetOf({"setting_menu_button", "private_policy_button",
                                                          "Help", "back_tohome_button"}));
}

TEST_F(HomeScreen, AsksForARatingOnASecondDayAfterFiveOpeningsThenEveryTwentiethUntilAnswered) {
    open();
    std::vector<int> asked;
    // The call to open() above was the first opening, so the count goes on at 2.
    for (int opening = 2; opening <= 60; ++opening) {
        // Ten openings on the first day, the rest on the next.
        if (opening == 11) appClock().setCalendar(kTuesday.plusDays(1));
        driver->open(scene_name::kHome);
        // Five openings are reached on the first day, but no prompt comes until the calendar has
        // moved on at opening 11. After "Later" it returns 20 openings on, at 31 and 51.
        if (!alerts().showing()) continue;
        asked.push_back(opening);
        driver->click(opening < 51 ? "Later" : "No, thanks");
    }
    EXPECT_THAT(asked, ElementsAre(11, 31, 51));

    driver->click("Share");
    // The entry in the share menu still works after the prompt has been declined.
    driver->click("Rate Quillharbor");
    driver->click("Rate now");
    EXPECT_THAT(driver->takeEffects().links, ElementsAre(network().serverUrl() + "/"));
}

TEST_F(HomeScreen, TheSoundSwitchMutesTheGamesOpenedAfterIt) {
    open();
    driver->click("Settings");
    driver->click("Sound is on");
    // A stored 1 means muted, so a missing key, read as 0, leaves the sound on.
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 1);
    EXPECT_TRUE(driver->find("TBMSoundOFFBTN"));
    // The game takes up the setting when it opens, so each change is checked in a newly opened
    // Hangman.
    driver->open(scene_name::kHangman);
    driver->frames(2);
    EXPECT_EQ(SoundManagerMS::Instance()->mySources->volume(), 0);
    EXPECT_TRUE(driver->find("MSSoundOnButtonGame")) << "the game shows its muted face";

    driver->open(scene_name::kHome);
    driver->click("Settings");
    driver->click("Sound is off");
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 0);
    driver->open(scene_name::kHangman);
    driver->frames(2);
    EXPECT_EQ(SoundManagerMS::Instance()->mySources->volume(), 1);
}

TEST_F(HomeScreen, CleaningMonthlyScoresStartsANewMonthOnlyOnce) {
    // The stored month is November while the clock stands in December, so the first call clears
    // the total and stores 202612.
    open({{"WhatMonth", "202611"}, {"QHMonthlyScore", 1200.0f}});
    auto& home = *scenes().active().findComponent<SharingandContact>();
    home.cleanMonthlyScores();
    EXPECT_EQ(prefs().getString("WhatMonth"), "202612");
    EXPECT_EQ(prefs().getFloat("QHMonthlyScore"), 0);
    // Scores of the new month must survive a second call, which finds the stored month equal to
    // the current one.
    prefs().setFloat("QHMonthlyScore", 300);
    home.cleanMonthlyScores();
    EXPECT_EQ(prefs().getFloat("QHMonthlyScore"), 300);
}

TEST_F(HomeScreen, TheBackKeyQuitsTheApp) {
    open();
    // With the sign-up panel closed and no page open there is nothing left for the back key to
    // close, so it ends the app.
    EXPECT_FALSE(scenes().active().find("Canvas")->find("FirstSignup")->active());
    driver->key(Key::Escape);
    EXPECT_TRUE(driver->hasQuit());
}

TEST_F(HomeScreen, EachOpeningLeavesOneReminderThreeDaysAhead) {
    const TemporaryFolder folder;
    // The second opening comes 40 seconds later in the same folder and has to replace the reminder
    // of the first, not add to it.
    for (const DateTime now : {kTuesday, kTuesday.plusSeconds(40)}) {
        Driver home(homeAt(now, folder.path()));
        home.frames(2);
    }
    // Reads the folder afresh after both apps are gone, so the reminder must have been written to
    // disk.
    const Notifications pending(DataFolder(folder.path()));
    ASSERT_EQ(pending.pending().size(), 1u);
    EXPECT_EQ(pending.pending()[0].notification.message, "Psst.  There are new quizzes available to play.");
    // Counted from the later opening: 29 December 10:00:40 plus three days is 1 January 2027 at
    // 10:00:40.
    EXPECT_EQ(pending.pending()[0].due, kTuesday.plusSeconds(40).plusDays(3));
}

}  // namespace
}  // namespace qh
