/*
 * Plays today's, yesterday's and the weekly quiz through the app's screens and checks what is
 * shown, played, spoken and stored. A test typically publishes a set or starts a QuestionServer,
 * opens a scene with preset preferences, waits for questionOpen, and answers through answer,
 * moveOn or playThrough. Preferences outlast a second open within a test, except for the keys that
 * it sets anew. takeEffects hands over what has gathered since its last call, so it is also used
 * to discard earlier sounds and speech. The layout tests resize the driver and let some frames
 * pass before they measure.
 */
#include <httplib.h>

#include <fmt/format.h>

#include <thread>

#include "platform/base/strings.h"
#include "platform/graphics/stage.h"
#include "platform/graphics/text.h"
#include "platform/sdl/fonts.h"
#include "platform/storage/resources.h"
#include "quiz_fixture.h"

namespace qh::quiz {
namespace {

using namespace std::chrono_literals;

// The first key is 0 for today's set and 1 for yesterday's. The last two are 0 for sound on and
// reading aloud on, and their buttons switch them between 0 and 1. The user id is preset so that a
// test can tell whether anything overwrote it.
const Preferences::Values kTodaysQuiz{{"Isplayingtodaydailyquiz", 0},
                                      {"QHUSERID", std::string("me-1")},
                                      {"ZedaziziroroRerar", 0},
                                      {"QHistalking", 0}};

TEST_F(QuizPlay, ADailyQuizWonByTappingKeepsItsResultOnceAndReadsAloud) {
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    int kept = 0;
    // Counts how often a result is kept, as a second time would add the score to the lifetime
    // score again.
    quiz().resultKept.subscribe(*driver, [&] { ++kept; });
    EXPECT_TRUE(driver->shows("Getting the questions"));
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    EXPECT_TRUE(driver->find("Tab3"));
    EXPECT_FALSE(driver->find("Tab4"));
    EXPECT_THAT(driver->takeEffects().speech, testing::Contains(quiz().shownQuestion()->question));

    // The link of an explained question opens once the player says yes.
    while (quiz().shownQuestion()->question != "Which colour is a clear daytime sky?") {
        // The explained question may come at any place in the round, so the others are answered
        // until it shows.
        answer(true);
        moveOn();
    }
    answer(true);
    ASSERT_TRUE(waitFor([&] { return driver->find("ButtonContinue").has_value(); }, 2));
    EXPECT_TRUE(driver->shows("Air scatters blue light more than red."));
    driver->click("Read the article");
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Are You Sure?");
    driver->click("Yes");
    const auto effects = driver->takeEffects();
    // The link is opened by the "Yes" and not by the click on the article, which only raised the
    // alert.
    EXPECT_THAT(effects.links, testing::ElementsAre("https://example.org/sky"));
    EXPECT_THAT(effects.analytics, testing::Contains("Source_Link_Selected"));
    moveOn();

    playThrough([](int) { return true; });
    ASSERT_TRUE(driver->find("VictoryCanvas/Card"));
    EXPECT_TRUE(driver->shows("Quiz complete"));
    EXPECT_EQ(driver->item("ScoreTexts/TextScore/Text").text, "600");
    EXPECT_EQ(driver->item("ScoreTexts/Correct/Text").text, "3 / 3");
    EXPECT_EQ(prefs().getInt("LastDailyCorrectResult"), 3);
    EXPECT_EQ(prefs().getInt("LastDailyTotalQuestions"), 3);
    EXPECT_EQ(prefs().getFloat("QHDailyScore"), 600);
    EXPECT_EQ(prefs().getFloat("QHLifetimeScore"), 600);
    EXPECT_EQ(prefs().getString("qhlastgameplay_time"), kToday);
    // A question text never reaches the app's own keys.
    EXPECT_EQ(prefs().getString("QHUSERID"), "me-1");
    // Counts of asked questions live under the prefix "asked:", so a question worded like a
    // preference key gets an entry of its own and leaves that key alone.
    EXPECT_EQ(prefs().getInt("asked:QHUSERID"), 1);

    // Leaving after the quiz has ended must not keep the result again: the lifetime score stays at
    // 600 and does not become 1200.
    quiz().UserExitedGame();
    driver->wait(1);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(prefs().getFloat("QHLifetimeScore"), 600);
    for (const auto& item : driver->screen()) EXPECT_FALSE(item.overflows) << item.path;
    driver->click("Home");
    driver->wait(0.2);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(QuizPlay, ADailyQuizLostToTheClockAndMistakesKeepsNoResult) {
    // Eight questions are more than the five lives, so the quiz ends by mistakes before it runs
    // out of questions.
    publish(kToday, sampleSet(8));
    open("CS_Game",
         {{"Isplayingtodaydailyquiz", 0}, {"QHDailyScore", 999.0f}, {"qhlastgameplay_time", "2026-12-28"}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Yesterday's 999 is cleared and the day is stamped as soon as the first question is open,
    // before anything is answered.
    EXPECT_EQ(prefs().getFloat("QHDailyScore"), 0);
    EXPECT_EQ(prefs().getString("qhlastgameplay_time"), kToday);

    // A question lasts 30 seconds: after 29 it is still open, and after 30.5 it has closed and
    // cost a life.
    driver->wait(29);
    EXPECT_TRUE(quiz().questionOpen());
    driver->wait(1.5);
    EXPECT_FALSE(quiz().questionOpen());
    EXPECT_EQ(quiz().players()[0].lives, 4);
    EXPECT_EQ(driver->item("Tab1").color, Color::hex(0xC45252));
    moveOn();

    playThrough([](int) { return false; });
    EXPECT_TRUE(driver->shows("Out of lives"));
    // The question lost to the clock counts as a wrong answer: one from the timeout and four from
    // mistakes use up the five lives.
    EXPECT_EQ(quiz().round().wrongAnswers(), 5);
    EXPECT_EQ(prefs().getFloat("QHDailyScore"), 0);
    EXPECT_EQ(prefs().getFloat("QHLifetimeScore"), 0);
    EXPECT_EQ(prefs().getString("qhlastgameplay_time"), kToday);
}

TEST_F(QuizPlay, QuittingWithAQuestionShowingEndsTheQuizAndKeepsWhatWasWon) {
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Nothing is answered yet, and still the quit ends the quiz.
    ASSERT_EQ(quiz().round().questionCount(), 0);
    // The warning begins with this name. In the weekly test below, where none is set, its text
    // begins with a space.
    prefs().setString("QHLeaderBoardName", "Ada");
    driver->click("Back");
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "EXIT GAME WARNING");
    EXPECT_EQ(alerts().showing()->message,
              "Ada If you exit the game now, your score so far is kept. \n\n Are you sure?");
    driver->click("Cancel");
    EXPECT_FALSE(quiz().isGameOver());
    // Throws away the speech so far, so that the check after "Yes" sees only what is spoken once
    // the player has left.
    driver->takeEffects();
    driver->click("Back");
    driver->click("Yes");
    EXPECT_THAT(driver->takeEffects().speech, testing::IsEmpty());
    driver->wait(1.5);
    EXPECT_EQ(driver->item("VictoryCanvas/Card/Title").text, "You left the quiz");
    EXPECT_EQ(driver->item("LeftNote").text, "You left after 0 of 3 questions. Your score so far is kept.");
    EXPECT_EQ(prefs().getInt("LastDailyTotalQuestions"), 0);

    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Left at once, while the score on screen is still climbing to 100.
    answer(true);
    driver->click("Back");
    // The score on the screen climbs over several frames, but what is stored below has to be the
    // full 100 and not the value reached at this moment.
    EXPECT_LT(quiz().players()[0].score, 100);
    driver->click("Yes");
    driver->wait(1.5);
    EXPECT_TRUE(driver->shows("You left the quiz"));
    EXPECT_FALSE(driver->shows("Quiz complete"));
    EXPECT_EQ(driver->item("LeftNote").text, "You left after 1 of 3 questions. Your score so far is kept.");
    EXPECT_EQ(driver->item("ScoreTexts/Correct/Text").text, "1 / 1");
    for (const auto& item : driver->screen()) EXPECT_FALSE(item.overflows) << item.path;
    if (const char* folder = std::getenv("QH_SHOTS")) driver->shot(std::string(folder) + "/daily_left.png");
    EXPECT_EQ(prefs().getInt("LastDailyCorrectResult"), 1);
    EXPECT_EQ(prefs().getInt("LastDailyTotalQuestions"), 1);
    EXPECT_EQ(prefs().getFloat("QHDailyScore"), 100);
    // The quiz left before the first answer added nothing, so the lifetime score equals this one
    // round.
    EXPECT_EQ(prefs().getFloat("QHLifetimeScore"), 100);
}

// The Back button asks whether to leave, while the Escape key offers no way out: after "Ok" the
// same question is still open.
TEST_F(QuizPlay, TheBackKeyOnlySaysThatAQuizCannotBeLeftSo) {
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    driver->key(Key::Escape);
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Sorry, you are not allowed to go back during a quiz.");
    driver->click("Ok");
    EXPECT_EQ(alerts().showing(), nullptr);
    EXPECT_EQ(scenes().activeName(), "CS_Game");
    EXPECT_TRUE(quiz().questionOpen());
}

TEST_F(QuizPlay, KeyboardPlayPicksAnswersWithTheArrowsAndEnter) {
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    driver->key(Key::Down);
    EXPECT_TRUE(quiz().keyboardControls());
    driver->key(Key::Enter);
    // The arrow may land on a right or a wrong answer, so either result passes: a closed question
    // or a counted mistake. The check fails if the question is still open without a mistake, which
    // means that Enter did nothing.
    EXPECT_FALSE(quiz().questionOpen() && quiz().round().mistakeCount() == 0);
}

TEST_F(QuizPlay, AWeeklyQuizWonClosesTheWeekAndOneLeftEarlyKeepsNothing) {
    publish("qhweekq", sampleSet());
    // Weeks are stored as whole numbers made of year, month and day. Winning moves 20261225 to the
    // previous week and sets the next one seven days later, 20270101, across the end of the year.
    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 20261225}, {"QHWeekQScore", 250.0f}});
    EXPECT_EQ(driver->item("TopBar/Title").text, "Weekly quiz");
    // The question numbered 1 is answered wrongly, which leaves two right answers of three.
    playThrough([](int number) { return number != 1; });
    EXPECT_TRUE(driver->shows("Quiz complete"));
    EXPECT_EQ(prefs().getInt("WeekQCorrectResult"), 2);
    EXPECT_EQ(prefs().getInt("WeekQTotalQuestions"), 3);
    EXPECT_EQ(prefs().getFloat("QHWeekQScore"), 400);
    // The 250 preset as the current score moves here when the new one takes its place.
    EXPECT_EQ(prefs().getFloat("LastQHWeekQScore"), 250);
    EXPECT_EQ(prefs().getInt("NextWeeklyQuiz_time"), 20270101);
    EXPECT_EQ(prefs().getInt("PreviousWeeklyQuiz_time"), 20261225);

    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 0}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    answer(true);
    moveOn();
    driver->click("Back");
    EXPECT_EQ(alerts().showing()->message,
              " If you exit the game now, you will foreit your score. \n\n Are you sure?");
    driver->click("Yes");
    driver->wait(1.5);
    // Left with lives to spare: the panel says so, not that they ran out.
    EXPECT_TRUE(driver->shows("You left the quiz"));
    EXPECT_FALSE(driver->shows("Out of lives"));
    EXPECT_EQ(prefs().getInt("NextWeeklyQuiz_time"), 0);
    // Still the 400 of the round won above: the round that was left neither replaces nor clears
    // it.
    EXPECT_EQ(prefs().getFloat("QHWeekQScore"), 400);
}

