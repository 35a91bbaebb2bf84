/*
 * Runs the client's Network against a live server::Server and checks sign-in, score writes, board
 * reads, downloads and the key sent with requests. The Client fixture keeps server data and device
 * data in separate subfolders of one temporary folder, so a test can restart or replace the server
 * while the device keeps its account. Results are held back until deliver() runs their callbacks,
 * so the helpers start a request, settle the network and return what the callback left in a local.
 * Several tests also query the server's database directly to see what was stored.
 */
#include "platform/net/network.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/base/files.h"
#include "server/server.h"
#include "server/sqlite.h"
#include "server/store.h"
#include "tests/server/raw_connection.h"

namespace qh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr auto kScore = "userScoreDailySort";
/// Player ids of the form that the app makes before it has an account.
constexpr auto kLocalId = "20300301093000-1";
constexpr auto kOtherLocalId = "20300301093000-2";

// Waiting alone is not enough: finished results stay undelivered until deliver() runs their
// callbacks, so both calls are needed, in this order, before a test looks at an outcome.
void settle(Network& network) {
    network.waitUntilIdle();
    network.deliver();
}

DatabaseReference board(Network& network) {
    return network.database().reference("DQ-2030-03-01/all");
}

Snapshot readBoard(Network& network) {
    // The error starts out non-empty, so a callback that did not run cannot be mistaken for a
    // success, whose error is "".
    Snapshot result{.error = "not delivered"};
    board(network).readFirst(50, kScore, [&](const Snapshot& snapshot) { result = snapshot; });
    settle(network);
    return result;
}

// Writes -1 for one player and returns the error, "" on success. The callback refers to a local,
// so settle() has to run it before this function returns.
std::string writeScore(Network& network, const std::string& player = kLocalId) {
    std::string error = "not delivered";
    board(network).child(player).child(kScore).set(-1,
                                                   [&](const WriteResult& result) { error = result.error; });
    settle(network);
    return error;
}

HttpResponse get(Network& network, const std::string& url) {
    HttpResponse result{.error = "not delivered"};
    network.http().get(url, [&](const HttpResponse& response) { result = response; });
    settle(network);
    return result;
}

class Client : public testing::Test {
protected:
    // emplace destroys a running server before it makes the next one. The same name reopens the
    // same data, a new name starts with none. Port 0 lets the system choose the port, so take
    // options() after this call.
    void startServer(const std::string& name) {
        // The day of the boards that the tests write.
        const auto now = [] {
            return std::chrono::sys_days(std::chrono::year(2030) / 3 / 1) + std::chrono::hours(12);
        };
        server.emplace(server::Options{.dataFolder = folder.path() / name, .port = 0, .now = now});
    }

    // Clients made from these options share one device folder, and so its account files. The
    // serverId keeps accounts apart: one saved under "embedded" is not found by a client with an
    // empty id, even at the same URL.
    Network::Options options(const std::string& serverId = "") const {
        return {
            .serverUrl = server->url() + "/", .dataFolder = folder.path() / "device", .serverId = serverId};
    }

    // Gives the first column of the first row, or "" when there is no row. It reads the store of
    // the server named "server", so it shows nothing of those started as "wiped" or "private".
    std::string stored(const char* sql) const {
        server::sqlite::Connection database(folder.path() / "server" / server::Store::kFileName);
        auto rows = database.query(sql);
        return rows.next() ? std::string(rows.text(0)) : "";
    }

    // Takes whichever entry the folder lists first, so call it while exactly one account file is
    // there: an empty folder has nothing to dereference, and the order of several is unspecified.
    fs::path accountFile() const { return *fs::directory_iterator(folder.path() / "device/accounts"); }

    void SetUp() override { startServer("server"); }

    // Declared before the server so that it is destroyed after it; otherwise the folder would be
    // deleted under a running server.
    TemporaryFolder folder;
    std::optional<server::Server> server;
};

