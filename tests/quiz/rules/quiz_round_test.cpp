/*
 * Tests the course of a quiz as plain rules, without scene or clock. A question passes through a
 * fixed cycle: advance moves to it, show opens it, answer judges it until it is right or failed,
 * and close makes way for the next advance. Whether a question was asked before is decided by a
 * test function from the caller, so the round itself stores no such marks. The last tests cover
 * ordering, marker keys and the score a player sees climbing.
 */
#include <gmock/gmock.h>

#include <set>

#include "quiz/rules/quiz_round.h"

namespace qh::quiz {
namespace {

std::vector<Question> withBonuses(std::initializer_list<float> bonuses) {
    std::vector<Question> questions;
    for (const float bonus : bonuses) {
        // Questions are named Q0, Q1 and so on after their index, since the size is read before
        // the new one is added.
        questions.push_back({.question = "Q" + std::to_string(questions.size()), .bonus = bonus});
    }
    return questions;
}

// Takes repeats out of play, so that advance decides by tiers and position alone.
const QuizRound::AskedTest kNoneAsked = [](const Question&) { return false; };

/// Plays answers in order: true right, false a failed question (two mistakes), and returns the indices shown.
std::vector<int> play(QuizRound& round, const std::vector<Question>& questions,
                      const std::vector<bool>& answers) {
    std::vector<int> shown;
    for (const bool right : answers) {
        // Stops at the first result other than Show, so a list shorter than the answers means that
        // the quiz ended early.
        if (round.advance(questions, kNoneAsked) != QuizRound::Advance::Show) break;
        shown.push_back(round.currentQuestion());
        round.show(questions[static_cast<std::size_t>(round.currentQuestion())]);
        if (right) {
            round.answer(true);
        } else {
            round.answer(false);
            round.answer(false);
        }
        round.close();
    }
    return shown;
}

TEST(QuizRound, TiersEndAfterTheirRightAnswersAndFailuresDoNotCount) {
    const auto questions = withBonuses({10, 10, 10, 20, 20});
    struct Case {
        const char* name;
        std::vector<bool> answers;
        std::vector<int> shown;
    };
    // With two right answers per tier, questions 0 and 1 finish the 10s and question 2 is passed
    // over for 3. If 0 fails, 1 and 2 supply the two right answers. In the third case the 20s end
    // after 3 and 4, so the fifth answer is never played.
    const Case cases[] = {
        {"two right move on to the first 20", {true, true, true}, {0, 1, 3}},
        {"a failed question is not one of the two", {false, true, true, true}, {0, 1, 2, 3}},
        {"the last tier ends the quiz", {true, true, true, true, true}, {0, 1, 3, 4}},
    };
    for (const auto& [name, answers, shown] : cases) {
        QuizRound round({.questionsPerGroup = 2, .dontRepeatQuestions = false});
        EXPECT_EQ(play(round, questions, answers), shown) << name;
    }

    // With a single bonus value there is no next tier, so the quiz ends after two right answers
    // although two questions are left. Asking again still gives End.
    QuizRound flat({.questionsPerGroup = 2, .dontRepeatQuestions = false});
    const auto same = withBonuses({10, 10, 10, 10});
    EXPECT_EQ(play(flat, same, {true, true, true}), (std::vector<int>{0, 1}));
    EXPECT_EQ(flat.advance(same, kNoneAsked), QuizRound::Advance::End);
}

TEST(QuizRound, EachMistakeHalvesTheBonusAndTheLimitFailsTheQuestion) {
    QuizRound round({.dontRepeatQuestions = false});
    const auto questions = withBonuses({100, 100});
    ASSERT_EQ(round.advance(questions, kNoneAsked), QuizRound::Advance::Show);
    EXPECT_EQ(round.currentQuestion(), 0);
    round.show(questions[0]);
    EXPECT_EQ(round.answer(false), QuizRound::Outcome::Wrong);
    // One mistake halves 100 to 50, and the right answer that follows keeps the 50. On the next
    // question the second mistake reaches the limit and brings the bonus to 0.
    EXPECT_EQ(round.bonus(), 50);
    EXPECT_EQ(round.answer(true), QuizRound::Outcome::Right);
    EXPECT_EQ(round.bonus(), 50);
    round.close();

    ASSERT_EQ(round.advance(questions, kNoneAsked), QuizRound::Advance::Show);
    round.show(questions[1]);
    EXPECT_EQ(round.answer(false), QuizRound::Outcome::Wrong);
    EXPECT_EQ(round.answer(false), QuizRound::Outcome::Failed);
    EXPECT_EQ(round.bonus(), 0);
    round.timeUp();
    EXPECT_EQ(round.correctAnswers(), 1);
    EXPECT_EQ(round.wrongAnswers(), 2);
    EXPECT_EQ(round.totalQuestions(), 3);
}

TEST(QuizRound, AskedQuestionsAreSkippedUntilAllHaveBeenAsked) {
    const auto questions = withBonuses({10, 10, 10});
    std::set<std::string> asked{"Q0", "Q2"};
    // Looks at asked by reference, so clearing that set below takes effect on the next call.
    const QuizRound::AskedTest wasAsked = [&](const Question& q) { return asked.contains(q.question); };
    QuizRound round({.questionsPerGroup = 10});
    // An asked question is reported as Skip, one per call, so the caller has to call again.
    // Questions 0 and 2 are skipped and 1 is shown; past the end comes Reset instead of End,
    // because repeats are being avoided. The caller then clears its marks and restarts from the
    // first question.
    EXPECT_EQ(round.advance(questions, wasAsked), QuizRound::Advance::Skip);
    EXPECT_EQ(round.advance(questions, wasAsked), QuizRound::Advance::Show);
    EXPECT_EQ(round.currentQuestion(), 1);
    EXPECT_EQ(round.advance(questions, wasAsked), QuizRound::Advance::Skip);
    EXPECT_EQ(round.advance(questions, wasAsked), QuizRound::Advance::Reset);
    asked.clear();
    EXPECT_EQ(round.restartFromFirst(questions, wasAsked), QuizRound::Advance::Show);
    EXPECT_EQ(round.currentQuestion(), 0);
}

TEST(QuizRound, OrderingSortsTiersAndMarkersStayApartFromTheAppsKeys) {
    auto questions = withBonuses({300, 100, 200, 100});
    Random chance(7);
    orderQuestions(questions, {}, chance);
    // Just the bonuses are compared, since chance takes part in the ordering and the two questions
    // worth 100 may come in either order.
    std::vector<float> bonuses;
    for (const auto& question : questions) bonuses.push_back(question.bonus);
    EXPECT_EQ(bonuses, (std::vector<float>{100, 100, 200, 300}));

    // A question's text can equal one of the app's own keys. The prefix keeps its marker from
    // overwriting that entry.
    EXPECT_EQ(askedMarkerKey({.question = "QHUSERID"}), "asked:QHUSERID");
}

TEST(Player, TheShownScoreClimbsInWholeNumbersAndSettlesOnTheTotal) {
    Player player{.scoreCount = 150};
    // One frame at 60 per second must move the shown score part of the way towards 150, and in
    // whole points.
    player.climb(1.0f / 60);
    EXPECT_GT(player.score, 0);
    EXPECT_LT(player.score, 150);
    EXPECT_EQ(player.score, std::floor(player.score));
    player.settle();
    EXPECT_EQ(player.score, 150);
    // Halved bonuses leave fractions behind: 100 × 0.5 × 0.5 × 4 + 50.00001 comes to slightly over
    // 150, and settling must still show exactly 150.
    player.scoreCount = 100 * 0.5f * 0.5f * 4 + 50.00001f;
    player.settle();
    EXPECT_EQ(player.score, 150);
}

}  // namespace
}  // namespace qh::quiz
