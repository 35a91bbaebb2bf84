/*
 * Parses the clue list into a map from each word to its clues and a count of those handed out,
 * then ranks words for a fill and deals out clues. Ranking only reads that count; taking a clue
 * raises it, so the next ranking puts the word later, or drops it once its clues are spent.
 */
#include "clue_book.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace qh::crossword {
namespace {

// Feeds the letters through the generator one after another, so the lot depends on nothing but the
// word and the seed.
std::uint64_t lotOf(std::string_view word, std::uint64_t seed) {
    for (const char letter : word) seed = Random(seed + static_cast<std::uint64_t>(letter)).next();
    return seed;
}

}  // namespace

ClueBook::ClueBook(std::string_view text) {
    for (const auto line : splitLines(text)) {
        const auto fields = split(line, '|');
        const bool wellFormed = fields.size() >= 2 &&
                                std::ranges::none_of(fields, &std::string_view::empty) &&
                                std::ranges::all_of(fields[0], [](char c) { return c >= 'a' && c <= 'z'; });
        if (!wellFormed || entries_.contains(std::string(fields[0])))
            throw std::runtime_error("Malformed or repeated entry: " + std::string(line));
        entries_[std::string(fields[0])].clues = std::vector<std::string>(fields.begin() + 1, fields.end());
    }
}

std::vector<std::string> ClueBook::wordsByPreference(std::uint64_t seed) const {
    // Tuples compare field by field: an unused plural still comes before any word used once, and
    // the word itself settles equal lots.
    std::vector<std::tuple<std::size_t, bool, std::uint64_t, std::string>> ranked;
    // Plurals fit so easily that, left to chance, they would line two edges of every grid.
    for (const auto& [word, entry] : entries_)
        if (entry.used < entry.clues.size())
            ranked.emplace_back(entry.used, word.ends_with('s'), lotOf(word, seed), word);
    std::ranges::sort(ranked);

    std::vector<std::string> words;
    words.reserve(ranked.size());
    for (auto& rank : ranked) words.push_back(std::move(std::get<std::string>(rank)));
    return words;
}

// Throws std::out_of_range for an unknown word or one whose clues are spent.
const std::string& ClueBook::takeClue(const std::string& word) {
    auto& entry = entries_.at(word);
    return entry.clues.at(entry.used++);
}

}  // namespace qh::crossword
