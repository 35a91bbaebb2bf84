#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "server/server.h"
#include "server/sqlite.h"
#include "server/store.h"
#include "test_client.h"

namespace qh::server {
namespace {

using nlohmann::json;
using testing::ElementsAre;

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
    Server server{{.dataFolder = data.path(), .port = 0}};
    TestClient client{server.port()};
};

TEST_F(Services, BoardListsScoredRecordsAscendingWithTiesByKeyAndValuesAsWritten) {
    const std::pair<std::string, std::string> writes[] = {
        {"/d" + kScore, "-100"},
        {"/d" + kScore, "-9"},
        {"/c" + kScore, "-87"},
        {"/b" + kScore, "-87.0"},
        {"/a" + kScore, "-43.5"},
        {"/a/userName", R"("Zoë \"Z\\")"},
        {"/half/userName", R"("No score")"},
    };
    for (const auto& [path, value] : writes) ASSERT_EQ(client.put(kBoard + path, value).status, 204) << path;
    ASSERT_EQ(client.put("/db/DQ-2030-03-01/friends/e" + kScore, "-500").status, 204);
    ASSERT_EQ(client.put("/db/DQ-2030-03-02/all/e" + kScore, "-500").status, 204);

    EXPECT_EQ(board(), R"([{"key":"b","value":{"userScoreDailySort":-87.0}},)"
                       R"({"key":"c","value":{"userScoreDailySort":-87}},)"
                       R"({"key":"a","value":{"userName":"Zoë \"Z\\","userScoreDailySort":-43.5}},)"
                       R"({"key":"d","value":{"userScoreDailySort":-9}}])");
    EXPECT_EQ(json::parse(board(2)).size(), 2u);
    EXPECT_EQ(json::parse(client.get(kBoard + "?orderBy=userName&limit=1").body).at(0).at("key"), "half");
    EXPECT_EQ(client.get(kBoard + "?orderBy=userScoreMonthlySort&limit=5").body, "[]");
    EXPECT_EQ(client.get("/db/DQ-2030-03-01/?orderBy=userScoreDailySort&limit=5").body, "[]");
}

TEST_F(Services, TakesEveryKindOfPeriodAndOddButHarmlessNames) {
    for (const std::string path : {"MQ-203003/all/p/userScoreMonthlySort", "WQ-0/all/p/userScoreWeekQSort",
                                   "YQ-2030/all/p/userScoreWeekQYearSort", "DQ-/all/p/userScoreDailySort",
                                   "DQ-/a%2Fb/';DROP%20TABLE%20records;--/userScoreDailySort"}) {
        EXPECT_EQ(client.put("/db/" + path, "-0.0").status, 204) << path;
    }
    EXPECT_EQ(client.put(kBoard + "/p/userName", R"("éééééééééééééé")").status, 204);
    EXPECT_THAT(stored("SELECT player FROM records WHERE board = 'a/b'"),
                ElementsAre("';DROP TABLE records;--"));
}

TEST_F(Services, RefusesWhatIsNotALeaderboardWriteAndChangesNothing) {
    const std::string record = kBoard + "/p";
    const std::tuple<std::string, std::string, int> cases[] = {
        {"/other", "1", 400},
        {"/db/XQ-2030/all/p" + kScore, "1", 400},
        {"/db/DQ-today/all/p" + kScore, "1", 400},
        {"/db/DQ-2030-03-01//p" + kScore, "1", 400},
        {kBoard + "/%FF" + kScore, "1", 400},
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

TEST_F(Services, APlayerIdBelongsToItsAccountOrToTheFirstWriter) {
    TestClient rival(server.port());
    for (const std::string& token : {std::string(), std::string("guess"), client.uid}) {
        rival.token = token;
        EXPECT_EQ(rival.put(kBoard + "/local" + kScore, "-1").status, 401);
    }
    rival.signIn();
    EXPECT_EQ(rival.put(kBoard + "/" + client.uid + kScore, "-1").status, 403);
    EXPECT_EQ(client.put(kBoard + "/local" + kScore, "-2").status, 204);
    EXPECT_EQ(rival.put(kBoard + "/local" + kScore, "-3").status, 403);
    EXPECT_EQ(rival.put("/db/YQ-2031/other/local/userName", R"("Rival")").status, 403);
    EXPECT_EQ(board(), R"([{"key":"local","value":{"userScoreDailySort":-2}}])");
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
