#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base/files.h"
#include "server/server.h"
#include "server/sqlite.h"
#include "server/store.h"
#include "test_client.h"

namespace qh::server {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// The server's today, a Friday.
constexpr std::chrono::sys_days kToday = std::chrono::year(2030) / 3 / 1;
const std::string kBoard = "/db/DQ-2030-03-01/all";
const std::string kScore = "/userScoreDailySort";

class Services : public testing::Test {
protected:
    Services() { client.signIn(); }

    std::string board(int limit = 100) {
        return client.get(kBoard + "?orderBy=userScoreDailySort&limit=" + std::to_string(limit)).body;
    }

    std::vector<std::string> stored(const char* sql) {
        sqlite::Connection database(data.path() / Store::kFileName);
        std::vector<std::string> texts;
        for (auto rows = database.query(sql); rows.next();) texts.emplace_back(rows.text(0));
        return texts;
    }

    int post(const std::string& path, const std::string& body, const std::string& type) {
        return TestClient::answerOf(client.http.Post(path, body, type)).status;
    }

    TemporaryFolder data;
    Server server{
        {.dataFolder = data.path(), .port = 0, .now = [] { return kToday + std::chrono::hours(12); }}};
    TestClient client{server.port()};
};

TEST_F(Services, BoardListsScoredRecordsAscendingWithTiesByKeyAndValuesAsWritten) {
    // Each record is a player of its own; ordered by uid, so that ties show their order by key.
    std::vector<std::unique_ptr<TestClient>> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(std::make_unique<TestClient>(server.port()));
        players.back()->signIn();
    }
    std::ranges::sort(players, {}, [](const auto& player) { return player->uid; });
    TestClient *a = players[0].get(), *b = players[1].get(), *c = players[2].get(), *d = players[3].get(),
               *half = players[4].get();
    const std::tuple<TestClient&, std::string, std::string> writes[] = {
        {*d, kScore, "-100"},
        {*d, kScore, "-9"},
        {*c, kScore, "-87"},
        {*b, kScore, "-87.0"},
        {*a, kScore, "-43.5"},
        {*a, "/userName", R"("Zoë \"Z\\")"},
        {*half, "/userName", R"("No score")"},
    };
    for (const auto& [player, field, value] : writes)
        ASSERT_EQ(player.put(kBoard + "/" + player.uid + field, value).status, 204) << field << value;
    ASSERT_EQ(a->put("/db/DQ-2030-03-01/friends/" + a->uid + kScore, "-500").status, 204);
    ASSERT_EQ(a->put("/db/DQ-2030-03-02/all/" + a->uid + kScore, "-500").status, 204);

    EXPECT_EQ(board(), R"([{"key":")" + b->uid + R"(","value":{"userScoreDailySort":-87.0}},)" +
                           R"({"key":")" + c->uid + R"(","value":{"userScoreDailySort":-87}},)" +
                           R"({"key":")" + a->uid +
                           R"(","value":{"userName":"Zoë \"Z\\","userScoreDailySort":-43.5}},)" +
                           R"({"key":")" + d->uid + R"(","value":{"userScoreDailySort":-9}}])");
    EXPECT_EQ(json::parse(board(2)).size(), 2u);
    EXPECT_EQ(json::parse(client.get(kBoard + "?orderBy=userName&limit=1").body).at(0).at("key"), half->uid);
    EXPECT_EQ(client.get(kBoard + "?orderBy=userScoreMonthlySort&limit=5").body, "[]");
    EXPECT_EQ(client.get("/db/DQ-2030-03-01/?orderBy=userScoreDailySort&limit=5").body, "[]");
}