TEST_F(Client, WritesWaitForTheSignInAndAReadSeesThemAsWritten) {
    Network network(options());
    network.auth().signInAnonymously();
    // Queues 88 writes to one field, from 0 down to -87, before any has been answered. The read
    // below expects -87, so they have to take effect in order.
    for (int score = 0; score <= 87; ++score) board(network).child(kLocalId).child(kScore).set(-score);
    board(network).child(kLocalId).child("userName").set("Zoë");
    settle(network);
    // Not settled before the read, which must still see it.
    board(network).child(network.auth().currentUser().value().id).child(kScore).set(-43.6f);

    const auto snapshot = readBoard(network);
    ASSERT_EQ(snapshot.children.size(), 2u) << snapshot.error;
    // Scores sort in ascending order, so -87 comes before -43.6.
    EXPECT_EQ(snapshot.children[0].key, kLocalId);
    EXPECT_EQ(snapshot.children[0].fields.at(kScore), DatabaseValue(-87));
    EXPECT_EQ(snapshot.children[0].number(kScore), -87);
    EXPECT_EQ(snapshot.children[0].text("userName"), "Zoë");
    EXPECT_EQ(snapshot.children[1].fields.at(kScore), DatabaseValue(-43.6f));
    EXPECT_EQ(snapshot.children[1].text("userName"), "");
}

TEST_F(Client, OverlappingSignInsShareOneAccountThatShowsOnlyOnDelivery) {
    Network network(options());
    std::vector<std::string> ids;
    const auto note = [&](const SignInResult& result) { ids.push_back(result.user.id); };
    network.auth().signInAnonymously(note);
    network.auth().signInAnonymously(note);
    network.waitUntilIdle();
    // The work is done, but nothing shows before delivery: there is no user, no callback has run,
    // and busy() stays true for the results still held.
    EXPECT_FALSE(network.auth().currentUser());
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(network.busy());

    network.deliver();
    EXPECT_FALSE(network.busy());
    network.auth().signInAnonymously(note);
    settle(network);
    const auto id = network.auth().currentUser().value().id;
    EXPECT_THAT(ids, ElementsAre(id, id, id));
    // group_concat would join several ids with commas, so equality with one id also shows that the
    // three sign-ins made a single account.
    EXPECT_EQ(stored("SELECT group_concat(uid) FROM accounts"), id);
}

TEST_F(Client, KeepsItsAccountForEachServerInAnOwnerOnlyFile) {
    Network first(options("embedded"));
    // No sign-in is asked for here: the write obtains the account itself, as the currentUser()
    // value used below shows.
    ASSERT_EQ(writeScore(first), "");
    EXPECT_EQ(fs::status(accountFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(accountFile().parent_path()).permissions(), fs::perms::owner_all);

    // The same data folder again, so the restarted server still knows the account.
    startServer("server");
    Network again(options("embedded"));
    // Nothing has been sent yet, so this id can only come from the account file.
    EXPECT_EQ(again.auth().currentUser().value().id, first.auth().currentUser().value().id);
    EXPECT_EQ(writeScore(again), "");

    Network stranger(options());
    EXPECT_FALSE(stranger.auth().currentUser());
    // The entry for kLocalId belongs to the first account, so another account's write to it is
    // refused.
    EXPECT_THAT(writeScore(stranger), testing::HasSubstr("403"));
}

TEST_F(Client, SignsInAfreshWhenTheServerForgotItOrItsFileIsDamaged) {
    Network before(options("embedded"));
    ASSERT_EQ(writeScore(before), "");

    startServer("wiped");
    Network after(options("embedded"));
    EXPECT_EQ(writeScore(after), "");
    EXPECT_NE(after.auth().currentUser().value().id, before.auth().currentUser().value().id);

    ASSERT_TRUE(writeFileAtomically(accountFile(), "{\"uid\":"));
    Network damaged(options("embedded"));
    EXPECT_FALSE(damaged.auth().currentUser());
    // The entry for kLocalId on this server already belongs to the account that "after" made, so
    // the new account needs another player id.
    EXPECT_EQ(writeScore(damaged, kOtherLocalId), "");
}

TEST_F(Client, SetsAsideWhatCannotBeReadInPlaceOfItsAccountFileAndKeepsTheNextAccount) {
    Network first(options("embedded"));
    ASSERT_EQ(writeScore(first), "");
    // Looked up once, while it is the only entry; later a ".damaged" neighbour could be listed
    // first.
    const fs::path file = accountFile();
    const struct {
        const char* form;
        const char* localId;
    } forms[] = {{"folder", "20300301093000-3"}, {"device", "20300301093000-4"}};
    for (const auto& [form, localId] : forms) {
        fs::remove_all(file);
        // A folder with contents cannot be replaced by renaming a file over it, and reading
        // /dev/zero would never reach an end.
        if (std::string_view(form) == "folder") {
            fs::create_directories(file / "inside");
        } else {
            fs::create_symlink("/dev/zero", file);
        }
        std::string id;
        {
            Network replaced(options("embedded"));
            // Each round makes a new account, so each needs a player id that no earlier account
            // has written.
            EXPECT_EQ(writeScore(replaced, localId), "") << form;
            id = replaced.auth().currentUser().value().id;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".damaged"))) << form;
        // The account made in its place is kept, so the next start is the same player.
        Network again(options("embedded"));
        // value_or turns a missing account into a failed comparison instead of an exception.
        EXPECT_EQ(again.auth().currentUser().value_or(User{}).id, id) << form;
        fs::remove_all(file.string() + ".damaged");
    }
}

