#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <pugixml.hpp>
#include <set>

#include "platform/base/files.h"
#include "server/server.h"
#include "test_client.h"

namespace qh::server {
namespace {

using namespace std::chrono;

constexpr sys_days kFriday = 2030y / March / 1;
constexpr std::string_view kTopics = "ABCDE";

/// The smallest bank for which no question may return within 30 days. A question starts with its topic.
std::filesystem::path writeBank(const std::filesystem::path& folder) {
    for (const char topic : kTopics) {
        std::string document = "<data-set>";
        for (int i = 0; i < 80; ++i)
            document +=
                fmt::format("<record><Question>{} &amp; {}</Question><Bonus>100</Bonus></record>", topic, i);
        std::ofstream(folder / fmt::format("{}.xml", topic)) << document << "</data-set>";
    }
    return folder;
}

std::vector<std::string> questionsIn(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    std::vector<std::string> questions;
    for (const auto& found : document.select_nodes("//record/Question"))
        questions.push_back(found.node().child_value());
    return questions;
}

std::string dailyPath(year_month_day day) {
    return fmt::format("/XML/{}-{:02}-{:02}.xml", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()));
}

class Sets : public testing::Test {
protected:
    std::string weeklyAt(system_clock::time_point time) {
        now = time;
        return client.get("/XML/qhweekq.xml").body;
    }

    TemporaryFolder data;
    TemporaryFolder bank;
    std::atomic<system_clock::time_point> now{kFriday + 9h};
    Options options{data.path(), writeBank(bank.path()), "127.0.0.1", 0, [this] { return now.load(); }};
    Server server{options};
    TestClient client{server.port()};
};

TEST_F(Sets, MixTopicsAndRepeatNoQuestionWithinThirtyDays) {
    std::map<std::string, sys_days> lastAsked;
    for (sys_days day = kFriday; day < kFriday + days(300); ++day) {
        now = day + 12h;
        auto questions = questionsIn(client.get(dailyPath(day)).body);
        ASSERT_EQ(questions.size(), 10u);
        std::set<char> topics;
        for (const auto& question : questions) topics.insert(question.front());
        ASSERT_EQ(topics.size(), kTopics.size());

        if (weekday(day) == Friday) {
            std::ranges::copy(questionsIn(weeklyAt(day + 12h)), std::back_inserter(questions));
            ASSERT_EQ(questions.size(), 30u);
        }
        for (const auto& question : questions) {
            ASSERT_GE((day - lastAsked[question]).count(), 30) << question;
            lastAsked[question] = day;
        }
    }
    EXPECT_EQ(lastAsked.size(), 400u);
}

TEST_F(Sets, AreTheSameOnEveryServerAndTheWeeklyOneTurnsOnFriday) {
    const TemporaryFolder otherData;
    options.dataFolder = otherData.path();
    const Server other(options);
    const auto daily = client.get(dailyPath(kFriday)).body;
    now = kFriday + days(40);
    EXPECT_EQ(TestClient(other.port()).get(dailyPath(kFriday)).body, daily);

    const auto weekly = weeklyAt(kFriday + 12h);
    EXPECT_EQ(weeklyAt(kFriday + days(6) + 9h), weekly);
    EXPECT_NE(weeklyAt(kFriday - days(1) + 9h), weekly);
}

TEST_F(Sets, APublishedSetWinsOnceItsDayHasBegunSomewhere) {
    std::ofstream(data.path() / "sets/2030-03-02.xml") << "<daily/>";
    std::ofstream(data.path() / "sets/qhweekq.xml") << "<weekly/>";
    now = kFriday + 10h - 1s;
    EXPECT_EQ(client.get("/XML/2030-03-02.xml").status, 404);
    now = kFriday + 10h;
    EXPECT_EQ(client.get("/XML/2030-03-02.xml").body, "<daily/>");
    EXPECT_EQ(client.get("/XML/qhweekq.xml").body, "<weekly/>");
}

TEST_F(Sets, NoOtherNameReachesAFile) {
    std::ofstream(data.path() / "sets/draft.xml") << "<draft/>";
    for (const std::string name : {"draft.xml", "../quillharbor.db", "..%2Fquillharbor.db", "2030-02-30.xml",
                                   "2030-3-1.xml", ".xml"}) {
        EXPECT_EQ(client.get("/XML/" + name).status, 404) << name;
    }
}

}  // namespace
}  // namespace qh::server