TEST_F(Services, TakesEveryKindOfPeriodAndOddButHarmlessNames) {
    const std::string me = "/" + client.uid + "/";
    for (const std::string& path : std::vector<std::string>{
             "MQ-203003/all" + me + "userScoreMonthlySort", "WQ-0/all" + me + "userScoreWeekQSort",
             "YQ-2030/all" + me + "userScoreWeekQYearSort", "DQ-/all" + me + "userScoreDailySort",
             "DQ-/';DROP%20TABLE%20records;--%2Fb" + me + "userScoreDailySort"}) {
        EXPECT_EQ(client.put("/db/" + path, "-0.0").status, 204) << path;
    }
    for (const char* name : {R"("éééééééééééééé")", R"("日本語テスト")", R"("مرحبا بالعالم")", R"("हिन्दी")",
                             R"("Ada Lovelace")", R"("🦊🏛️")"}) {
        EXPECT_EQ(client.put(kBoard + me + "userName", name).status, 204) << name;
    }
    EXPECT_THAT(stored("SELECT board FROM records WHERE period = 'DQ-' ORDER BY board"),
                ElementsAre("';DROP TABLE records;--/b", "all"));
}

TEST_F(Services, RefusesWhatIsNotALeaderboardWriteAndChangesNothing) {
    const std::string record = kBoard + "/" + client.uid;
    const std::tuple<std::string, std::string, int> cases[] = {
        {"/other", "1", 400},
        {"/db/XQ-2030/all/" + client.uid + kScore, "1", 400},
        {"/db/DQ-today/all/" + client.uid + kScore, "1", 400},
        {"/db/DQ-2030-03-01//" + client.uid + kScore, "1", 400},
        {"/db/DQ-2030-03-01/%FF/" + client.uid + kScore, "1", 400},
        {kBoard + "/a%0Ab" + kScore, "1", 400},
        {record, "{}", 400},
        {record + kScore + "/deeper", "1", 400},
        {record + "/userScoreMonthlySort", "1", 400},
        {record + kScore, R"("1")", 400},
        {record + kScore, "null", 400},
        {record + kScore, "1e999", 400},
        {record + kScore, "9223372036854775808", 400},
        {record + kScore, "", 400},
        {record + kScore, std::string(16 * 1024, '['), 400},
        {record + "/userName", "7", 400},
        {record + "/userName", R"("")", 400},
        {record + "/userName", R"("fifteen letters")", 400},
        // Names that show nothing or turn a board's row around.
        {record + "/userName", R"("\u200b")", 400},
        {record + "/userName", R"("Ada\u202e")", 400},
        {record + "/userName", R"("\u0085Ada")", 400},
        {record + "/userName", R"("A\u2066B")", 400},
        {record + "/userName", R"("Ada\u2028")", 400},
        {record + "/userName", R"("   ")", 400},
        {record + "/userName", R"("\u3164\u3164")", 400},
        {record + "/userName", R"("\u2800\u2800")", 400},
        {record + kScore, "1" + std::string(16 * 1024, ' '), 413},
        {record + kScore, "1" + std::string(1024 * 1024, ' '), 413},
    };
    for (const auto& [path, body, status] : cases) {
        TestClient sender(server.port());
        sender.token = client.token;
        const auto answer = sender.put(path, body);
        EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 20);
        EXPECT_THAT(answer.body, testing::MatchesRegex("[^\n]+\n"));
    }
    EXPECT_THAT(stored("SELECT player FROM records"), testing::IsEmpty());
    EXPECT_THAT(stored("SELECT player FROM players"), ElementsAre(client.uid));
}

TEST_F(Services, TakesOnlyThePlayerIdsThatTheAppMakes) {
    std::string upper = client.uid;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    for (const std::string& id : std::vector<std::string>{
             upper, "%20" + client.uid, client.uid + "%20", client.uid + "0", client.uid.substr(1), "local",
             "p-1", "20260304120000-", "20260304120000-01", "20260304120000-9999", "20260304120000-1a",
             "2026030412000a-1", "2026030412000-12", "20260304120000--1", "%2020260304120000-1"}) {
        EXPECT_EQ(client.put(kBoard + "/" + id + kScore, "-1").status, 400) << id;
    }
    EXPECT_THAT(stored("SELECT player FROM players"), ElementsAre(client.uid));
    EXPECT_EQ(client.put(kBoard + "/20260304120000-0" + kScore, "-1").status, 204);
}

