/*
 * Clicks through the home screen's settings as a player would, to check the feedback form and the
 * turning of a tablet's window. Each test builds a Driver on a temporary folder, stores the
 * sign-up preferences, runs two frames and only then clicks. Results are read from the global
 * alerts, device and prefs, from the items on screen and, for feedback, from the server's own
 * database.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "platform/device/alerts.h"
#include "platform/scene/node.h"
#include "server/server.h"
#include "server/sqlite.h"
#include "server/store.h"

namespace qh {
namespace {

// An empty server leaves the app with its built-in one, which stores under the data folder.
AppOptions home(const std::filesystem::path& folder, std::string server = {}) {
    return {.dataFolder = folder, .serverUrl = std::move(server), .firstScene = scene_name::kHome};
}

// Called once a Driver exists and before its first frames, so that the home screen already finds
// these values when it runs. The id turns up again in the stored feedback.
void signedUp() {
    prefs().setInt("VuzidoredoraConsent", 1);
    prefs().setInt("isSignupDone", 1);
    prefs().setString("QHUSERID", "20265929125901-17");
}

// Starts from the home screen with the settings closed. The last wait gives the send time to end,
// as callers look for its alert straight away.
void fillIn(Driver& driver) {
    driver.click("Settings");
    driver.click("Help and contact");
    driver.click("Contact");
    driver.wait(0.5);
    driver.click("Name");
    driver.type("Ada & Zoë");
    driver.click("Email");
    driver.type("ada@example.org");
    driver.click("Send");
    driver.wait(0.2);
}

TEST(FeedbackForm, ThanksThePlayerOnlyOnceTheServerHasTheMessageAndSaysWhereItIs) {
    // With a shared server the message leaves the device; the built-in one keeps it here.
    const TemporaryFolder shared;
    // Port 0 lets the system pick a free port, so the address has to come from url().
    const server::Server elsewhere({.dataFolder = shared.path(), .port = 0});
    struct Case {
        std::string server;
        std::filesystem::path store;
        const char* message;
    };
    const TemporaryFolder folder;
    for (const auto& [url, store, message] :
         {Case{elsewhere.url(), shared.path(), "Your message has been sent.  Thank you."},
          Case{"", folder.path() / "server", "Your message is saved on this device.  Thank you."}}) {
        SCOPED_TRACE(message);
        Driver driver(home(folder.path(), url));
        signedUp();
        driver.frames(2);
        fillIn(driver);
        ASSERT_NE(alerts().showing(), nullptr);
        EXPECT_EQ(alerts().showing()->message, message);
        driver.click("OK");
        EXPECT_FALSE(driver.find("feedbackPanel/Card"));
        // Opened while the driver still runs: the row must be there by the time the player is
        // thanked.
        server::sqlite::Connection database(store / server::Store::kFileName);
        EXPECT_TRUE(database.query("SELECT fields FROM feedback").next());
    }

    server::sqlite::Connection database(folder.path() / "server" / server::Store::kFileName);
    auto rows = database.query("SELECT fields FROM feedback");
    // The names sort as text, so entry.285369444 comes after entry.1891078045 although its number
    // is smaller.
    ASSERT_TRUE(rows.next());
    // The server keeps the fields by name.
    EXPECT_EQ(rows.text(0), R"({"entry.1479644366":"Ada & Zoë","entry.1805238735":"Quillharbor",)"
                            R"("entry.1840115437":"ada@example.org","entry.1841696128":"Android",)"
                            R"("entry.1891078045":"","entry.285369444":"20265929125901-17"})");
}

TEST(FeedbackForm, KeepsThePanelAndTheTextWhenTheMessageCannotBeSent) {
    const TemporaryFolder folder;
    Driver driver(home(folder.path(), "http://127.0.0.1:9"));
    signedUp();
    driver.frames(2);
    fillIn(driver);
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "FEEDBACK STATUS");
    EXPECT_EQ(alerts().showing()->message, "Your message could not be sent.  Please try again.");
    driver.click("OK");
    EXPECT_EQ(driver.item("feedbackPanel/Card/Name/Text").text, "Ada & Zoë");
    // A failed send must leave the button usable for another try.
    EXPECT_TRUE(driver.item("Send").pressable);

    driver.key(Key::Escape);
    EXPECT_FALSE(driver.hasQuit()) << "the back key closes the form first";
    EXPECT_FALSE(driver.find("feedbackPanel/Card"));
    // No click on Settings first: the back key closed just the form and left the menu open.
    driver.click("Help and contact");
    driver.click("Contact");
    EXPECT_EQ(driver.item("feedbackPanel/Card/Name/Text").text, "Ada & Zoë");
}

TEST(Orientation, ATabletTurnsTheWindowAndReopensTheHomeScreen) {
    const TemporaryFolder folder;
    AppOptions options = home(folder.path());
    options.device = DeviceKind::Tablet;
    Driver driver(options);
    signedUp();
    driver.frames(2);
    driver.click("Settings");
    driver.click("Orientation");
    ASSERT_EQ(alerts().showing()->title, "Select Orientation");
    driver.click("Landscape");
    // The waits add up from the click: at 0.4 s the window is still upright, at 0.6 s it has
    // turned with the old menu still showing, and by 1.1 s the home screen has reopened without
    // it.
    driver.wait(0.4);
    EXPECT_EQ(device().orientation(), Orientation::Portrait);
    driver.wait(0.2);
    EXPECT_EQ(device().orientation(), Orientation::Landscape);
    EXPECT_EQ(prefs().getInt("isQHLandscape"), 1);
    EXPECT_TRUE(driver.find("TallowSettingsMenu/Card")) << "not yet reopened";
    driver.wait(0.5);
    EXPECT_FALSE(driver.find("TallowSettingsMenu/Card"));
    // Checked after the reopening, so it covers the layout made for the wide window.
    for (const auto& item : driver.screen()) EXPECT_FALSE(item.overflows) << item.path;

    driver.click("Settings");
    driver.click("Orientation");
    driver.click("Portrait");
    // Long enough for both the turn and the reopening, 0.4 + 0.2 + 0.5 above.
    driver.wait(1.1);
    EXPECT_EQ(device().orientation(), Orientation::Portrait);
    EXPECT_EQ(prefs().getInt("isQHLandscape"), 0);
}

}  // namespace
}  // namespace qh