/// Serves today's and yesterday's set late (three seconds unless told), and tomorrow's and the day after's
/// broken. The set of 2027-01-02 is over the size limit. The weekly set is missing, or late too.
class QuestionServer {
public:
    // The object has to stay where it is while it runs, since the listening thread uses its
    // address. The constructor returns once the server is running, so a test may send its first
    // request straight away.
    explicit QuestionServer(bool lateWeek = false, std::chrono::milliseconds late = 3s) {
        // The name between the folder and ".xml" picks the reply; names without a case of their
        // own get a 404.
        server_.Get(R"(/XML/([-\w]+)\.xml)", [lateWeek, late](const httplib::Request& request,
                                                              httplib::Response& response) {
            const std::string name = request.matches[1];
            if (name == "2026-12-29" || name == "2026-12-28" || (lateWeek && name == "qhweekq")) {
                // Holds back this reply in real time, which does not follow the time that the
                // driver steps through.
                std::this_thread::sleep_for(late);
                response.set_content(sampleSet(), "application/xml");
            } else if (name == "2026-12-30") {
                // The document breaks off inside a question, so it is not well-formed XML. The set
                // of 2026-12-31 is well-formed but has no answers.
                response.set_content("<data-set><record><Question>Half", "application/xml");
            } else if (name == "2027-01-02") {
                response.set_content(sampleSet(45'000), "application/xml");
            } else if (name == "2026-12-31") {
                response.set_content("<data-set><record><Question>No answers</Question></record></data-set>",
                                     "application/xml");
            } else {
                response.status = 404;
            }
        });
        // The system picks a free port, and the address can be put together only once the binding
        // has returned it. Binding comes before listening for that reason.
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Has to stop the server first: the thread is joined when it is destroyed, and
    // listen_after_bind returns only after the stop.
    ~QuestionServer() { server_.stop(); }

    const std::string& url() const { return url_; }

private:
    httplib::Server server_;
    std::string url_;
    // Declared last, so it is destroyed and joined first, while the server it runs is still alive.
    std::jthread thread_;
};

TEST_F(QuizPlay, ASlowSetIsWaitedForAndTheQuizIsBuiltFromIt) {
    QuestionServer server;
    startApp(server.url());
    open("CS_Game", kTodaysQuiz);
    // Lets the app's time pass while the request is still out, so the waiting screen can be seen.
    driver->waitsForNetwork = false;
    const auto began = std::chrono::steady_clock::now();
    driver->wait(1.5);
    EXPECT_FALSE(quiz().isGameOver());
    // Measured on the real clock, because the server's delay is real. The limit of 10 seconds ends
    // the loop if the set does not come.
    while (!quiz().questionOpen() && std::chrono::steady_clock::now() - began < 10s) {
        if (quiz().questions().empty()) {
            EXPECT_TRUE(driver->shows("Getting the questions"));
        }
        // Gives the server's delay real time to pass, then lets the app notice what has arrived.
        std::this_thread::sleep_for(20ms);
        driver->frames();
    }
    ASSERT_TRUE(quiz().questionOpen());
    // The clock is read after open has sent the request, so a little less than the full three
    // seconds may be measured.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 2900ms);
    EXPECT_TRUE(driver->find("Tab3"));
    EXPECT_EQ(quiz().questions().size(), 3u);
    driver->waitsForNetwork = true;
    playThrough([](int) { return true; });
    EXPECT_EQ(prefs().getInt("LastDailyCorrectResult"), 3);
}

TEST_F(QuizPlay, AQuizLeftWhileItsSetIsStillComingStaysOpen) {
    QuestionServer server(/*lateWeek=*/true, 800ms);
    struct Case {
        const char* scene;
        int yesterdays;
        const char* panel;
        const char* homeButton;
    };
    // Leaving a daily quiz at this point shows the error panel, and leaving the weekly one shows
    // the panel for a quiz that was left. The last column is the button on the start menu that
    // must still be usable.
    for (const auto& [scene, yesterdays, panel, homeButton] :
         {Case{"CS_Game", 0, "ErrorCanvas/Card", "QuillHarborBTN"},
          Case{"CS_Game", 1, "ErrorCanvas/Card", "YesterdayQuizBTN"},
          Case{"CS_GameWeekQ", 0, "LeftCanvas/Card", "QuillHarborWeekQBTN"}}) {
        SCOPED_TRACE(homeButton);
        driver = std::make_unique<Driver>(AppOptions{
            .dataFolder = data.path(), .serverUrl = server.url(), .now = DateTime(2026, 12, 29, 10)});
        open(scene, {{"Isplayingtodaydailyquiz", yesterdays},
                     {"VuzidoredoraConsent", 1},
                     {"isSignupDone", 1},
                     {"NextWeeklyQuiz_time", 20261225}});
        driver->waitsForNetwork = false;
        driver->wait(0.5);
        // Makes sure that the set has not come yet; otherwise the rest would test leaving an open
        // question.
        ASSERT_FALSE(quiz().shownQuestion());
        driver->click("Back");
        ASSERT_NE(alerts().showing(), nullptr);
        EXPECT_EQ(alerts().showing()->title, "EXIT GAME WARNING");
        driver->click("Yes");
        driver->wait(1.5);
        ASSERT_TRUE(driver->find(panel));
        // Left by the player, not lost to the connection.
        EXPECT_FALSE(driver->shows("Check your connection and try again. The quiz stays open for you."));
        // The set that comes after the quiz was left starts nothing under the panel.
        driver->waitsForNetwork = true;
        driver->wait(1);
        EXPECT_FALSE(quiz().shownQuestion());
        driver->click("Home");
        driver->wait(0.2);
        ASSERT_EQ(scenes().activeName(), "CS_StartMenu");
        // A pressable button shows that the quiz was not marked as played.
        EXPECT_TRUE(driver->item(homeButton).pressable);
    }
}

TEST_F(QuizPlay, ASetThatIsMissingBrokenOrEmptyShowsTheErrorAndReopensTheQuiz) {
    QuestionServer server;
    // Only a set that never came sends the player to check the connection.
    for (const auto& [day, message] : {std::pair{"2027-01-01", "Check your connection"},
                                       std::pair{"2026-12-30", "questions could not be read"},
                                       std::pair{"2026-12-31", "questions could not be read"},
                                       std::pair{"2027-01-02", "The question set is too large"}}) {
        SCOPED_TRACE(day);
        driver = std::make_unique<Driver>(AppOptions{
            .dataFolder = data.path(), .serverUrl = server.url(), .now = DateTime::parse(day, "yyyy-MM-dd")});
        open("CS_Game", {{"Isplayingtodaydailyquiz", 0}});
        ASSERT_TRUE(waitFor([&] { return driver->shows("The quiz could not be loaded"); }, 5));
        EXPECT_TRUE(driver->shows(message));
        // The stamp made at the start is taken back, so the day does not count as played.
        EXPECT_EQ(prefs().getString("qhlastgameplay_time"), "0000-00-00");
        EXPECT_FALSE(quiz().questionOpen());
        driver->click("Try again");
        driver->wait(0.1);
        // Trying again loads the same scene, which asks for the set once more and ends in the same
        // error.
        EXPECT_EQ(scenes().activeName(), "CS_Game");
        ASSERT_TRUE(waitFor([&] { return driver->shows("The quiz could not be loaded"); }, 5));
        driver->click("Home");
        driver->wait(0.1);
        EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
    }
    // The server was started without the late weekly set, so this request gets a 404, and the week
    // goes back to 0 as the day did above.
    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 20270101}});
    ASSERT_TRUE(waitFor([&] { return driver->shows("The quiz could not be loaded"); }, 5));
    EXPECT_EQ(prefs().getInt("NextWeeklyQuiz_time"), 0);
}

