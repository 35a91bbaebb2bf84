/*
 * Checks that the shipped hangman topics hold words the game can play, and that the topic parser
 * drops bad entries while keeping the good ones.
 */
#include "games/words/hangman/rules/topics.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/base/files.h"

namespace qh::hangman {
namespace {

TEST(HangmanContent, EveryWordCanBeGuessedOnTheKeyboardAndFitsOneLine) {
    const auto topics = parseTopics(readFile(sharedFolder() / "assets" / kTopicsFile).value());
    ASSERT_EQ(topics.size(), 10u);
    for (const auto& topic : topics) {
        const auto words = topic.wordList();
        EXPECT_GE(words.size(), 40u) << topic.topic;
        // A set drops duplicates, so equal sizes mean that no word is listed twice.
        EXPECT_EQ(std::set(words.begin(), words.end()).size(), words.size()) << topic.topic;
        // One letter, 2 to 12 letters or spaces and one more letter make 4 to 14 characters, with
        // no space at either end.
        for (const auto& word : words) EXPECT_THAT(word, testing::MatchesRegex("[A-Z][A-Z ]{2,12}[A-Z]"));
    }
}

TEST(HangmanTopics, BadEntriesAndUnsolvableWordsCostNoOthers) {
    const auto topics = parseTopics(R"([
        {"topic": "No letters", "topicColor": "#000000", "words": "_12_ "},
        {"topic": "Bad colour", "topicColor": "#12345G", "words": "oak"},
        {"topic": 3, "topicColor": "#000000", "words": "oak"}, null,
        {"topic": "Trees", "topicColor": "#10A0fF", "splitCharacter": ";,", "words": "oak;;Scots pine;42;"}])");
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0].topicColor, Color::hex(0x10A0FF));
    // Empty pieces and 42, which has no letter, are dropped.
    EXPECT_THAT(topics[0].wordList(), testing::ElementsAre("OAK", "SCOTS PINE"));
    EXPECT_TRUE(parseTopics("").empty());
}

}  // namespace
}  // namespace qh::hangman
