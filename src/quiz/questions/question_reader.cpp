/*
 * Turns a question-set document into playable questions. The text first goes through the strict
 * parser, then a walk over the whole tree picks up the records, and each field fills one part of a
 * question. Two exception types set how much a fault costs: one gives up the document, the other a
 * single record. Bad picture names and links cost less still, as they are only blanked. The
 * caller's list is touched only after the reading has succeeded.
 */
#include "quiz/questions/question_reader.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "quiz/questions/strict_xml.h"

namespace qh::quiz {
namespace {

/// Ends the reading of the whole document. Never leaves this file.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends the reading of one record, which is then skipped. Never leaves this file.
struct UnreadableRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins the text of all descendants in document order, so words inside nested elements are kept
// and only their markup is lost. Comments add nothing. The recursion relies on the depth limit of
// the strict parser.
std::string textOf(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    std::string text;
    for (const auto child : node.children()) text += textOf(child);
    return text;
}

float wholeNumberOf(pugi::xml_node element) {
    const auto number = parseInt(textOf(element));
    // Gives up the record and does not fall back to 0, which would quietly put the question in
    // another tier.
    if (!number) throw UnreadableRecord(fmt::format("its {} is not a whole number", element.name()));
    return static_cast<float>(*number);
}

bool isMarkedCorrect(pugi::xml_node answer) {
    const auto mark = answer.attribute("correct");
    // A missing mark means a wrong answer, but a mark that is present and empty is neither true
    // nor false, and so costs the record.
    if (!mark) return false;
    const auto value = trim(mark.value());
    if (equalsIgnoringCase(value, "true")) return true;
    if (equalsIgnoringCase(value, "false")) return false;
    throw UnreadableRecord(
        fmt::format("its {} is marked neither true nor false", log::quoted(answer.name())));
}

std::string resourceName(std::string_view text) {
    const auto name = trim(text);
    // An empty name just means no picture or sound, so it draws no warning.
    if (name.empty()) return {};
    // A backslash separates folders on some systems.
    if (name.starts_with('/') || name.find('\\') != std::string_view::npos || !pathInside({}, name)) {
        log::warning("The name \"{}\" leads outside the resources and is ignored", log::quoted(name));
        return {};
    }
    return std::string(name);
}

std::string webLink(std::string_view text) {
    const auto link = trim(text);
    // Only the test uses the lower-case copy. The link is returned as written, since the path of a
    // web address can depend on case.
    const auto lower = toLower(link);
    if (link.empty() || lower.starts_with("http://") || lower.starts_with("https://")) {
        return std::string(link);
    }
    log::warning("The source link \"{}\" is not a web address and is ignored", log::quoted(link));
    return {};
}

// Looks for the word anywhere in the name, so numbered elements such as Answer1 and Answer2 match.
// Case matters.
bool isAnswerElement(pugi::xml_node node) {
    return node.type() == pugi::node_element &&
           std::string_view(node.name()).find("Answer") != std::string_view::npos;
}

class Reader {
public:
    explicit Reader(const ReadSettings& settings) : settings_(settings) {}

    // Callable only on a temporary or moved reader, because it gives its list of questions away
    // and is good for one document.
    std::vector<Question> read(std::string_view text) && {
        pugi::xml_document document;
        if (const auto fault = parseStrictXml(text, document)) throw Unreadable(*fault);
        readRecordsBelow(document);
        warnOfMissingButtons();
        return std::move(questions_);
    }

private:
    void readRecordsBelow(pugi::xml_node parent) {
        for (const auto child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "record") readRecord(child);
            // Goes on below a record as well, so a nested record is read as a question of its own,
            // after the one around it.
            readRecordsBelow(child);
        }
    }