TEST_F(QuizPlay, ASetOutOfReachIsReadFromTheCopyInTheDataFolder) {
    QuestionServer server;
    // The copy's name is the scene's name followed by the day. The server answers this day with a
    // 404, so three questions can come only from this file.
    ASSERT_TRUE(writeFileAtomically(data.path() / "CS_Game2027-01-01.xml", sampleSet()));
    driver = std::make_unique<Driver>(
        AppOptions{.dataFolder = data.path(), .serverUrl = server.url(), .now = DateTime(2027, 1, 1, 10)});
    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }, 5));
    EXPECT_EQ(quiz().questions().size(), 3u);
    EXPECT_FALSE(driver->shows("The quiz could not be loaded"));
}

TEST_F(QuizPlay, YesterdaysQuizFetchesYesterdaysSetAndKeepsItsOwnResult) {
    publish("2026-12-28", sampleSet());
    // The 1 selects yesterday's quiz, and its set is fetched by the date in "yesterday_time".
    open("CS_Game", {{"Isplayingtodaydailyquiz", 1}, {"yesterday_time", "2026-12-28"}});
    EXPECT_EQ(driver->item("TopBar/Title").text, "Yesterday\u2019s quiz");
    playThrough([](int) { return true; });
    EXPECT_EQ(prefs().getInt("YesterdayLastDailyCorrectResult"), 3);
    EXPECT_EQ(prefs().getString("qhyesterdaygameplay_time"), "2026-12-28");
    // Yesterday's result has keys of its own, so today's quiz still has none.
    EXPECT_EQ(prefs().getInt("LastDailyCorrectResult"), 0);
    EXPECT_TRUE(driver->shows("DATE: 2026-12-28"));

    // Lost, it still carries its own date.
    publish("2026-12-28", sampleSet(8));
    // The set is published again with eight questions, more than there are lives, so that mistakes
    // end this round.
    open("CS_Game", {{"Isplayingtodaydailyquiz", 1}, {"yesterday_time", "2026-12-28"}});
    playThrough([](int) { return false; });
    EXPECT_TRUE(driver->shows("Out of lives"));
    EXPECT_TRUE(driver->shows("DATE: 2026-12-28"));
    EXPECT_FALSE(driver->shows("DATE: " + std::string(kToday)));
}

}  // namespace
}  // namespace qh::quiz

