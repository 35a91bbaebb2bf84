#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "quiz/questions/question.h"

namespace qh::quiz {

struct ReadSettings {
    /// Off for categories, whose questions have no source.
    bool sourceLinks = true;
    /// When set, a document with more answers to a question than this draws a warning.
    std::optional<std::size_t> answerButtons{};
};

/// The playable questions of a question-set document, in its order; there may be none. A malformed
/// document is logged and gives nothing.
///
/// Documents are downloaded, so these are dropped with a warning: a record with no right answer or with a
/// malformed number or "correct" value, a picture or sound name that leads outside the resources, and a
/// link that is not http or https.
std::optional<std::vector<Question>> readQuestions(std::string_view document,
                                                   const ReadSettings& settings = {});

/// Reads a document in place of `questions` or, with `append`, after them. False leaves them as they were.
[[nodiscard]] bool loadQuestions(std::vector<Question>& questions, std::string_view document, bool append,
                                 const ReadSettings& settings = {});

}  // namespace qh::quiz
