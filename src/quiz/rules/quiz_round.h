#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "quiz/questions/question.h"

namespace qh::quiz {

struct OrderSettings {
    bool randomizeQuestions = true;
    /// By bonus, lowest first, so that each tier is worth more than the one before.
    bool sortQuestions = true;
};

/// Shuffles and then sorts by bonus. Questions of equal bonus keep no defined order.
void orderQuestions(std::vector<Question>& questions, const OrderSettings& settings, Random& chance);

/// The stored key that says a question has been shown. The prefix keeps downloaded texts from reaching
/// the app's own keys.
std::string askedMarkerKey(const Question& question);

/// Where a quiz stands, and how answers change it: which question comes next, what the current one is
/// still worth, and how many were right or lost.
class QuizRound {
public:
    struct Settings {
        /// Right answers per bonus tier, for all players together.
        int questionsPerGroup = 2;
        int maximumMistakes = 2;
        float bonusLoss = 0.5f;
        bool dontRepeatQuestions = true;
        /// 1-based.
        int firstQuestion = 1;
    };

    using AskedTest = std::function<bool(const Question&)>;

    enum class Advance {
        /// `currentQuestion` is the one to show.
        Show,
        /// It has been asked before: advance again.
        Skip,
        /// Every question has been asked: forget the markers, then call `restartFromFirst`.
        Reset,
        /// Past the last question.
        End,
    };

    enum class Outcome {
        Right,
        /// The question stays open.
        Wrong,
        /// The mistake limit was reached: no points, and a life lost.
        Failed,
    };

    QuizRound() = default;
    explicit QuizRound(const Settings& settings) : settings_(settings) { begin(); }

    void begin();
    /// Moves to the next question to ask, skipping the rest of a tier that has had its right answers.
    Advance advance(std::span<const Question> questions, const AskedTest& asked);
    Advance restartFromFirst(std::span<const Question> questions, const AskedTest& asked);
    /// The question at `currentQuestion` is being shown.
    void show(const Question& question);

    Outcome answer(bool correct);
    /// The timer ran out on the open question.
    void timeUp();
    /// The question is over; the next starts with a clean slate of mistakes.
    void close() { mistakeCount_ = 0; }

    Settings& settings() { return settings_; }
    int currentQuestion() const { return currentQuestion_; }
    int questionCount() const { return questionCount_; }
    int correctAnswers() const { return correctAnswers_; }
    int wrongAnswers() const { return wrongAnswers_; }
    int mistakeCount() const { return mistakeCount_; }
    /// What the open question is still worth.
    float bonus() const { return bonus_; }
    /// Right answers plus lost questions.
    int totalQuestions() const { return correctAnswers_ + wrongAnswers_; }

private:
    Advance check(std::span<const Question> questions, const AskedTest& asked, bool used) const;

    Settings settings_;
    int currentQuestion_ = -1;
    int questionCount_ = 0;
    int correctAnswers_ = 0;
    int wrongAnswers_ = 0;
    int mistakeCount_ = 0;
    float bonus_ = 0;
};

/// One player of a quiz. The displayed score climbs towards the running total.
struct Player {
    std::string name = "Player 1";
    float score = 0;
    float scoreCount = 0;
    float lives = 3;

    /// Moves the displayed score towards the total, as a whole number.
    void climb(float deltaSeconds);
    /// Shows the total at once, as climbing would end.
    void settle();
};

/// The points a question is worth in the end: whole numbers only.
float wholeScore(float total);

}  // namespace qh::quiz
