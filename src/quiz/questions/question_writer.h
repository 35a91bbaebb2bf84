#pragma once

#include <span>
#include <string>

#include "quiz/questions/question.h"

namespace qh::quiz {

struct WriteSettings {
    /// Off for categories, whose questions have no source.
    bool sourceLinks = true;
};

/// The questions as a question-set document. It reads back only if every bonus and time is whole.
std::string writeQuestions(std::span<const Question> questions, const WriteSettings& settings = {});

}  // namespace qh::quiz