TEST_F(Client, WritesFormsAndEventsStillArriveWhenTheAppCloses) {
    std::vector<std::string> seen;
    {
        auto patient = options();
        // Leaving the scope destroys the Network with its work still queued. The long grace keeps
        // a slow machine from cutting that work short.
        patient.limits.exitGrace = std::chrono::minutes(1);
        Network network(patient);
        network.analytics().onLogged = [&](const std::string& event) { seen.push_back(event); };
        // Logged before collection is switched on: onLogged sees it, but the events table must
        // not.
        network.analytics().log("early");
        network.analytics().setCollectionEnabled(true);
        network.analytics().log("Launch_Page");
        // Blank, plus, equals, ampersand and a non-ASCII letter all have to survive form encoding,
        // as does an empty value.
        network.http().postForm(network.serverUrl() + "/feedback", {{"a b", "1+1=2 & é"}, {"c", ""}});
        for (int i = 0; i < 20; ++i) {
            network.database()
                .reference("DQ-2030-03-01/group" + std::to_string(i))
                .child(kLocalId)
                .child(kScore)
                .set(i);
        }
    }
    EXPECT_THAT(seen, ElementsAre("early", "Launch_Page"));
    EXPECT_EQ(stored("SELECT group_concat(name) FROM events"), "Launch_Page");
    EXPECT_EQ(stored("SELECT fields FROM feedback"), R"({"a b":"1+1=2 & é","c":""})");
    EXPECT_EQ(stored("SELECT count(*) FROM records"), "20");
}

TEST_F(Client, GetsPagesAndFilesUpToTheSizeLimit) {
    auto limited = options();
    limited.limits.maxDownloadBytes = 500;
    Network network(limited);
    const auto page = get(network, network.serverUrl() + "/XML/pingtest.html");
    EXPECT_EQ(page.error, "");
    EXPECT_THAT(page.contentType, testing::StartsWith("text/html"));

    ASSERT_TRUE(writeFileAtomically(folder.path() / "a set.xml", "<data-set/>"));
    // One byte over the limit of 500 set above.
    ASSERT_TRUE(writeFileAtomically(folder.path() / "large", std::string(501, 'x')));
    const std::string files = "file:///" + folder.path().string();
    EXPECT_EQ(get(network, files + "/a%20set.xml").body, "<data-set/>");

    // A device is refused as unreadable rather than read until the limit stops it.
    const std::pair<std::string, std::string> failures[] = {
        {network.serverUrl() + "/missing", "404"}, {network.serverUrl() + "/privacy/", "too large"},
        {files + "/missing", "Cannot read"},       {files + "/large", "too large"},
        {"file:///dev/zero", "Cannot read"},       {"ftp://127.0.0.1/file", "Unsupported"},
    };
    for (const auto& [url, error] : failures)
        EXPECT_THAT(get(network, url).error, testing::HasSubstr(error)) << url;
}

