/*
 * Makes arithmetic questions whose numbers, points and time change from level to level. For each
 * question it gathers the signs allowed so far, draws two numbers and a sign, works out the result
 * and surrounds it with wrong answers. All draws come from the one generator passed in, so
 * changing their order changes the questions a given sequence yields.
 */
#include "quiz/rules/category_math.h"

#include <fmt/format.h>
#include <cmath>
#include <string>

namespace qh::quiz {
namespace {

// `fromQuestion` is compared with the question's number, counted from 1.
struct Operation {
    const char* sign;
    int fromQuestion;
};

// A sign other than the first three means division, so `second` must not be 0 then. For 1 by 8 the
// quotient 0.125 becomes 12.5 hundredths, rounds to the even 12 and gives 0.12.
double resultOf(int first, const std::string& sign, int second) {
    if (sign == "+") return first + second;
    if (sign == "-") return first - second;
    // Widened before multiplying, so a large product does not overflow an int.
    if (sign == "\u00D7") return static_cast<double>(first) * second;
    // Halves go to the even hundredth, as the default rounding of the platform does.
    return std::nearbyint(static_cast<double>(first) / second * 100) / 100;
}

}  // namespace

std::string numberText(double value) {
    if (value == std::floor(value)) return fmt::format("{}", static_cast<long long>(value));
    // Expects a value already rounded to hundredths: 2.5 is printed as 2.50 and cut to 2.5. A
    // non-zero decimal then stops the loop before the point.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    return text;
}

std::vector<Question> createMathQuestions(const MathSettings& settings, Random& chance) {
    const Operation operations[] = {{"+", settings.useAdditionAtLevel},
                                    {"-", settings.useSubtractionAtLevel},
                                    {"\u00D7", settings.useMultiplicationAtLevel},
                                    {"\u00F7", settings.useDivisionAtLevel}};
    std::vector<Question> questions;
    const int count = settings.totalLevels * settings.questionsPerLevel;
    for (int i = 0; i < count; ++i) {
        // With 5 questions per level, indexes 0 to 4 are level 0 and index 5 starts level 1.
        const int level = i / std::max(1, settings.questionsPerLevel);
        const int range = settings.numbersRange + level * settings.numbersRangeIncrease;
        std::vector<std::string> allowed;
        for (const auto& operation : operations) {
            if (operation.fromQuestion <= i + 1) allowed.emplace_back(operation.sign);
        }
        // Keeps the list from being empty when no sign is due yet, so there is something to pick.
        if (allowed.empty()) allowed.emplace_back("+");

        const int first = chance.range(1, range);
        const std::string sign = chance.pick(allowed);
        const int second = chance.range(1, range);
        const double result = resultOf(first, sign, second);

        Question& question = questions.emplace_back();
        question.question = fmt::format("{} {} {}", first, sign, second);
        question.bonus = static_cast<float>(settings.bonusPerQuestion + level * settings.bonusIncrease);
        question.time = static_cast<float>(settings.timePerQuestion + level * settings.timeIncrease);
        for (int k = 0; k < settings.answersPerQuestion; ++k) {
            // Squares keep the answers apart whatever the signs: for a result of 10 the others are
            // 9 or 11, 6 or 14, 1 or 19. The right answer is the first in the list.
            const double offset = static_cast<double>(k) * k * (chance.chance(0.5f) ? 1 : -1);
            question.answers.push_back(
                {.answer = numberText(k == 0 ? result : result + offset), .isCorrect = k == 0});
        }
    }
    return questions;
}

}  // namespace qh::quiz
