#include <gmock/gmock.h>

#include "driver/driver.h"

namespace qh {
namespace {

TEST(AppNetwork, TheEmbeddedServerAnswersOnTheAppsCalendar) {
    Driver driver({.now = DateTime::parse("2030-03-14T09:30:00", kMomentFormat)});
    std::optional<SignInResult> signedIn;
    std::optional<HttpResponse> set;
    network().auth().signInAnonymously([&](const SignInResult& result) { signedIn = result; });
    network().http().get(network().serverUrl() + "/XML/2030-03-14.xml",
                         [&](const HttpResponse& response) { set = response; });
    driver.frames();
    ASSERT_TRUE(signedIn && set);
    EXPECT_TRUE(signedIn->ok()) << signedIn->error;
    EXPECT_EQ(network().auth().currentUser()->id, signedIn->user.id);
    EXPECT_TRUE(set->ok()) << set->error;
    EXPECT_THAT(set->body, testing::HasSubstr("<record"));

    std::optional<HttpResponse> future;
    network().http().get(network().serverUrl() + "/XML/2030-03-16.xml",
                         [&](const HttpResponse& response) { future = response; });
    driver.frames();
    ASSERT_TRUE(future);
    EXPECT_EQ(future->status, 404);
}

TEST(AppNetwork, APlayerKeepsItsAccountAcrossRunsOfTheEmbeddedServer) {
    const TemporaryFolder data;
    std::string first;
    for (int run = 0; run < 2; ++run) {
        Driver driver({.dataFolder = data.path()});
        std::string id;
        network().auth().signInAnonymously([&](const SignInResult& result) { id = result.user.id; });
        driver.frames();
        ASSERT_FALSE(id.empty());
        if (run == 0) first = id;
        EXPECT_EQ(id, first);
    }
}

TEST(InAppBrowser, ShowsAPageAndHandsWhatItCannotShowToTheSystem) {
    Driver driver;
    driver.frames();
    links().openInApp(network().serverUrl() + "/help/");
    driver.frames(2);
    EXPECT_EQ(driver.item("BrowserPanel/TopBar/Title").text, "Help");
    EXPECT_TRUE(driver.shows("How do I play against friends?"));
    for (const auto& item : driver.screen()) EXPECT_FALSE(item.overflows) << item.path;
    driver.click("Back");
    EXPECT_FALSE(driver.find("BrowserPanel/TopBar"));

    // The site's own links lead on within the browser.
    links().openInApp(network().serverUrl() + "/");
    driver.frames(2);
    driver.click("Privacy policy");
    driver.frames(2);
    EXPECT_EQ(driver.item("BrowserPanel/TopBar/Title").text, "Privacy policy");
    EXPECT_TRUE(driver.shows("What the server keeps"));
    driver.click("Back");

    const std::string missing = network().serverUrl() + "/nowhere/";
    driver.takeEffects();
    links().openInApp(missing);
    driver.frames(2);
    EXPECT_FALSE(driver.find("BrowserPanel/TopBar"));
    EXPECT_EQ(driver.takeEffects().links, (std::vector<std::string>{missing, missing}));
}

}  // namespace
}  // namespace qh
