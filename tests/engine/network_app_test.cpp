#include <httplib.h>

#include <gmock/gmock.h>

#include <thread>

#include "driver/driver.h"
#include "platform/base/strings.h"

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

// A page may hold anything: a paragraph of one word of a megabyte is cut to a length that can be read.
TEST(InAppBrowser, CutsAParagraphOfOneHugeWord) {
    httplib::Server server;
    const std::string word(1 << 20, 'w');
    server.Get("/long", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html><head><title>Long</title></head><body><p>" + word + "</p></body></html>",
                             "text/html");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Driver driver;
    driver.frames();
    links().openInApp("http://127.0.0.1:" + std::to_string(port) + "/long");
    driver.frames(3);
    server.stop();
    EXPECT_EQ(driver.item("BrowserPanel/TopBar/Title").text, "Long");
    driver.frames(3);
    // Cut, and drawn at the top of its place, where it shows, at the size its place was measured for.
    const ScreenItem shown = driver.item("BrowserPanel/Page/Lines/Content/Text");
    const std::u32string text = decodeUtf8(shown.text.value_or(""));
    EXPECT_EQ(text.size(), 3000u);
    EXPECT_EQ(text.back(), U'\u2026');
    EXPECT_GT(shown.rect.size().y, 960);
}

}  // namespace
}  // namespace qh
