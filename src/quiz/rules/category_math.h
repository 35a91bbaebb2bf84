#pragma once

#include <vector>

#include "platform/base/random.h"
#include "quiz/questions/question.h"

namespace qh::quiz {

struct MathSettings {
    int totalLevels = 10;
    int questionsPerLevel = 10;
    int answersPerQuestion = 4;
    /// Operands of level 0 are below this; each level adds `numbersRangeIncrease`.
    int numbersRange = 9;
    int numbersRangeIncrease = 10;
    int bonusPerQuestion = 100;
    int bonusIncrease = 100;
    int timePerQuestion = 5;
    int timeIncrease = 2;
    // The 1-based question number from which each operation may come up.
    int useAdditionAtLevel = 1;
    int useSubtractionAtLevel = 10;
    int useMultiplicationAtLevel = 20;
    int useDivisionAtLevel = 30;
};

/// Sums, level by level, each with the result and `answersPerQuestion` - 1 near misses.
std::vector<Question> createMathQuestions(const MathSettings& settings, Random& chance);

/// Whole numbers without a point, others with at most the digits they need: 7, 2.67, -3.
std::string numberText(double value);

}  // namespace qh::quiz
