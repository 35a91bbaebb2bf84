/*
 * Fixes how question documents are written and read back, and where the reader draws its lines: a
 * malformed document yields nothing, a bad record is skipped, and an unwanted link or name is
 * dropped from a record that stays. The fixture gathers log lines in logged, so a test can check
 * the warning along with the result. Documents are put together from small pieces by record and
 * set, and asks matches a question by its text. Tests that try several inputs clear logged before
 * each one.
 */
#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "quiz/questions/question_reader.h"
#include "quiz/questions/question_writer.h"

namespace qh::quiz {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The text goes in unescaped, so a caller can pass markup or a deliberate fault. The right answer
// is there because a record without one is skipped. Extra fields come last and so override: a
// second Answers block replaces this one.
std::string record(const std::string& text, const std::string& fields = {}) {
    return "<record><Question>" + text + "</Question><Answers><Answer correct='true'>A</Answer></Answers>" +
           fields + "</record>";
}

std::string set(const std::string& records) {
    return "<set>" + records + "</set>";
}

auto asks(const char* text) {
    return Field(&Question::question, text);
}

class QuestionDocument : public testing::Test {
protected:
    void SetUp() override {
        // The listener holds a pointer to the fixture, so TearDown must remove it before the
        // fixture is destroyed.
        log::listen([this](log::Level, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { log::listen({}); }

    std::vector<std::string> logged;
};

TEST_F(QuestionDocument, IsWrittenInItsFixedLayoutAndReadsBack) {
    // The second answer has no image or sound, and the expected text leaves those attributes out
    // while still writing correct="false". Quotes, ampersands, angle brackets and the apostrophe
    // are there to be escaped.
    std::vector<Question> questions{
        {.question = "Is <b> \"Q&A\"?",
         .image = "map",
         .sound = "bell",
         .answers = {{.answer = "Café", .image = "a&b", .sound = "yes", .isCorrect = true}, {.answer = "No"}},
         .followup = "It's so.",
         .followupURL = "https://example.org/?a=1&b=2",
         .followupImage = "why",
         .followupSound = "chime",
         .bonus = 100,
         .time = 30}};
    EXPECT_EQ(writeQuestions(questions), R"(<?xml version="1.0" encoding="UTF-8"?>
<data-set xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <record>
    <Question>Is &lt;b&gt; &quot;Q&amp;A&quot;?</Question>
    <Image>map</Image>
    <Sound>bell</Sound>
    <Answers>
      <Answer1 image="a&amp;b" sound="yes" correct="true">Café</Answer1>
      <Answer2 correct="false">No</Answer2>
    </Answers>
    <Followup image="why" sound="chime">It&apos;s so.</Followup>
    <Bonus>100</Bonus>
    <URL>https://example.org/?a=1&amp;b=2</URL>
    <Time>30</Time>
  </record>
</data-set>
)");
    EXPECT_EQ(readQuestions(writeQuestions(questions)), questions);

    // An almost empty question shows what is optional: image, sound and link lines vanish, while
    // Followup is written even when empty. The bonus comes out as 2.5, without padding zeros.
    const auto bare = writeQuestions(std::vector<Question>{{.bonus = 2.5f}}, {.sourceLinks = false});
    EXPECT_THAT(bare, HasSubstr("</Question>\n    <Answers>"));
    EXPECT_THAT(bare, HasSubstr("<Followup></Followup>\n    <Bonus>2.5</Bonus>\n    <Time>"));
}

TEST_F(QuestionDocument, RecordsAreFoundAtAnyDepthAndTheLastOfARepeatedFieldHolds) {
    // The later Question wins over "old". The bonus reads as 5 despite the spaces and plus sign,
    // and the lower-case bonus element is not taken for it, or its x would cost the record.
    const auto first = record("old", "<Bonus> +5 </Bonus><bonus>x</bonus><Question>new</Question>");
    // The text is joined from nested elements, CDATA and character references, with the comment
    // left out: "a ", "b", " & " and "é" give "a b & é".
    const auto second = record("a <i>b</i><!-- c --><![CDATA[ & ]]>&#233;", "<Video>clip</Video>");
    // The three leading bytes are the UTF-8 byte order mark, which must not stop the reader. The
    // first record also sits two elements deeper than the second.
    const auto questions =
        readQuestions("\xEF\xBB\xBF" + set("<a><b>" + first + "</b></a>" + second)).value();
    ASSERT_THAT(questions, ElementsAre(asks("new"), asks("a b & é")));
    EXPECT_EQ(questions[0].bonus, 5);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("video")));
    EXPECT_THAT(readQuestions("<set/>").value(), IsEmpty());
}

TEST_F(QuestionDocument, EveryChildOfTheAnswersTakesASlot) {
    // Of the four children the comment and Other leave empty slots, so B stays third. Other's
    // correct mark counts for nothing, while " True " is accepted despite its spaces and capital.
    // Whitespace between children takes no slot.
    const auto document = set(record("Q", R"(<Answers>
        <Answer1 correct=" True ">A</Answer1> <!-- gap --> <MyAnswer>B</MyAnswer> <Other correct="true">C</Other>
    </Answers>)"));
    EXPECT_THAT(
        readQuestions(document, {.answerButtons = 3}).value().at(0).answers,
        ElementsAre(Answer{.answer = "A", .isCorrect = true}, Answer{}, Answer{.answer = "B"}, Answer{}));
    EXPECT_THAT(logged, IsEmpty());

    // With two buttons the reader warns that three are needed but still returns all four slots;
    // the setting does not cut the list.
    EXPECT_THAT(readQuestions(document, {.answerButtons = 2}).value().at(0).answers, SizeIs(4));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Answer Objects to 3 to")));
}

TEST_F(QuestionDocument, ReplacesOrFollowsTheList) {
    std::vector<Question> questions{{.question = "old"}};
    // The last argument chooses between adding to the list and replacing it: true keeps "old" in
    // front, false leaves just the new question.
    ASSERT_TRUE(loadQuestions(questions, set(record("1") + record("2")), true));
    EXPECT_THAT(questions, ElementsAre(asks("old"), asks("1"), asks("2")));
    ASSERT_TRUE(loadQuestions(questions, set(record("3")), false));
    EXPECT_THAT(questions, ElementsAre(asks("3")));
}

TEST_F(QuestionDocument, AnyFaultIsLoggedAndLeavesTheListAlone) {
    // Opens and closes 50,000 nested elements. The document is well formed, so it must be refused
    // for its depth, without exhausting the stack.
    std::string deep;
    for (int i = 0; i < 50'000; ++i) deep += "<a>";
    for (int i = 0; i < 50'000; ++i) deep += "</a>";
    const auto good = record("good");
    // Several of these begin with a good record, so a reader that added questions as it went would
    // leave "good" in the list before meeting the fault. The entity nbsp belongs to HTML and is
    // not among the five that XML defines by itself.
    const std::string documents[] = {
        "",
        "Not Found",
        "<set>" + good,
        set(good) + set(good),
        set(good) + "trailing",
        set(good + record("Q & A")),
        set(good + record("Q", "<Followup image='a' image='b'/>")),
        set(good + record("Q", "<Followup image='&nbsp;'/>")),
        "<!DOCTYPE set [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + set(record("&x;")),
        deep,
    };
    for (const auto& document : documents) {
        // The label is cut because the deep document alone is 50,000 × 3 + 50,000 × 4 = 350,000
        // characters long.
        SCOPED_TRACE(document.substr(0, 300));
        logged.clear();
        std::vector<Question> questions{{.question = "old"}};
        EXPECT_FALSE(loadQuestions(questions, document, false));
        EXPECT_THAT(questions, ElementsAre(asks("old")));
        EXPECT_THAT(logged, Not(IsEmpty()));
    }
}

TEST_F(QuestionDocument, ARecordWithABadNumberOrMarkIsSkippedAndTheRestAreRead) {
    // An empty bonus is an error, not a request for the default. Time takes whole numbers up to
    // 2147483647, so 2147483648 is one too many. The mark 1 does not pass for true.
    for (const char* fields :
         {"<Bonus>5.0</Bonus>", "<Bonus/>", "<Time>1.5</Time>", "<Time>2147483648</Time>",
          "<Answers><Answer correct='maybe'>A</Answer></Answers>",
          "<Answers><Answer correct='1'/></Answers>"}) {
        SCOPED_TRACE(fields);
        logged.clear();
        std::vector<Question> questions{{.question = "old"}};
        ASSERT_TRUE(
            loadQuestions(questions, set(record("first") + record("bad", fields) + record("last")), false));
        EXPECT_THAT(questions, ElementsAre(asks("first"), asks("last")));
        // Exactly one line is expected per bad record, and it names the record by its question so
        // that its author can find it.
        EXPECT_THAT(logged, ElementsAre(HasSubstr("\"bad\" is skipped")));
    }
}

TEST_F(QuestionDocument, RecordsThatCannotBeWonAreSkipped) {
    // "bare" has no answers at all. "hopeless" replaces the helper's right answer with an unmarked
    // one. The warnings follow the order of the records.
    const auto document = set("<record><Question>bare</Question></record>" +
                              record("hopeless", "<Answers><Answer>A</Answer></Answers>") + record("fair"));
    EXPECT_THAT(readQuestions(document).value(), ElementsAre(asks("fair")));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("bare"), HasSubstr("hopeless")));
}

TEST_F(QuestionDocument, NamesStayInsideTheResources) {
    // One name is tried in six places: the image and sound of the question, of the followup and of
    // the answer.
    constexpr auto kFields =
        "<Image>{0}</Image><Sound>{0}</Sound><Followup image='{0}' sound='{0}'/>"
        "<Answers><Answer image='{0}' sound='{0}' correct='true'/></Answers>";
    const Question expected{.question = "Q", .answers = {{.isCorrect = true}}};
    // "a/../../secret" goes down one folder and up two, so it ends outside even though it starts
    // inside. Backslashes count as separators too. The names are dropped and the question itself
    // stays.
    for (const auto* name : {"../secret", "a/../../secret", "/etc/passwd", "..\\secret"}) {
        EXPECT_THAT(readQuestions(set(record("Q", fmt::format(kFields, name)))).value(),
                    ElementsAre(expected))
            << name;
    }
    EXPECT_EQ(readQuestions(set(record("Q", "<Image>flags/peru</Image>"))).value().at(0).image, "flags/peru");
}

TEST_F(QuestionDocument, OnlyWebLinksAreKeptAndOnlyWhenWanted) {
    // Returns the link as the reader kept it, where an empty string means that it was dropped.
    const auto linkFrom = [](const std::string& link, const ReadSettings& settings = {}) {
        return readQuestions(set(record("Q", "<URL>" + link + "</URL>")), settings).value().at(0).followupURL;
    };
    // The scheme is matched in either case and surrounding whitespace is trimmed, but the link
    // keeps its own capitals.
    EXPECT_EQ(linkFrom(" HTTP://example.org/A\n"), "HTTP://example.org/A");
    EXPECT_EQ(linkFrom("https://example.org", {.sourceLinks = false}), "");
    for (const auto* link : {"file:///etc/passwd", "javascript:go('http://x')", "httpx://a", "--help"}) {
        EXPECT_EQ(linkFrom(link), "") << link;
    }
}

/// A downloaded set can hold anything: its warnings quote a couple of hundred characters of it at most.
TEST_F(QuestionDocument, AWarningQuotesLittleOfAHugeRecord) {
    const std::string huge(200'000, 'q');
    const std::string name(200'000, 'n');
    const auto document = set("<record><Question>" + huge + "</Question></record>" +
                              record(huge, "<Bonus>x</Bonus>") + record(huge, "<Video>v</Video>") +
                              record("Q", "<URL>ftp://" + huge + "</URL><Image>../" + huge + "</Image>") +
                              record("Q", "<Answers><" + name + "Answer correct='maybe'/></Answers>"));
    ASSERT_TRUE(readQuestions(document));
    // The first three records and the last give one warning each and the fourth gives two, for its
    // link and its image: 1 + 1 + 1 + 2 + 1 = 6.
    ASSERT_THAT(logged, SizeIs(6));
    for (const std::string& line : logged) {
        EXPECT_LT(line.size(), 400u) << line.substr(0, 80);
        // An ellipsis straight after the repeated letters shows that the quoted text itself was
        // cut, not that the line happened to be short.
        EXPECT_THAT(line, testing::AnyOf(HasSubstr("qqqqq\u2026"), HasSubstr("nnnnn\u2026")));
    }
}

}  // namespace
}  // namespace qh::quiz
