#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"

namespace qh::wordsearch {

/// Relative to the assets folder.
inline constexpr std::string_view kCategoriesFile = "WordSearch/categories.json";

struct wordPuzzle {
    int size = 0;
    /// Used while `textFileWords` is off.
    std::vector<std::string> words;
    /// Used while `textFileWords` is on.
    int numberOfWords = 0;
};

struct category {
    std::string name;
    /// An emoji.
    std::string icon;
    /// Separated by single spaces.
    std::string words;
    std::vector<wordPuzzle> wordPuzzles;
};

/// Malformed categories are logged and left out.
std::vector<category> parseCategories(std::string_view text);

/// The words of a category's text in capitals, each once, less any that is not two or more letters.
std::vector<std::string> splitWords(std::string_view text);

struct WordChoice {
    bool textFileWords = true;
    bool includeWordsWithSameLength = false;
};

/// The words to hide in a puzzle, or nothing when too few of the category's fit its grid.
std::optional<std::vector<std::string>> chooseWords(const category& source, const wordPuzzle& puzzle,
                                                    Random& random, WordChoice choice = {});

}  // namespace qh::wordsearch