namespace qh::quiz {
namespace {

TEST_F(QuizPlay, TheLongestQuestionAndSixLongAnswersFitEveryScreen) {
    std::string words;
    while (words.size() < 299) words += "Which long question is this one? ";
    // Cut to 299 bytes, and the question mark added below makes 300. The text is plain ASCII, so
    // bytes and letters are the same here.
    words.resize(299);
    std::string answers;
    // Only the seventh answer is right, so choosing the first six in order would leave a question
    // without a right answer.
    for (int slot = 1; slot <= 7; ++slot) {
        std::string text;
        while (text.size() < 80) text += "answer " + std::to_string(slot) + " ";
        text.resize(80);
        answers += fmt::format(R"(<Answer{0} correct="{1}">{2}</Answer{0}>)", slot,
                               slot == 7 ? "true" : "false", text);
    }
    publish(kToday, R"(<data-set><record><Question>)" + words + "?</Question><Answers>" + answers +
                        "</Answers><Followup>" + std::string(180, 'f') +
                        "</Followup><Bonus>100</Bonus></record></data-set>");
    open("CS_Game", {{"Isplayingtodaydailyquiz", 0}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Seven answers, six buttons: the one that is right is among those shown.
    EXPECT_TRUE(driver->find("Answer6"));
    // Tapping first brings up the 180 letters of explanation, so the sizes below are checked with
    // the screen at its fullest.
    EXPECT_TRUE(tap(true));
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}, Vec2{1200, 1920}}) {
        driver->resize(size);
        driver->frames(2);
        for (const auto& item : driver->screen())
            EXPECT_FALSE(item.overflows) << item.path << " at " << size.x;
    }
    moveOn();
}

// A set may hold anything: a word of a megabyte is cut to what the card can show.
TEST_F(QuizPlay, AQuestionOfOneHugeWordIsCutToWhatTheCardShows) {
    const std::string word(1 << 20, 'w');
    publish(kToday, "<data-set><record><Question>" + word + "</Question><Answers>" +
                        R"(<Answer1 correct="true">)" + word +
                        R"(</Answer1><Answer2 correct="false">No</Answer2>)" + "</Answers><Followup>" + word +
                        "</Followup><Bonus>100</Bonus></record></data-set>");
    open("CS_Game", {{"Isplayingtodaydailyquiz", 0}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        driver->resize(size);
        driver->frames(2);
        const auto shown = driver->screen();
        std::size_t cut = 0;
        for (const ScreenItem& item : shown) {
            const std::string text = item.text.value_or("");
            // Counted in characters after decoding, as the byte length of a text with an ellipsis
            // or another script would be larger.
            EXPECT_LE(decodeUtf8(text).size(), 400u) << item.path;
            // A cut text ends in an ellipsis, and true adds 1. The short answer "No" is not cut,
            // and the explanation is not on the screen before an answer is given.
            cut += text.ends_with("\u2026");
        }
        // The question and the right answer.
        EXPECT_EQ(cut, 2u);
    }
    EXPECT_TRUE(tap(true));
    moveOn();
}

// A question, its answers and its explanation in eight scripts are drawn with no "?" and no box of a missing
// glyph, each letter from a font that has it, and each text within its box, in portrait and landscape.
TEST_F(QuizPlay, AQuestionInEveryScriptIsDrawnWithNoMissingGlyphWithinItsBox) {
    publish(kToday, R"(<data-set><record>
  <Question>中文 日本語のテスト 한국어 العربية עברית हिन्दी ภาษาไทย Русский: which runs right to left</Question>
  <Answers><Answer1 correct="true">العربية والعبرية</Answer1><Answer2>हिन्दी और ไทย</Answer2>
    <Answer3>中文 와 한국어</Answer3><Answer4>Русский</Answer4></Answers>
  <Followup>العربية and עברית run right to left; 中文, 한국어, हिन्दी, ไทย and Русский do not.</Followup>
  <Bonus>100</Bonus>
</record></data-set>)");
    open("CS_Game", kTodaysQuiz);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    sdl::Fonts fonts;
    // Checks one text in two ways: its layout, for the font of each letter, and the finished
    // picture, for where the ink lies.
    const auto expectDrawn = [&](const std::string& path, Vec2 size) {
        SCOPED_TRACE(path + " at " + std::to_string(size.x));
        const ScreenItem item = driver->item(path);
        EXPECT_FALSE(item.overflows);
        auto* text = scenes().active().find(path)->get<Text>();
        ASSERT_NE(text, nullptr);
        // Lays the text out again with the node's own style and the size of its box on the screen,
        // to get at the runs and the font chosen for each.
        const TextLayout layout = typesetter().layOut(text->text, text->style, item.rect.size());
        for (const auto& [run, rect] : layout.runs) {
            EXPECT_THAT(run.text, testing::Not(testing::HasSubstr("?")));
            for (const char32_t character : decodeUtf8(run.text)) {
                // A fallback of 0 means that the run uses its own face; another number names the
                // fallback font that has to hold the letter.
                EXPECT_TRUE(run.fallback != 0 ? fonts.fallbackHasGlyph(run.fallback, character)
                                              : fonts.hasGlyph(run.face, character))
                    << run.text;
            }
        }
        // In the picture, the text's ink lies within its box, in the colour of the text, on a plain ground.
        const Bitmap picture = driver->picture();
        const Rect box = item.rect;
        // Taken 4 pixels left of the box, one beyond the 3 that are scanned there, at half its
        // height. The ground has to be one plain colour around the text, or it would be counted as
        // ink.
        const Pixel ground = picture.at(static_cast<int>(box.min.x) - 4, static_cast<int>(box.center().y));
        int inside = 0;
        // Reaches 12 pixels above and below the box but 3 to the sides, so that tall marks and
        // deep strokes that leave the box are found.
        for (int y = static_cast<int>(box.min.y) - 12; y < static_cast<int>(box.max.y) + 12; ++y) {
            for (int x = static_cast<int>(box.min.x) - 3; x < static_cast<int>(box.max.x) + 3; ++x) {
                const Pixel& pixel = picture.at(x, y);
                int difference = 0;
                // The channel that differs most decides. On a ground of 250, 250, 250 a pixel of
                // 200, 240, 250 differs by 50 and is passed over as a faint edge, while one of
                // 100, 240, 250 differs by 150 and counts as ink.
                for (int channel = 0; channel < 3; ++channel)
                    difference = std::max(difference, std::abs(pixel[channel] - ground[channel]));
                if (difference < 64) continue;
                const bool within =
                    x >= box.min.x - 1 && x <= box.max.x + 1 && y >= box.min.y - 1 && y <= box.max.y + 1;
                EXPECT_TRUE(within) << "ink at " << x << "," << y;
                inside += within;
            }
        }
        // Without this a text that was not drawn at all would pass, having no ink outside its box.
        EXPECT_GT(inside, 200);
    };
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        driver->resize(size);
        driver->wait(1);
        expectDrawn("Question/Text", size);
        for (int number = 1; number <= 4; ++number)
            expectDrawn("Answer" + std::to_string(number) + "/Text", size);
    }
    answer(true);
    ASSERT_TRUE(waitFor([&] { return driver->find("ButtonContinue").has_value(); }, 2));
    // The loop above ended in landscape, so the same size is given here. The question is measured
    // again now that the explanation shares the card with it.
    expectDrawn("Question/Text", {960, 540});
    EXPECT_TRUE(driver->shows("العربية and עברית run right to left"));
}

TEST_F(QuizPlay, SixteenProgressTabsFitTheStripWithoutScrolling) {
    publish("qhweekq", sampleSet(16));
    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 20261225}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
        driver->resize(size);
        driver->wait(1);
        const Node& strip = *scenes().active().find("Progress");
        // Asked for again after each resize, as the mapping from the strip to pixels depends on
        // the size of the screen.
        const Affine pixels = toPixels(strip);
        const float left = (pixels * strip.rect().min).x;
        const float right = (pixels * strip.rect().max).x;
        for (int number = 1; number <= 16; ++number) {
            const Rect tab = driver->item("Tab" + std::to_string(number)).rect;
            EXPECT_TRUE(tab.min.x >= left && tab.max.x <= right) << number << " at " << size.x;
        }
    }
}

