/*
 * Fills categories with questions, joined from subcategories, read from a document or made as
 * sums, and shares the sums with the controller and category on the same node.
 */
#include "quiz/play/category.h"

#include "platform/base/random.h"
#include "platform/scene/node.h"
#include "quiz/play/kvr_game_controller.h"
#include "quiz/questions/question_reader.h"
#include "quiz/questions/question_writer.h"

namespace qh::quiz {

void Category::UpdateSubcategories() {
    std::vector<Question> merged;
    for (const auto& subcategory : subcategories) {
        if (subcategory)
            merged.insert(merged.end(), subcategory->questions.begin(), subcategory->questions.end());
    }
    // Replaces the old list, so joining again does not pile up duplicates.
    questions = std::move(merged);
}

std::optional<std::vector<Question>> Category::LoadXml(std::string_view document, bool append) {
    if (!loadQuestions(questions, document, append, {.sourceLinks = false})) return std::nullopt;
    return questions;
}

std::string Category::SaveXml() const {
    return writeQuestions(questions, {.sourceLinks = false});
}

void CategoryMath::onStart() {
    // Sums already made are kept until the flag is set again.
    if (!quizChanged) return;
    CreateQuestions();
    quizChanged = false;
}

void CategoryMath::CreateQuestions() {
    questions = createMathQuestions(settings, chance());
    if (auto* controller = node().get<KVRGameController>()) controller->SetQuestions(questions);
    if (auto* category = node().get<Category>()) category->questions = questions;
}

}  // namespace qh::quiz
