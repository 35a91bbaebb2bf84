/*
 * Holds the question files under assets/bank and assets/categories to fixed standards, reading
 * them with the quiz's own loader. readFolder returns the questions keyed by file name without its
 * ending, and that name labels failures. One test checks form and uniqueness over both folders,
 * the others check the bank's size and links and the categories' tiers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "quiz/questions/question_reader.h"

namespace qh::quiz {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;
using testing::SizeIs;

using QuestionsByFile = std::map<std::string, std::vector<Question>>;

/// Fails on any warning too, since that is all a skipped record or a dropped link leaves behind.
QuestionsByFile readFolder(const char* folder) {
    QuestionsByFile files;
    log::listen([](log::Level, const std::string& line) { ADD_FAILURE() << line; });
    for (const auto& entry : fs::directory_iterator(sharedFolder() / "assets" / folder)) {
        if (entry.path().extension() != ".xml") continue;
        auto& questions = files[entry.path().stem().string()];
        // An unreadable file is passed on as an empty document, which the loader refuses, so it
        // fails here instead of passing as a set without questions.
        EXPECT_TRUE(loadQuestions(questions, readFile(entry.path()).value_or(""), false)) << entry.path();
    }
    // The listener turns each log line into a failure, so it has to go before other tests log on
    // purpose.
    log::listen({});
    return files;
}

void expectSoundForm(const Question& question) {
    SCOPED_TRACE(question.question);
    EXPECT_THAT(question.question, AllOf(testing::EndsWith("?"), SizeIs(Le(300))));
    EXPECT_THAT(question.followup, SizeIs(AllOf(Ge(10), Le(200))));

    std::set<std::string> answers;
    // Answers are compared in lower case: Paris and paris fall together, the set shrinks to three
    // and the size check fails.
    for (const auto& answer : question.answers) answers.insert(toLower(answer.answer));
    EXPECT_THAT(question.answers, SizeIs(4));
    EXPECT_THAT(answers, AllOf(SizeIs(4), Each(SizeIs(AllOf(Ge(1), Le(80))))));
    EXPECT_EQ(std::ranges::count_if(question.answers, &Answer::isCorrect), 1);

    if (!question.image.empty()) {
        EXPECT_TRUE(fs::exists(sharedFolder() / "assets/Images" / (question.image + ".svg")));
    }
}

TEST(QuestionContent, EveryQuestionIsSoundAndAskedOnce) {
    // Shared by both folders, so a question in the bank may not return in a category, even in
    // other capitals.
    std::set<std::string> asked;
    for (const auto* folder : {"bank", "categories"}) {
        for (const auto& [name, questions] : readFolder(folder)) {
            std::array<std::size_t, 4> rightByPosition{};
            for (const auto& question : questions) {
                expectSoundForm(question);
                EXPECT_TRUE(asked.insert(toLower(question.question)).second) << question.question;
                // Without a right answer the search ends at index 4 for four answers, and at()
                // throws instead of counting outside the array.
                const auto right = std::ranges::find_if(question.answers, &Answer::isCorrect);
                ++rightByPosition.at(static_cast<std::size_t>(right - question.answers.begin()));
            }
            // Keeps the right answer from favouring a position. In a file of 75 questions each
            // position needs at least 75 / 6 = 12 right answers, where an even spread gives about
            // 19.
            EXPECT_THAT(rightByPosition, Each(Ge(questions.size() / 6))) << name;
        }
    }
}

TEST(QuestionContent, TheBankHasEnoughOfEachTopicAllWithSources) {
    const auto bank = readFolder("bank");
    EXPECT_THAT(bank, SizeIs(6));
    for (const auto& [topic, questions] : bank) {
        EXPECT_GE(questions.size(), 75u) << topic;
        for (const auto& question : questions) {
            SCOPED_TRACE(question.question);
            EXPECT_THAT(question.followupURL,
                        testing::MatchesRegex("https://en\\.wikipedia\\.org/wiki/[A-Za-z0-9_%(),.-]+"));
            EXPECT_EQ(question.bonus, 100);
        }
    }
}

TEST(QuestionContent, EveryCategoryClimbsThroughFourFullTiers) {
    const auto categories = readFolder("categories");
    EXPECT_THAT(categories, SizeIs(6));
    for (const auto& [name, questions] : categories) {
        // The map sorts by bonus, so the tiers are compared in rising order, and a question with a
        // fifth bonus value adds an entry and fails the match.
        std::map<float, int> tiers;
        for (const auto& question : questions) ++tiers[question.bonus];
        EXPECT_THAT(tiers,
                    ElementsAre(Pair(100, Ge(8)), Pair(200, Ge(8)), Pair(300, Ge(8)), Pair(400, Ge(8))))
            << name;
    }
}

}  // namespace
}  // namespace qh::quiz