TEST_F(QuizPlay, AScrollingStripShowsOnlyWholeTabsAndTheCurrentOne) {
    publish("qhweekq", sampleSet(20));
    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 20261225}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Checks the strip at three sizes while the given question is current. It changes nothing in
    // the round, so it can be called between answers.
    const auto expectWholeTabs = [&](int question) {
        for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
            driver->resize(size);
            driver->wait(1);
            const Node& strip = *scenes().active().find("Progress");
            const Rect shown = toPixels(strip).bounds(strip.rect());
            int whole = 0;
            for (int number = 1; number <= 20; ++number) {
                // Found in the scene and not among the items on the screen, so that a tab scrolled
                // out of sight can be measured too.
                const Node& tab =
                    *scenes().active().find("Progress/ProgressObject/Tab" + std::to_string(number));
                const Rect place = toPixels(tab).bounds(tab.rect());
                // A tab must lie wholly inside or wholly outside, give or take a tenth of a pixel.
                // With a strip from 20 to 520, a tab from 500 to 540 is neither and fails, while
                // one from 520 to 560 is outside.
                const bool inside = place.min.x >= shown.min.x - 0.1f && place.max.x <= shown.max.x + 0.1f;
                const bool outside = place.max.x <= shown.min.x + 0.1f || place.min.x >= shown.max.x - 0.1f;
                EXPECT_TRUE(inside || outside) << "tab " << number << " is cut at question " << question
                                               << " at " << size.x << "x" << size.y;
                whole += inside;
                if (number == question) {
                    EXPECT_TRUE(inside) << "the current tab is out of sight at " << size.x;
                }
            }
            // Without a lower limit, a strip that hid nearly all its tabs would pass the checks
            // above.
            EXPECT_GE(whole, 8) << size.x << "x" << size.y;
        }
    };
    for (int question = 1; question <= 20; ++question) {
        // Both ends and the middle, where the strip has tabs hidden on either side.
        if (question == 1 || question == 10 || question == 20) expectWholeTabs(question);
        answer(true);
        // There is no question to move on to after the twentieth.
        if (question < 20) moveOn();
    }
}