TEST_F(Services, APlayerIdIsItsAccountsUidOrTheOneLocalIdThatTheAccountClaimsFirst) {
    TestClient rival(server.port());
    for (const std::string& token : {std::string(), std::string("guess"), client.uid}) {
        rival.token = token;
        EXPECT_EQ(rival.put(kBoard + "/20260304120000-1234" + kScore, "-1").status, 401);
    }
    rival.signIn();
    EXPECT_EQ(rival.put(kBoard + "/" + client.uid + kScore, "-1").status, 403);
    EXPECT_EQ(client.put(kBoard + "/20260304120000-1234" + kScore, "-2").status, 204);
    EXPECT_EQ(client.put("/db/YQ-2030/family/20260304120000-1234/userName", R"("Ada")").status, 204);
    EXPECT_EQ(client.put(kBoard + "/" + client.uid + kScore, "-3").status, 204);
    EXPECT_EQ(rival.put(kBoard + "/20260304120000-1234" + kScore, "-4").status, 403);
    EXPECT_EQ(rival.put("/db/YQ-2030/family/20260304120000-1234/userName", R"("Rival")").status, 403);
    // One local id each: a second, or a stranger's uid, is someone else's.
    EXPECT_EQ(client.put(kBoard + "/20260304120001-1" + kScore, "-5").status, 403);
    for (int i = 0; i < 150; ++i) {
        const auto stranger = fmt::format("{:028x}", i + 1);
        ASSERT_EQ(client.put("/db/DQ-2030-03-01/family/" + stranger + kScore, "-1000").status, 403) << i;
    }
    EXPECT_EQ(rival.put(kBoard + "/20260304120001-1" + kScore, "-6").status, 204);
    EXPECT_EQ(rival.put(kBoard + "/" + rival.uid + kScore, "-7").status, 204);

    const auto keys = json::parse(board());
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_THAT(stored("SELECT player FROM records WHERE board = 'family'"),
                ElementsAre("20260304120000-1234"));
    EXPECT_EQ(json::parse(client.get("/db/YQ-2030/family?orderBy=userName&limit=5").body).at(0).at("value"),
              json({{"userName", "Ada"}}));
}