    /// One bad number or mark costs its own question only, not the whole day's set.
    void readRecord(pugi::xml_node record) {
        Question question;
        try {
            for (const auto child : record.children()) {
                if (child.type() == pugi::node_element) readField(child, question);
            }
        } catch (const UnreadableRecord& fault) {
            // Fields are read in document order, so the quoted question is blank if the fault
            // comes before its text.
            log::warning("The question \"{}\" is skipped: {}", log::quoted(question.question), fault.what());
            return;
        }
        // This is also false for an empty list, so a record without answers is dropped here too.
        if (std::ranges::any_of(question.answers, &Answer::isCorrect)) {
            questions_.push_back(std::move(question));
        } else {
            log::warning("The question \"{}\" has no right answer and is skipped",
                         log::quoted(question.question));
        }
    }

    // Elements of other names are passed over, and a repeated element replaces what the earlier
    // one set. With source links switched off, a URL falls through in the same silent way.
    void readField(pugi::xml_node field, Question& question) {
        const std::string_view name = field.name();
        if (name == "Question") {
            question.question = textOf(field);
        } else if (name == "Image") {
            question.image = resourceName(textOf(field));
        } else if (name == "Sound") {
            question.sound = resourceName(textOf(field));
        } else if (name == "Video" && !textOf(field).empty()) {
            log::warning("The question \"{}\" has a video, and videos are not played",
                         log::quoted(question.question));
        } else if (name == "Followup") {
            question.followup = textOf(field);
            // pugixml gives an empty string for an absent attribute, which resourceName takes as
            // none.
            question.followupImage = resourceName(field.attribute("image").value());
            question.followupSound = resourceName(field.attribute("sound").value());
        } else if (name == "Bonus") {
            question.bonus = wholeNumberOf(field);
        } else if (name == "Time") {
            question.time = wholeNumberOf(field);
        } else if (name == "URL" && settings_.sourceLinks) {
            question.followupURL = webLink(textOf(field));
        } else if (name == "Answers") {
            question.answers = readAnswers(field);
        }
    }

    /// Every child takes a slot: a comment or stray text leaves a blank answer in its own.
    std::vector<Answer> readAnswers(pugi::xml_node list) {
        std::vector<Answer> answers;
        for (const auto slot : list.children()) {
            // The slot is added before the test, so skipped children still hold their position. An
            // answer, a comment and an answer give three entries, the middle one blank and not
            // correct.
            auto& answer = answers.emplace_back();
            if (!isAnswerElement(slot)) continue;
            answer = {.answer = textOf(slot),
                      .image = resourceName(slot.attribute("image").value()),
                      .sound = resourceName(slot.attribute("sound").value()),
                      .isCorrect = isMarkedCorrect(slot)};
            // Counts up to the last real answer: a comment between two answers makes it 3, a
            // comment after them leaves it at 2. Records that are skipped later have counted as
            // well.
            slotsNeeded_ = std::max(slotsNeeded_, answers.size());
        }
        return answers;
    }

    // One warning covers the whole document and names its largest need: with 4 buttons and
    // questions of 5 and 6 slots it asks for 6.
    void warnOfMissingButtons() const {
        if (!settings_.answerButtons || slotsNeeded_ <= *settings_.answerButtons || slotsNeeded_ <= 1) return;
        log::warning(
            "Some of the questions in the Xml file have more answers than the maximum number of Answer "
            "Objects you have in the game. Increase the number of Answer Objects to {} to accomodate the "
            "extra answers. Read more about it in the documentation file.",
            slotsNeeded_);
    }

    ReadSettings settings_;
    std::vector<Question> questions_;
    std::size_t slotsNeeded_ = 0;
};

}  // namespace

std::optional<std::vector<Question>> readQuestions(std::string_view document, const ReadSettings& settings) {
    try {
        return Reader(settings).read(document);
    } catch (const Unreadable& fault) {
        log::error("The question set cannot be read: {}", fault.what());
        return std::nullopt;
    }
}

bool loadQuestions(std::vector<Question>& questions, std::string_view document, bool append,
                   const ReadSettings& settings) {
    auto read = readQuestions(document, settings);
    if (!read) return false;
    // Clearing waits until the reading has succeeded. A readable document with no playable
    // question still counts as success, and without `append` it leaves the list empty.
    if (!append) questions.clear();
    std::ranges::move(*read, std::back_inserter(questions));
    return true;
}

}  // namespace qh::quiz
