/*
 * Builds question sets as XML and drives the app through whole quizzes by tapping, with no real
 * waiting: time passes only as the driver runs frames. A test may publish a set and start the app,
 * then opens a scene and plays. Each step looks up the quiz controller again and polls it through
 * waitFor, so the helpers depend on what the quiz shows, not on fixed delays.
 */
#include "quiz_fixture.h"

#include <fmt/format.h>

namespace qh::quiz {

// The three fixed records are there even for a smaller count. sampleSet(5) adds two, asking what
// comes after 3 and after 4, with the right answer (4, then 5) in the first slot.
std::string sampleSet(int records) {
    std::string body = R"(<?xml version="1.0" encoding="UTF-8"?>
<data-set>
  <record>
    <Question>Which colour is a clear daytime sky?</Question>
    <Answers><Answer1 correct="true">Blue</Answer1><Answer2>Green</Answer2><Answer3>Red</Answer3></Answers>
    <Followup>Air scatters blue light more than red.</Followup>
    <URL>https://example.org/sky</URL>
    <Bonus>100</Bonus><Time>30</Time>
  </record>
  <record>
    <Question>QHUSERID</Question>
    <Answers><Answer1 correct="true">Yes</Answer1><Answer2>No</Answer2></Answers>
    <Bonus>200</Bonus>
  </record>
  <record>
    <Question>How many legs has a spider?</Question>
    <Answers><Answer1>Six</Answer1><Answer2 correct="true">Eight</Answer2><Answer3>Ten</Answer3><Answer4>Four</Answer4></Answers>
    <Followup></Followup><URL>https://example.org/spiders</URL>
    <Bonus>300</Bonus>
  </record>
)";
    for (int extra = 3; extra < records; ++extra) {
        body += fmt::format(R"(  <record>
    <Question>Which number comes after {}?</Question>
    <Answers><Answer1 correct="true">{}</Answer1><Answer2>{}</Answer2><Answer3>{}</Answer3></Answers>
    <Followup>Counting on by one.</Followup><Bonus>400</Bonus>
  </record>
)",
                            extra, extra + 1, extra + 2, extra + 3);
    }
    return body + "</data-set>\n";
}

void QuizPlay::startApp(std::string serverUrl) {
    driver = std::make_unique<Driver>(AppOptions{
        .dataFolder = data.path(), .serverUrl = std::move(serverUrl), .now = DateTime(2026, 12, 29, 10)});
}

void QuizPlay::publish(const std::string& name, const std::string& document) {
    std::filesystem::create_directories(data.path() / "server" / "sets");
    ASSERT_TRUE(writeFileAtomically(data.path() / "server" / "sets" / (name + ".xml"), document));
}

void QuizPlay::open(const std::string& scene, const Preferences::Values& values) {
    // A test that needs another server must call startApp itself before this.
    if (!driver) startApp();
    driver->frames();
    for (const auto& [name, value] : values) {
        std::visit(
            [&, &name = name](const auto& each) {
                using T = std::decay_t<decltype(each)>;
                // The setter follows the type held by the variant; a type without a branch here
                // would be dropped silently.
                if constexpr (std::is_same_v<T, int>) prefs().setInt(name, each);
                if constexpr (std::is_same_v<T, float>) prefs().setFloat(name, each);
                if constexpr (std::is_same_v<T, std::string>) prefs().setString(name, each);
            },
            value);
    }
    driver->open(scene);
}

KVRGameController& QuizPlay::quiz() {
    driver->engine();
    auto* controller = scenes().active().findComponent<KVRGameController>();
    // Throws because ASSERT macros need a function returning void.
    if (!controller) throw std::runtime_error("there is no quiz on screen");
    return *controller;
}

// Checks before each step and once more after the last, so zero seconds still gives one check and
// runs no frames.
bool QuizPlay::waitFor(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds; waited += Driver::kFrameSeconds) {
        if (condition()) return true;
        driver->frames();
    }
    return condition();
}

void QuizPlay::answer(bool right) {
    ASSERT_TRUE(tap(right)) << "no answer to tap";
}

bool QuizPlay::tap(bool right) {
    const Question* question = quiz().shownQuestion();
    if (!question) return false;
    for (std::size_t slot = 0; slot < question->answers.size(); ++slot) {
        const std::string name = "Answer" + std::to_string(slot + 1);
        // Slots count from 0 but buttons from 1, so slot 1 is "Answer2". Skipping buttons that
        // can't be pressed lets repeated calls work through the remaining wrong answers until none
        // is left and the result is false.
        if (question->answers[slot].isCorrect == right && driver->item(name).pressable) {
            driver->click(name);
            return true;
        }
    }
    return false;
}

void QuizPlay::moveOn() {
    // Not every question brings a Continue button, so the next question or the end also stops this
    // wait.
    waitFor([&] { return quiz().isGameOver() || driver->find("ButtonContinue") || quiz().questionOpen(); },
            3);
    if (driver->find("ButtonContinue")) driver->click("ButtonContinue");
    waitFor([&] { return quiz().isGameOver() || quiz().questionOpen(); });
}

void QuizPlay::playThrough(const std::function<bool(int)>& right) {
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    for (int number = 0; !quiz().isGameOver(); ++number) {
        // Makes a quiz that never ends fail after 200 questions instead of looping forever.
        ASSERT_LT(number, 200);
        ASSERT_TRUE(quiz().questionOpen());
        if (right(number)) {
            answer(true);
        } else {
            // With its wrong answers used up, a question runs out of time.
            while (quiz().questionOpen() && tap(false)) {
            }
            waitFor([&] { return !quiz().questionOpen(); });
        }
        moveOn();
    }
    driver->wait(1.5);
}

}  // namespace qh::quiz
