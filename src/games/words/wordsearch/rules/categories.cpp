/*
 * Reads word search categories from JSON text and picks the words for a puzzle. parseCategories
 * reads each entry and its puzzles, whose own words go through splitWords at once. The category's
 * word list stays raw text until chooseWords splits it, drops what does not fit and draws from the
 * rest.
 */
#include "games/words/wordsearch/rules/categories.h"

#include <algorithm>

#include "games/words/catalog/catalog.h"
#include "platform/base/strings.h"

namespace qh::wordsearch {
namespace {

constexpr int kLargestGrid = 30;

wordPuzzle readPuzzle(const nlohmann::json& entry) {
    wordPuzzle puzzle{.size = catalog::number(entry, "size", 2, kLargestGrid),
                      .words = splitWords(entry.value("words", ""))};
    // Without an explicit number, a puzzle with its own words counts those that splitWords kept:
    // "CAT DOG CAT" gives 2. For a size of 10 the upper bound is 100.
    puzzle.numberOfWords = puzzle.words.empty() || entry.contains("numberOfWords")
                               ? catalog::number(entry, "numberOfWords", 1, puzzle.size * puzzle.size)
                               : static_cast<int>(puzzle.words.size());
    return puzzle;
}

}  // namespace

std::vector<category> parseCategories(std::string_view text) {
    std::vector<category> categories;
    catalog::forEachEntry(text, "word search category", [&](const nlohmann::json& entry) {
        category read;
        read.name = catalog::text(entry, "name");
        read.icon = entry.value("icon", "");
        read.words = entry.value("words", "");
        // at throws when the key is missing, while an empty list is caught by the check below.
        for (const auto& puzzle : entry.at("wordPuzzles")) read.wordPuzzles.push_back(readPuzzle(puzzle));
        catalog::require(!read.wordPuzzles.empty(), "it has no puzzles");
        categories.push_back(std::move(read));
    });
    return categories;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (const auto piece : split(text, ' ')) {
        // Capitals come before the duplicate check, so "cat a Cat dog" becomes CAT and DOG.
        auto word = toUpper(trim(piece));
        // A line needs two ends, so a single letter could never be found.
        if (word.size() >= 2 && catalog::isCapitalWord(word) && std::ranges::find(words, word) == words.end())
            words.push_back(std::move(word));
    }
    return words;
}

std::optional<std::vector<std::string>> chooseWords(const category& source, const wordPuzzle& puzzle,
                                                    Random& random, WordChoice choice) {
    // The puzzle's own words are returned whole and in order; numberOfWords plays no part here.
    if (!choice.textFileWords) return puzzle.words.empty() ? std::nullopt : std::optional(puzzle.words);

    // For a grid of size 10 the longest word has 10 letters, or 9 when words as long as the grid
    // are left out.
    const int longest = choice.includeWordsWithSameLength ? puzzle.size : puzzle.size - 1;
    auto words = splitWords(source.words);
    std::erase_if(words, [&](const std::string& word) { return std::ssize(word) > longest; });
    // Counted after the long words are gone, so the resize below can only shorten the list and
    // never pads it with empty words.
    if (puzzle.numberOfWords < 1 || std::ssize(words) < puzzle.numberOfWords) return std::nullopt;
    // Shuffling before the cut makes the words that remain a random draw, not the first ones of
    // the list.
    random.shuffle(words);
    words.resize(static_cast<std::size_t>(puzzle.numberOfWords));
    return words;
}

}  // namespace qh::wordsearch