TEST_F(Services, RefusesAScoreBeyondWhatAQuizOfItsPeriodCanGive) {
    const std::string me = "/" + client.uid + "/";
    const std::tuple<std::string, std::string, int> cases[] = {
        {"DQ-2030-03-01/all" + me + "userScoreDailySort", "-1e308", 400},
        {"DQ-2030-03-01/all" + me + "userScoreDailySort", "1e308", 400},
        {"DQ-2030-03-01/all" + me + "userScoreDailySort", "-1000.5", 400},
        {"DQ-2030-03-01/all" + me + "userScoreDailySort", "-1000", 204},
        {"MQ-203003/all" + me + "userScoreMonthlySort", "-62001", 400},
        {"MQ-203003/all" + me + "userScoreMonthlySort", "-31000", 204},
        {"WQ-20300308/all" + me + "userScoreWeekQSort", "-2001", 400},
        {"WQ-20300308/all" + me + "userScoreWeekQSort", "-2000", 204},
        {"YQ-2030/all" + me + "userScoreWeekQYearSort", "-9223372036854775807", 400},
        {"YQ-2030/all" + me + "userScoreWeekQYearSort", "-106000", 204},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(client.put("/db/" + path, body).status, status) << path << body;
    EXPECT_EQ(board(), R"([{"key":")" + client.uid + R"(","value":{"userScoreDailySort":-1000}}])");
}

/// A set worth 5,000 on the first of March raises that day's limit, and its month's by as much for the
/// day's quiz and for yesterday's quiz played on the second, but no other day's.
TEST_F(Services, APublishedSetWorthMoreRaisesTheLimitOfItsOwnPeriodsAlone) {
    std::string set = "<data-set>";
    for (int i = 0; i < 10; ++i) set += "<record><Bonus>500</Bonus></record>";
    ASSERT_TRUE(writeFileAtomically(data.path() / "sets/2030-03-01.xml", set + "</data-set>"));
    const std::string record = kBoard + "/" + client.uid + kScore;
    EXPECT_EQ(client.put(record, "-5000").status, 400) << "not served yet";
    ASSERT_EQ(client.get("/XML/2030-03-01.xml").status, 200);
    const std::string me = "/all/" + client.uid;
    const std::tuple<std::string, std::string, int> cases[] = {
        {"DQ-2030-03-01" + me + kScore, "-5000", 204},
        {"DQ-2030-03-01" + me + kScore, "-5001", 400},
        {"DQ-2030-02-28" + me + kScore, "-1000", 204},
        {"DQ-2030-02-28" + me + kScore, "-5000", 400},
        {"DQ-2030-03-02" + me + kScore, "-1001", 400},
        {"MQ-203003" + me + "/userScoreMonthlySort", "-70000", 204},
        {"MQ-203003" + me + "/userScoreMonthlySort", "-70001", 400},
        {"MQ-203002" + me + "/userScoreMonthlySort", "-56000", 204},
        {"MQ-203002" + me + "/userScoreMonthlySort", "-56001", 400},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(client.put("/db/" + path, body).status, status) << path << " " << body;

    // A restarted server knows what has been published.
    const TemporaryFolder again;
    std::filesystem::create_directories(again.path() / "sets");
    ASSERT_TRUE(writeFileAtomically(again.path() / "sets/qhweekq.xml",
                                    "<data-set><record><Bonus>9000</Bonus></record></data-set>"));
    ASSERT_TRUE(writeFileAtomically(again.path() / "sets/2030-03-01.xml", set + "</data-set>"));
    Server restarted(
        {.dataFolder = again.path(), .port = 0, .now = [] { return kToday + std::chrono::hours(1); }});
    TestClient player(restarted.port());
    player.signIn();
    EXPECT_EQ(player.put("/db/WQ-20300308/all/" + player.uid + "/userScoreWeekQSort", "-9000").status, 204);
    EXPECT_EQ(player.put("/db/DQ-2030-03-01/all/" + player.uid + kScore, "-5000").status, 204);
}

TEST_F(Services, RefusesAnOversizedBodyThatComesInChunks) {
    const auto chunks = [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1024, ' ');
        for (int i = 0; i < 17; ++i) sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
    };
    EXPECT_EQ(TestClient::answerOf(client.http.Post("/events", chunks, "application/json")).status, 413);
}

TEST_F(Services, RefusesAReadWithoutAnOrderOrALimitInRange) {
    for (const std::string query : {"", "?limit=5", "?orderBy=userName", "?orderBy=userName&limit=0",
                                    "?orderBy=userName&limit=101", "?orderBy=userName&limit=-1"}) {
        EXPECT_EQ(client.get(kBoard + query).status, 400) << query;
    }
}

TEST_F(Services, NoFileHoldsAToken) {
    std::string everything;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        everything += readFile(entry.path()).value_or("");
    EXPECT_NE(everything.find(client.uid), std::string::npos);
    EXPECT_EQ(everything.find(client.token), std::string::npos);
}

TEST_F(Services, StoresFeedbackAndEvents) {
    const std::string form = "application/x-www-form-urlencoded";
    EXPECT_EQ(post("/feedback", "name=A%26B+C&phone=", form), 204);
    EXPECT_EQ(post("/feedback", "", form), 400);
    EXPECT_THAT(stored("SELECT fields FROM feedback"), ElementsAre(R"({"name":"A&B C","phone":""})"));

    EXPECT_EQ(post("/events", R"({"name":"Launch Home Page"})", "application/json"), 204);
    for (const std::string body : {"rubbish", "[]", R"({"name":3})", R"({"name":""})"})
        EXPECT_EQ(post("/events", body, "application/json"), 400) << body;
    EXPECT_THAT(stored("SELECT name FROM events"), ElementsAre("Launch Home Page"));
}

TEST_F(Services, ServesItsPages) {
    for (const std::string path : {"/", "/help/", "/privacy/", "/getthenews/", "/XML/pingtest.html"})
        EXPECT_THAT(client.get(path).body, testing::HasSubstr("<h1>")) << path;
    EXPECT_EQ(client.get("/elsewhere").status, 404);
}

}  // namespace
}  // namespace qh::server
