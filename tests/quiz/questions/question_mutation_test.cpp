/*
 * Writes a small set of questions, damages the text in many ways and reads each variant under two
 * settings. The reader may return nothing, but a question it does return must have answers.
 */
#include <gtest/gtest.h>

#include "mutation/mutation.h"
#include "platform/base/log.h"
#include "quiz/questions/question_reader.h"
#include "quiz/questions/question_writer.h"

namespace qh::quiz {
namespace {

TEST(QuestionDocumentMutations, DamagedDocumentsGiveQuestionsOrNothing) {
    const std::vector<Question> questions{
        {.question = "Which river?",
         .image = "map",
         .answers = {{.answer = "Nile", .sound = "yes", .isCorrect = true}, {.answer = "Po"}},
         .followup = "The longest.",
         .followupURL = "https://example.org/?a=1&b=2",
         .bonus = 100,
         .time = 30},
        {.question = "Two?", .answers = {{.answer = "2", .isCorrect = true}}, .bonus = 2.5f, .time = 10}};
    // Damaged documents bring many warnings, so they are swallowed here. The listener is shared
    // state and is removed at the end.
    log::listen([](log::Level, const std::string&) {});
    for (const auto& text : mutation::variants(writeQuestions(questions), 13)) {
        for (const ReadSettings& settings :
             {ReadSettings{}, ReadSettings{.sourceLinks = false, .answerButtons = 4}}) {
            const auto read = readQuestions(text, settings);
            // Refusing a damaged document is an accepted outcome; getting through the variants
            // without a crash is part of the test.
            if (!read) continue;
            for (const auto& question : *read) {
                EXPECT_FALSE(question.answers.empty()) << text;
            }
        }
    }
    log::listen({});
}

}  // namespace
}  // namespace qh::quiz
