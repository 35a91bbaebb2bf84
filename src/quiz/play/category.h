#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "quiz/questions/question.h"
#include "quiz/rules/category_math.h"

namespace qh::quiz {

/// One category of the challenge: its face on the choosers and its questions.
class Category : public Component {
public:
    std::string categoryName;
    /// An emoji or an icon glyph.
    std::string categoryIcon;
    Color categoryColor = Color::hex(0xC45252);
    std::vector<Question> questions;
    std::vector<Handle<Category>> subcategories;
    Handle<Node> categoryObject;
    int categoryIndex = 0;
    bool alreadyUsed = false;

    /// The questions of all subcategories, one after another.
    void UpdateSubcategories();
    /// Reads a question set in place of the questions, or after them; nothing if it was refused.
    std::optional<std::vector<Question>> LoadXml(std::string_view document, bool append);
    std::string SaveXml() const;
};

/// A category of sums, made level by level.
class CategoryMath : public Component {
public:
    std::string categoryName;
    std::string categoryIcon;
    Color categoryColor = Color::hex(0xC45252);
    MathSettings settings;
    /// Set when the settings change; the questions are then made anew when the scene starts.
    bool quizChanged = true;
    std::vector<Question> questions;

    void CreateQuestions();

protected:
    void onStart() override;
};

}  // namespace qh::quiz