TEST_F(QuizPlay, TheRingAroundTheCurrentTabIsWholeAtBothEndsOfTwentyTabs) {
    publish("qhweekq", sampleSet(20));
    open("CS_GameWeekQ", {{"NextWeeklyQuiz_time", 20261225}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    const auto expectWhole = [&](const char* when) {
        for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
            driver->resize(size);
            driver->wait(1);
            const Node& strip = *scenes().active().find("Progress");
            const Affine pixels = toPixels(strip);
            const Vec2 corner = pixels * strip.rect().min;
            const Vec2 other = pixels * strip.rect().max;
            const Rect ring = driver->item("ProgressObject/Ring").rect;
            // Within a tenth of a pixel, as the strip glides to its place.
            EXPECT_GE(ring.min.x + 0.1f, std::min(corner.x, other.x)) << when << " at " << size.x;
            EXPECT_LE(ring.max.x - 0.1f, std::max(corner.x, other.x)) << when << " at " << size.x;
            EXPECT_GE(ring.min.y + 0.1f, std::min(corner.y, other.y)) << when << " at " << size.x;
            EXPECT_LE(ring.max.y - 0.1f, std::max(corner.y, other.y)) << when << " at " << size.x;
        }
    };
    expectWhole("first");
    // Answers on until the twentieth tab is the current one, so the second check sees the other
    // end of the strip.
    while (quiz().questionLimitCount() < 20) {
        answer(true);
        moveOn();
    }
    expectWhole("last");
}

}  // namespace
}  // namespace qh::quiz

