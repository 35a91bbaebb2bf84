#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <thread>

#include "platform/base/files.h"
#include "raw_connection.h"
#include "server/server.h"
#include "server/service.h"
#include "server/sqlite.h"
#include "server/store.h"
#include "test_client.h"

namespace qh::server {
namespace {

using namespace std::chrono_literals;
namespace chrono = std::chrono;

Options serverOn(const std::filesystem::path& data, chrono::sys_days today) {
    return {.dataFolder = data, .port = 0, .now = [today] { return today + 12h; }};
}

std::int64_t count(const std::filesystem::path& data, const char* sql) {
    sqlite::Connection database(data / Store::kFileName);
    auto rows = database.query(sql);
    rows.next();
    return std::get<std::int64_t>(rows[0]);
}

struct PeriodCase {
    chrono::sys_days today;
    const char* period;
    int status;
};

/// Today is a Friday, then a year's first day.
const PeriodCase kPeriods[] = {
    {chrono::year(2030) / 3 / 1, "DQ-2030-03-01", 204}, {chrono::year(2030) / 3 / 1, "DQ-2030-02-27", 204},
    {chrono::year(2030) / 3 / 1, "DQ-2030-03-03", 204}, {chrono::year(2030) / 3 / 1, "DQ-2030-02-26", 400},
    {chrono::year(2030) / 3 / 1, "DQ-2030-03-04", 400}, {chrono::year(2030) / 3 / 1, "DQ-2030-3-01", 400},
    {chrono::year(2030) / 3 / 1, "DQ-", 204},           {chrono::year(2030) / 3 / 1, "MQ-203003", 204},
    {chrono::year(2030) / 3 / 1, "MQ-203002", 204},     {chrono::year(2030) / 3 / 1, "MQ-203001", 400},
    {chrono::year(2030) / 3 / 1, "MQ-203004", 400},     {chrono::year(2030) / 3 / 1, "MQ-", 204},
    {chrono::year(2030) / 3 / 1, "WQ-20300308", 204},   {chrono::year(2030) / 3 / 1, "WQ-20300301", 204},
    {chrono::year(2030) / 3 / 1, "WQ-20300222", 400},   {chrono::year(2030) / 3 / 1, "WQ-20300315", 400},
    {chrono::year(2030) / 3 / 1, "WQ-20300307", 400},   {chrono::year(2030) / 3 / 1, "WQ-0", 204},
    {chrono::year(2030) / 3 / 1, "YQ-2030", 204},       {chrono::year(2030) / 3 / 1, "YQ-2029", 400},
    {chrono::year(2031) / 1 / 1, "DQ-2030-12-30", 204}, {chrono::year(2031) / 1 / 1, "DQ-2031-01-03", 204},
    {chrono::year(2031) / 1 / 1, "MQ-203012", 204},     {chrono::year(2031) / 1 / 1, "MQ-203011", 400},
    {chrono::year(2031) / 1 / 1, "WQ-20310103", 204},   {chrono::year(2031) / 1 / 1, "YQ-2030", 204},
    {chrono::year(2031) / 1 / 1, "YQ-2031", 204},       {chrono::year(2031) / 1 / 1, "YQ-2029", 400},
};

const char* sortFieldOf(std::string_view period) {
    if (period.starts_with("DQ-")) return "userScoreDailySort";
    if (period.starts_with("MQ-")) return "userScoreMonthlySort";
    if (period.starts_with("WQ-")) return "userScoreWeekQSort";
    return "userScoreWeekQYearSort";
}

TEST(Boards, OnlyThoseOfThePeriodsAroundTheServersTodayAreWritten) {
    for (const auto& [today, period, status] : kPeriods) {
        const TemporaryFolder data;
        const Server server(serverOn(data.path(), today));
        TestClient client(server.port());
        client.signIn();
        const auto record = fmt::format("/db/{}/all/{}/", period, client.uid);
        EXPECT_EQ(client.put(record + "userName", R"("Ada")").status, status) << period;
        EXPECT_EQ(client.put(record + sortFieldOf(period), "-5").status, status) << period;
        EXPECT_EQ(count(data.path(), "SELECT count(*) FROM records"), status == 204 ? 1 : 0) << period;
        EXPECT_EQ(client.get(fmt::format("/db/{}/all?orderBy=userName&limit=5", period)).status, 200)
            << "every period can be read";
    }
}

/// One token writes a new board as fast as it can: a few are kept, and soon it is held back, while
/// another account goes on as before.
TEST(Boards, OneAccountAddsAFewRecordsToAPeriodAndFloodsNoFaster) {
    const TemporaryFolder data;
    std::optional<Server> server;
    server.emplace(serverOn(data.path(), chrono::year(2030) / 3 / 1));
    TestClient flooder(server->port());
    flooder.signIn();
    std::map<int, int> answers;
    int firstHeldBack = 0;
    for (int i = 0; i < 1000; ++i) {
        const int status =
            flooder.put(fmt::format("/db/DQ-2030-03-01/board{}/{}/userScoreDailySort", i, flooder.uid), "-1")
                .status;
        ++answers[status];
        if (status == 429 && firstHeldBack == 0) firstHeldBack = i;
    }
    EXPECT_EQ(answers[204], 32);
    // Refused for good, and not as a write under another account's id (403), which the app would answer by
    // posting under another id of its own.
    EXPECT_GT(answers[400], 0) << "past its boards, an account is refused";
    EXPECT_EQ(answers[403], 0);
    EXPECT_EQ(answers[204] + answers[400] + answers[429], 1000);
    EXPECT_GE(firstHeldBack, 250) << "a day of play with three groups and group changes posts far less";
    EXPECT_GE(answers[429], 600);
    EXPECT_EQ(count(data.path(), "SELECT count(*) FROM records"), 32);
    // What it already holds it still updates, and other periods take its records as before.
    TestClient again(server->port());
    again.token = flooder.token;
    again.uid = flooder.uid;
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(again.put("/db/DQ-2030-03-01/board0/" + again.uid + "/userScoreDailySort", "-9").status, 204);
    EXPECT_EQ(again.put("/db/DQ-2030-03-02/board0/" + again.uid + "/userScoreDailySort", "-9").status, 204);

    TestClient other(server->port());
    other.signIn();
    EXPECT_EQ(other.put("/db/DQ-2030-03-01/board999/" + other.uid + "/userScoreDailySort", "-1").status, 204);

    // The count outlives the server, which holds its folder until it stops.
    server.reset();
    const Server restarted(serverOn(data.path(), chrono::year(2030) / 3 / 1));
    TestClient later(restarted.port());
    later.token = flooder.token;
    EXPECT_EQ(later.put("/db/DQ-2030-03-01/board998/" + flooder.uid + "/userScoreDailySort", "-1").status,
              400);
    EXPECT_EQ(count(data.path(), "SELECT count(*) FROM records"), 34);
}

struct AnonymousWrite {
    const char* path;
    const char* type;
    const char* body;
    int answered;
};
constexpr AnonymousWrite kAnonymousWrites[] = {
    {"/auth/anonymous", kJson, "", 200},
    {"/feedback", kForm, "entry.1=Ada&entry.2=a%40b.org", 204},
    {"/events", kJson, R"({"name":"Launch Home Page"})", 204},
};

/// Forty addresses each flood until they are held back; a new one is not.
TEST(SharedLimits, AFewDozenFloodingAddressesShutNoNewOneOut) {
    for (const auto& [path, type, body, answered] : kAnonymousWrites) {
        const TemporaryFolder data;
        const Server server({.dataFolder = data.path(), .port = 0});
        const auto request = RawConnection::post(path, type, body);
        for (int address = 0; address < 40; ++address) {
            RawConnection flooder(server.port(), fmt::format("127.0.1.{}", address + 1));
            int status = 0;
            for (int sent = 0; sent < 300 && status != 429; ++sent) status = flooder.exchange(request, 5s);
            ASSERT_EQ(status, 429) << path;
        }
        EXPECT_EQ(RawConnection(server.port(), "127.0.2.1").exchange(request, 5s), answered) << path;
    }
}

TEST(SharedLimits, HoldWhatAThousandAddressesSendAndABucketRefillsWithTime) {
    WriteLimits limits;
    const auto start = WriteLimits::Clock::now();
    int accepted = 0;
    for (int address = 0; address < 1500; ++address) {
        for (int i = 0; i < 10; ++i)
            accepted += limits.take(WriteLimits::Kind::Feedback, "10.0.0." + std::to_string(address), start);
    }
    EXPECT_GE(accepted, 1000 * 5);
    EXPECT_LT(accepted, 1500 * 5) << "the addresses of a large network together have a limit too";

    WriteLimits own;
    while (own.take(WriteLimits::Kind::Event, "10.0.0.1", start)) continue;
    EXPECT_FALSE(own.take(WriteLimits::Kind::Event, "10.0.0.1", start + 10ms));
    EXPECT_TRUE(own.take(WriteLimits::Kind::Event, "10.0.0.1", start + 10s));
}

/// A page of another site may post to any address from its visitors' browsers, but only with an Origin
/// and, unless the browser asks first, with a form's or plain text's type.
TEST(Writes, FromAnotherSitesPageOrOfAnotherTypeAreRefusedAndSpendNothing) {
    const TemporaryFolder data;
    const Server server({.dataFolder = data.path(), .port = 0});
    TestClient player(server.port());
    player.signIn();
    const auto record = "/db/DQ-/all/" + player.uid + "/userScoreDailySort";
    const auto put = [&](const std::string& type, const std::string& headers) {
        return "PUT " + record + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + player.token +
               "\r\nContent-Type: " + type + "\r\nContent-Length: 2\r\n" + headers + "\r\n-1";
    };
    const std::string foreign = "Origin: https://elsewhere.example\r\n";
    const std::pair<std::string, int> refused[] = {
        {RawConnection::post("/auth/anonymous", kJson, "", foreign), 403},
        {RawConnection::post("/auth/anonymous", "text/plain", ""), 415},
        {RawConnection::post("/feedback", kForm, "entry.1=Ada", foreign), 403},
        {RawConnection::post("/feedback", "text/plain", "entry.1=Ada"), 415},
        {RawConnection::post("/events", kJson, R"({"name":"x"})", "Origin: null\r\n"), 403},
        {RawConnection::post("/events", "text/plain", R"({"name":"x"})"), 415},
        {RawConnection::post("/events", "application/jsonp", R"({"name":"x"})"), 415},
        {"POST /events HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 12\r\n\r\n{\"name\":\"x\"}", 415},
        {put(kJson, foreign), 403},
        {put("text/plain", ""), 415},
    };
    // Far more than any address may send, so that a refusal that spent a limit would show.
    for (int round = 0; round < 25; ++round) {
        for (const auto& [request, status] : refused)
            ASSERT_EQ(RawConnection(server.port(), "127.0.0.2").exchange(request, 5s), status) << request;
    }
    for (const auto& [sql, kept] :
         {std::pair("SELECT count(*) FROM feedback", 0), std::pair("SELECT count(*) FROM events", 0),
          std::pair("SELECT count(*) FROM records", 0), std::pair("SELECT count(*) FROM accounts", 1)})
        EXPECT_EQ(count(data.path(), sql), kept) << sql;

    for (const auto& [path, type, body, answered] : kAnonymousWrites) {
        EXPECT_EQ(
            RawConnection(server.port(), "127.0.0.2").exchange(RawConnection::post(path, type, body), 5s),
            answered)
            << path;
    }
    EXPECT_EQ(RawConnection(server.port()).exchange(put("Application/JSON; charset=utf-8", ""), 5s), 204);
}

TEST(FailureLog, WritesALineASecondWithTheCountOfThoseLeftOut) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        FailureLog log(stream);
        const auto start = FailureLog::Clock::now();
        for (int i = 0; i < 2500; ++i) log.add("disk I/O error", start + std::chrono::milliseconds(i));
    }
    std::rewind(stream);
    std::vector<std::string> lines;
    for (char line[256]; std::fgets(line, sizeof line, stream) != nullptr;) lines.emplace_back(line);
    std::fclose(stream);
    EXPECT_THAT(lines, testing::ElementsAre("quillharbor-server: disk I/O error\n",
                                            "quillharbor-server: disk I/O error (999 more failures since the "
                                            "last line)\n",
                                            "quillharbor-server: disk I/O error (999 more failures since the "
                                            "last line)\n",
                                            "quillharbor-server: 499 more failures since the last line\n"));
}

}  // namespace
}  // namespace qh::server
