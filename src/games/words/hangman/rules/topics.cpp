/*
 * Turns the topics text into Topic values, checking each entry while it is read, so that a topic
 * in the result has a valid colour and at least one word to guess.
 */
#include "games/words/hangman/rules/topics.h"

#include <algorithm>
#include <charconv>

#include "games/words/catalog/catalog.h"
#include "platform/base/strings.h"

namespace qh::hangman {
namespace {

Color readColor(const std::string& text) {
    constexpr const char* kFault = "its colour is not #RRGGBB";
    catalog::require(text.size() == 7 && text.front() == '#', kFault);
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so for #12GG56 the returned
    // pointer stands short of the end and the colour is refused.
    catalog::require(std::from_chars(text.data() + 1, end, rgb, 16).ptr == end, kFault);
    return Color::hex(static_cast<int>(rgb));
}

}  // namespace

std::vector<std::string> Topic::wordList() const {
    std::vector<std::string> list;
    // An empty splitCharacter falls back to the underscore, as front() needs at least one
    // character.
    for (const auto piece : split(words, splitCharacter.empty() ? '_' : splitCharacter.front())) {
        auto word = toUpper(trim(piece));
        // A piece such as 1984, or an empty one between two separators, has no letter and is
        // dropped.
        if (std::ranges::any_of(word, [](char c) { return c >= 'A' && c <= 'Z'; }))
            list.push_back(std::move(word));
    }
    return list;
}

std::vector<Topic> parseTopics(std::string_view text) {
    std::vector<Topic> topics;
    catalog::forEachEntry(text, "hangman topic", [&](const nlohmann::json& entry) {
        Topic read;
        read.topic = catalog::text(entry, "topic");
        read.words = catalog::text(entry, "words");
        read.splitCharacter = entry.value("splitCharacter", read.splitCharacter);
        read.topicColor = readColor(catalog::text(entry, "topicColor"));
        catalog::require(!read.wordList().empty(), "it has no words");
        topics.push_back(std::move(read));
    });
    return topics;
}

}  // namespace qh::hangman