namespace qh::quiz {
namespace {

// One question with a picture, a sound of its own, a sound on its right answer and another on its
// explanation.
const char* kPictureSet = R"(<data-set><record>
  <Question>Which flag is this?</Question><Image>flag_norway</Image><Sound>game_over_music</Sound>
  <Answers><Answer1 correct="true" sound="pop">Norway</Answer1><Answer2>Sweden</Answer2></Answers>
  <Followup sound="success">It has a blue cross edged in white.</Followup><Bonus>100</Bonus>
</record></data-set>)";

TEST_F(QuizPlay, APicturedQuestionEnlargesAndItsSoundsWaitForEachOther) {
    publish(kToday, kPictureSet);
    open("CS_Game", {{"Isplayingtodaydailyquiz", 0}, {"ZedaziziroroRerar", 0}, {"QHistalking", 1}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    // Effects are compared by the clip's own name, which need not be the path it is loaded by.
    const std::string tick = resources().clip("Sounds/game_over_music").name;
    const float length = resources().clip("Sounds/game_over_music").length;
    auto heard = driver->takeEffects();
    EXPECT_THAT(heard.sounds, testing::Contains(tick));
    // Reading aloud is switched off by the 1 in "QHistalking", so the question's sound is heard
    // alone.
    EXPECT_TRUE(heard.speech.empty());

    // The sound from the opening is still playing, so the button does not start it a second time.
    // After its length has passed, the same click plays it again.
    driver->click("Question/ButtonPlaySound");
    EXPECT_THAT(driver->takeEffects().sounds, testing::Not(testing::Contains(tick)));
    driver->wait(length + 0.1);
    driver->click("Question/ButtonPlaySound");
    EXPECT_THAT(driver->takeEffects().sounds, testing::Contains(tick));

    driver->click("Question/Image");
    EXPECT_TRUE(driver->find("LargerImageCanvas/Card"));
    EXPECT_TRUE(driver->item("LargerImageCanvas/Card/Image").sprite.has_value());
    driver->click("Close");
    EXPECT_FALSE(driver->find("LargerImageCanvas/Card"));

    answer(true);
    driver->wait(1);
    EXPECT_THAT(driver->takeEffects().sounds, testing::Contains(resources().clip("Sounds/success").name));
    EXPECT_TRUE(driver->shows("It has a blue cross edged in white."));
}

TEST_F(QuizPlay, WhileMutedNothingIsReadUntilReadingIsSwitchedOnAgain) {
    publish(kToday, sampleSet());
    // Here the sound is off and reading is on, and still nothing is read.
    open("CS_Game", {{"Isplayingtodaydailyquiz", 0}, {"ZedaziziroroRerar", 1}, {"QHistalking", 0}});
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    answer(true);
    moveOn();
    EXPECT_TRUE(driver->takeEffects().speech.empty());
    driver->click("TalkingBTN");
    EXPECT_EQ(prefs().getInt("QHistalking"), 1);
    // The first click switches reading off and the second on again. That second click has the
    // current question read, although the sound is still off.
    driver->click("TalkingBTN");
    EXPECT_EQ(prefs().getInt("QHistalking"), 0);
    driver->frames(2);
    EXPECT_THAT(driver->takeEffects().speech, testing::ElementsAre(quiz().shownQuestion()->question));
    // Sound comes back with the switch in the bar.
    driver->click("SoundButton");
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 0);
    answer(true);
    driver->frames(2);
    EXPECT_THAT(driver->takeEffects().sounds, testing::Contains(resources().clip("Sounds/correct").name));
}

}  // namespace
}  // namespace qh::quiz

