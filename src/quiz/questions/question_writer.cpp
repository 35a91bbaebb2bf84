/*
 * Builds the document as one string, from the declaration and root down through records, fields
 * and answers. Element names and marks are those the question reader looks for. Text and media
 * names pass through the same escaping before they are put between tags or quotes.
 */
#include "quiz/questions/question_writer.h"

#include <fmt/core.h>

#include <string_view>

#include "platform/base/numbers.h"

// Written by hand because the format escapes quotation marks in text too, which pugixml will not do.
namespace qh::quiz {
namespace {

std::string escaped(std::string_view text) {
    std::string result;
    // Works on one character at a time and never looks at its own output, so the ampersand of a
    // new entity is not escaped again. Bytes of multi-byte UTF-8 characters pass unchanged, as
    // none equals an ASCII character.
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            case '\'': result += "&apos;"; break;
            default: result += character;
        }
    }
    return result;
}

// Each attribute brings its own leading space, so the result can follow an element name directly,
// and is empty when there is neither picture nor sound.
std::string mediaAttributes(std::string_view image, std::string_view sound) {
    std::string attributes;
    if (!image.empty()) attributes += fmt::format(" image=\"{}\"", escaped(image));
    if (!sound.empty()) attributes += fmt::format(" sound=\"{}\"", escaped(sound));
    return attributes;
}

// Escapes the text only. The name and attributes are inserted as they are, so attributes must
// arrive already escaped, as those from mediaAttributes do.
std::string field(std::string_view name, std::string_view text, std::string_view attributes = {}) {
    return fmt::format("    <{0}{1}>{2}</{0}>\n", name, attributes, escaped(text));
}

std::string answerList(std::span<const Answer> answers) {
    std::string text = "    <Answers>\n";
    int number = 0;
    for (const auto& answer : answers) {
        // The number is raised once and used in both tags, so they match, starting with Answer1.
        // The bool is printed as true or false, the two marks the reader accepts.
        text += fmt::format("      <Answer{0}{1} correct=\"{2}\">{3}</Answer{0}>\n", ++number,
                            mediaAttributes(answer.image, answer.sound), answer.isCorrect,
                            escaped(answer.answer));
    }
    return text + "    </Answers>\n";
}

std::string record(const Question& question, const WriteSettings& settings) {
    std::string text = "  <record>\n" + field("Question", question.question);
    if (!question.image.empty()) text += field("Image", question.image);
    if (!question.sound.empty()) text += field("Sound", question.sound);
    text += answerList(question.answers);
    text +=
        field("Followup", question.followup, mediaAttributes(question.followupImage, question.followupSound));
    text += field("Bonus", formatGeneral(question.bonus));
    if (settings.sourceLinks) text += field("URL", question.followupURL);
    text += field("Time", formatGeneral(question.time));
    return text + "  </record>\n";
}

}  // namespace

std::string writeQuestions(std::span<const Question> questions, const WriteSettings& settings) {
    // Without questions this still gives a root element, which the strict parser insists on.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<data-set xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    for (const auto& question : questions) text += record(question, settings);
    return text + "</data-set>\n";
}

}  // namespace qh::quiz