TEST_F(Client, APrivateServerAnswersOnlyTheAppThatStartedIt) {
    // Replaces the server that SetUp started, so options() must be called after this line to get
    // the new URL.
    server.emplace(server::Options{.dataFolder = folder.path() / "private", .port = 0, .ownerOnly = true});
    ASSERT_THAT(server->keyHeader(), testing::StartsWith("Quillharbor-Key: "));
    auto own = options();
    own.serverKeyHeader = server->keyHeader();
    Network app(own);
    EXPECT_EQ(writeScore(app), "");
    EXPECT_EQ(readBoard(app).children.size(), 1u);
    EXPECT_EQ(get(app, app.serverUrl() + "/XML/pingtest.html").error, "");

    auto stranger = options();
    // With its own device folder and a player id that nobody has written, the stranger cannot be
    // refused over an account or an entry's owner; the 403 comes from the key.
    stranger.dataFolder = folder.path() / "stranger";
    for (const std::string key : {"", "Quillharbor-Key: guess"}) {
        stranger.serverKeyHeader = key;
        Network other(stranger);
        EXPECT_THAT(writeScore(other, kOtherLocalId), testing::HasSubstr("403")) << key;
        EXPECT_THAT(readBoard(other).error, testing::HasSubstr("403"));
        EXPECT_THAT(get(other, other.serverUrl() + "/XML/2020-03-01.xml").error, testing::HasSubstr("403"));
        // The site's pages are public anyway: a browser opened on them has no key to send.
        for (const char* page : {"/", "/help/", "/privacy/", "/getthenews/", "/XML/pingtest.html"})
            EXPECT_EQ(get(other, other.serverUrl() + page).error, "") << page;
    }
    // The app's own writes stand alone on the board.
    EXPECT_EQ(readBoard(app).children.size(), 1u);
}

TEST_F(Client, IdleConnectionsOfAnotherProcessDoNotStarveTheApp) {
    server.emplace(server::Options{.dataFolder = folder.path() / "private", .port = 0, .ownerOnly = true});
    std::vector<server::RawConnection> idle;
    // Each connection sends one request, and the vector then holds it open until the test ends.
    for (int i = 0; i < 600; ++i) {
        idle.emplace_back(server->port());
        idle.back().send(server::RawConnection::get("/XML/pingtest.html"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto own = options();
    own.serverKeyHeader = server->keyHeader();
    // A short timeout turns a starved request into an error instead of a long wait.
    own.limits.timeout = std::chrono::seconds(2);
    Network app(own);
    EXPECT_EQ(writeScore(app), "");
    EXPECT_EQ(readBoard(app).children.size(), 1u);
}

TEST(ServerKey, GoesWithRequestsToTheServerAndNoOthers) {
    std::mutex mutex;
    std::vector<std::string> keys;
    httplib::Server fake;
    fake.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on the fake server's threads, so the list needs a lock.
        const std::scoped_lock lock(mutex);
        // A request without the header records "", which is how the list shows that no key was
        // sent.
        keys.push_back(request.get_header_value("Quillharbor-Key"));
        response.set_content("ok", "text/plain");
    });
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { fake.listen_after_bind(); });
    while (!fake.is_running()) std::this_thread::yield();

    const TemporaryFolder device;
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    {
        Network network(
            {.serverUrl = url + "/a", .dataFolder = device.path(), .serverKeyHeader = "Quillharbor-Key: k"});
        // The server's address is url + "/a". The first two lie at or below it; "/ab" merely
        // begins with the same letters and "/b" is elsewhere, so neither may get the key.
        for (const auto& address : {url + "/a", url + "/a/b?c", url + "/ab", url + "/b"})
            get(network, address);
    }
    // The jthread joins when it is destroyed, and without this stop listen_after_bind() would not
    // return, so the test would hang.
    fake.stop();
    EXPECT_THAT(keys, ElementsAre("k", "k", "", ""));
}

}  // namespace
}  // namespace qh