namespace qh::quiz {
namespace {

TEST_F(QuizPlay, TheQuizMusicEndsOnLeavingTheQuizAndAGameKeepsOnlyItsOwn) {
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    // Counts the clips with this name that are playing now, so music started twice shows as 2 and
    // not just as playing.
    const auto sounding = [&](const char* clip) {
        const std::string name = resources().clip(clip).name;
        return std::ranges::count_if(driver->engine().audio.sounding(),
                                     [&](const AudioClip& each) { return each.name == name; });
    };
    playThrough([](int) { return true; });
    EXPECT_EQ(sounding("Sounds/music_quiz"), 1);
    driver->click("Home");
    driver->wait(1.2);
    ASSERT_EQ(scenes().activeName(), "CS_StartMenu");
    EXPECT_EQ(sounding("Sounds/music_quiz"), 0);
    driver->click("ACCEPT");

    // A game with music of its own plays it alone; one without any stays silent.
    open("CS_Game", kTodaysQuiz);
    // Opened again from the start menu, the quiz has to bring its music back once, with none left
    // from the first round.
    driver->wait(2);
    EXPECT_EQ(sounding("Sounds/music_quiz"), 1);
    open("ColourBlocks", {{"BlocksTutorial", 1}});
    driver->wait(0.5);
    driver->click("Play");
    driver->wait(1.2);
    EXPECT_EQ(sounding("Sounds/music_quiz"), 0);
    EXPECT_EQ(sounding("Sounds/music_calm"), 1);
    open("CS_Game", kTodaysQuiz);
    driver->wait(2);
    open("Sudoku");
    driver->wait(1.2);
    EXPECT_EQ(sounding("Sounds/music_quiz"), 0);
    // Counts the nodes tagged as music in the new scene: one must remain, so the quiz's own node
    // was not carried over beside it.
    EXPECT_EQ(std::ranges::count_if(scenes().active().findAllWithTag("Music"), [](Node*) { return true; }),
              1);
}

}  // namespace
}  // namespace qh::quiz
