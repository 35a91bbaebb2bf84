/*
 * Orders the questions, steps through them and works out what each answer is worth. A round runs
 * from begin to advance, which the caller repeats on Skip, then show, answer or timeUp, and close.
 * The index, the tier's count of right answers and the remaining bonus carry over between these
 * calls.
 */
#include "quiz/rules/quiz_round.h"

#include <algorithm>
#include <cmath>

namespace qh::quiz {

void orderQuestions(std::vector<Question>& questions, const OrderSettings& settings, Random& chance) {
    if (settings.randomizeQuestions) chance.shuffle(questions);
    if (settings.sortQuestions) {
        std::ranges::sort(questions, [](const Question& a, const Question& b) { return a.bonus < b.bonus; });
    }
}

std::string askedMarkerKey(const Question& question) {
    return "asked:" + question.question;
}

void QuizRound::begin() {
    // advance steps before it looks, so a 1-based first question of 1 starts at -1 and lands on
    // index 0.
    currentQuestion_ = settings_.firstQuestion - 2;
    questionCount_ = 0;
    correctAnswers_ = 0;
    wrongAnswers_ = 0;
    mistakeCount_ = 0;
    bonus_ = 0;
}

QuizRound::Advance QuizRound::advance(std::span<const Question> questions, const AskedTest& asked) {
    const int count = static_cast<int>(questions.size());
    const auto wasAsked = [&](int index) {
        return settings_.dontRepeatQuestions && index >= 0 && index < count &&
               asked(questions[static_cast<std::size_t>(index)]);
    };
    bool used = false;
    if (questionCount_ < settings_.questionsPerGroup) {
        ++currentQuestion_;
        // Only the index is past the end here; restartFromFirst puts it back to 0.
        if (settings_.dontRepeatQuestions && currentQuestion_ >= count) return Advance::Reset;
        used = wasAsked(currentQuestion_);
    } else {
        // The tier has had its right answers: move on to the first question worth more.
        const bool inside = currentQuestion_ >= 0 && currentQuestion_ < count;
        const float tier = inside ? questions[static_cast<std::size_t>(currentQuestion_)].bonus : 0;
        // With bonuses 100, 100, 100, 200 and the index at 1, this stops at index 3. If no
        // question is worth more, it stops at the count, and the range test keeps the bonus from
        // being read there.
        do {
            ++currentQuestion_;
            used = used || wasAsked(currentQuestion_);
        } while (currentQuestion_ < count &&
                 questions[static_cast<std::size_t>(currentQuestion_)].bonus <= tier);
        questionCount_ = 0;
    }
    return check(questions, asked, used);
}

QuizRound::Advance QuizRound::restartFromFirst(std::span<const Question> questions, const AskedTest& asked) {
    currentQuestion_ = 0;
    // The empty test comes before front(); an empty list then ends in End.
    const bool used = settings_.dontRepeatQuestions && !questions.empty() && asked(questions.front());
    return check(questions, asked, used);
}

QuizRound::Advance QuizRound::check(std::span<const Question> questions, const AskedTest& /*asked*/,
                                    bool used) const {
    if (used) return Advance::Skip;
    if (currentQuestion_ < 0 || currentQuestion_ >= static_cast<int>(questions.size())) return Advance::End;
    return Advance::Show;
}

void QuizRound::show(const Question& question) {
    // A question worth less than what was left of the last one begins the tier count anew.
    if (question.bonus < bonus_) questionCount_ = 0;
    bonus_ = question.bonus;
}

QuizRound::Outcome QuizRound::answer(bool correct) {
    if (correct) {
        ++questionCount_;
        ++correctAnswers_;
        return Outcome::Right;
    }
    // With a bonus of 100, a loss of 0.5 and two mistakes allowed, the first wrong answer leaves
    // 50 and the second ends the question at 0. The mistake count stays until close.
    bonus_ *= settings_.bonusLoss;
    ++mistakeCount_;
    if (mistakeCount_ < settings_.maximumMistakes) return Outcome::Wrong;
    bonus_ = 0;
    ++wrongAnswers_;
    return Outcome::Failed;
}

void QuizRound::timeUp() {
    ++wrongAnswers_;
}

void Player::climb(float deltaSeconds) {
    if (score >= scoreCount) return;
    // The factor is capped at 1 so that a long frame cannot carry the score past the total.
    score += (scoreCount - score) * std::min(1.0f, 10 * deltaSeconds);
    // Rounding up lets the climb finish: from 99 towards 100 a frame of 0.016 s gives 99.16, which
    // becomes 100.
    score = wholeScore(score);
}

void Player::settle() {
    // A displayed score already above the total is kept, never lowered.
    score = std::max(score, wholeScore(scoreCount));
}

float wholeScore(float total) {
    // A total such as 149.99998 from repeated halving still counts as 150.
    return std::ceil(total - 0.001f);
}

}  // namespace qh::quiz
