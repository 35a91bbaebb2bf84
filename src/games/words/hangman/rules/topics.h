#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace qh::hangman {

/// Relative to the assets folder.
inline constexpr std::string_view kTopicsFile = "Hangman/topics.json";

/// The settings of one `HMTopics`.
struct Topic {
    std::string topic;
    /// All the words in one text, joined by the first character of `splitCharacter`.
    std::string words;
    std::string splitCharacter = "_";
    Color topicColor = kBlack;

    /// The words in capitals. One with no letter to guess, which could never be solved, is left out.
    std::vector<std::string> wordList() const;
};

/// Malformed topics, and those with no word to play, are logged and left out.
std::vector<Topic> parseTopics(std::string_view text);

}  // namespace qh::hangman
