/*
 * Starts the app with its embedded server and checks sign-in, dated files, database records and
 * the in-app browser through the app's own network calls. Requests hand their results to
 * callbacks, which the tests let run by advancing the driver's frames before they look at what was
 * captured. Further tests put broken files in the data folder first, and expect the app to work
 * all the same and to keep what it found under another name.
 */
#include <httplib.h>

#include <gmock/gmock.h>

#include <thread>

#include "driver/driver.h"
#include "platform/base/strings.h"
#include "server/store.h"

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

    // The app's clock stands at 14 March, so the set for the 16th lies two days ahead and is
    // refused, while the one for the 14th was served.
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
        // Made anew in each pass, so the first app has closed before the second opens the same
        // folder; only the folder, declared outside the loop, carries the account over.
        Driver driver({.dataFolder = data.path()});
        std::string id;
        network().auth().signInAnonymously([&](const SignInResult& result) { id = result.user.id; });
        driver.frames();
        ASSERT_FALSE(id.empty());
        if (run == 0) first = id;
        // Holds trivially in the first run, which sets the value; the second run is the real
        // check.
        EXPECT_EQ(id, first);
    }
}

/// Starts the app, and posts and reads back one record through its embedded server.
void expectWorkingBoards(const std::filesystem::path& data) {
    Driver driver({.dataFolder = data});
    std::optional<WriteResult> written;
    std::vector<DatabaseRecord> board;
    const auto node = network().database().reference("YQ-2030/all");
    node.child("20301431093012-17").child("userName").set(std::string("Ann"), [&](const WriteResult& result) {
        written = result;
    });
    // Asked for before any frame has run, so the write and the read are both under way together,
    // and the one record found shows that the read saw the write.
    node.readFirst(1, "userName", [&](const Snapshot& result) { board = result.children; });
    driver.frames();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's loop
    // goes on to its own checks.
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->ok()) << written->error;
    EXPECT_EQ(board.size(), 1u);
}

TEST(AppNetwork, ADamagedStoreOfTheEmbeddedServerIsSetAsideAndStartedAfresh) {
    constexpr size_t kPage = 4096;
    const TemporaryFolder made;
    const auto sound = made.path() / "sound.db";
    // The store is a temporary, destroyed at the end of this statement, so the file is closed
    // before its bytes are read.
    server::Store(sound).createAccount();
    const std::string pages = readFile(sound).value();
    // The forms below cut after two pages and overwrite the third, so there must be at least three
    // whole ones.
    ASSERT_GE(pages.size(), 3 * kPage);
    std::string random(kPage, '\0');
    // Computed from the index, so the bytes look random but are the same in every run and a
    // failure can be repeated.
    for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);

    struct Form {
        const char* name;
        std::string file;
        std::string log;
        bool damaged;
    };
    // The last field tells whether the store file itself must be set aside. An empty file is not,
    // and neither is a sound store beside a worthless log.
    const Form forms[] = {
        {"truncated", pages.substr(0, 2 * kPage), "", true},
        {"header zeroed", std::string(100, '\0') + pages.substr(100), "", true},
        {"a page overwritten", std::string(pages).replace(2 * kPage, kPage, kPage, 'x'), "", true},
        {"random bytes", random, "", true},
        {"text", "Not a database\n", "", true},
        {"empty", "", "", false},
        {"a log of rubbish", pages, random + random, false},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const TemporaryFolder data;
        const auto file = data.path() / "server" / server::Store::kFileName;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(writeFileAtomically(file, form.file));
        if (!form.log.empty()) {
            ASSERT_TRUE(writeFileAtomically(file.string() + "-wal", form.log));
        }
        expectWorkingBoards(data.path());
        EXPECT_EQ(readFile(file.string() + ".damaged").has_value(), form.damaged);
        if (form.damaged) {
            // Compared inside EXPECT_TRUE, so a mismatch does not print pages of binary data. The
            // file set aside must hold the very bytes that were found.
            EXPECT_TRUE(readFile(file.string() + ".damaged") == form.file);
        }
    }
}

TEST(AppNetwork, WhatIsNoFileWhereAStoreOrItsJournalShouldBeIsSetAside) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const auto elsewhere = outside.path() / "elsewhere";
    ASSERT_TRUE(writeFileAtomically(elsewhere, "someone else's"));
    const struct {
        const char* store;
        const char* form;
    } cases[] = {
        {"server/quillharbor.db", "folder"},     {"preferences.db", "folder"},
        {"server/quillharbor.db", "device"},     {"preferences.db", "device"},
        {"server/quillharbor.db-wal", "folder"}, {"preferences.db-wal", "folder"},
        {"server/quillharbor.db-wal", "device"}, {"preferences.db-wal", "link"},
        {"server/quillharbor.db-shm", "link"},   {"preferences.db-shm", "folder"},
    };
    for (const auto& [store, form] : cases) {
        SCOPED_TRACE(fmt::format("{} as a {}", store, form));
        const TemporaryFolder data;
        const auto path = data.path() / store;
        fs::create_directories(path.parent_path());
        // The folder gets a child, so it is not empty and a plain removal of it would fail.
        if (std::string_view(form) == "folder") fs::create_directories(path / "inside");
        // Reading this device never reaches an end, so code that tried to read the whole file
        // would not return.
        if (std::string_view(form) == "device") fs::create_symlink("/dev/zero", path);
        if (std::string_view(form) == "link") fs::create_symlink(elsewhere, path);
        expectWorkingBoards(data.path());
        std::error_code ignored;
        // symlink_status looks at the entry itself and does not follow it, so this finds a link
        // that was moved as a link. The check after it shows that the link's target kept its
        // content.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".damaged", ignored)));
        EXPECT_EQ(readFile(elsewhere), "someone else's");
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
    // Empties the recorded effects, so the list compared below holds only what opening the missing
    // page causes.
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
    // The thread joins when it goes out of scope, and listening ends only with server.stop(). A
    // return from the test before that call would wait forever, so the checks up to there must not
    // be ASSERTs.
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
    // Counted in characters, not bytes: 2999 letters and the ellipsis make 3000, while in UTF-8
    // the ellipsis alone takes three bytes, for 3002.
    const std::u32string text = decodeUtf8(shown.text.value_or(""));
    EXPECT_EQ(text.size(), 3000u);
    EXPECT_EQ(text.back(), U'\u2026');
    EXPECT_GT(shown.rect.size().y, 960);
}

}  // namespace
}  // namespace qh
