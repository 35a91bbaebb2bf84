#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qh::crossword {

/// Words and their clues. Each clue is handed out once, so a word comes back only with a new clue.
class ClueBook {
public:
    /// Each line is a word in lower case and its clues, all separated by '|'. Throws on any other line.
    explicit ClueBook(std::string_view text);

    /// The words that still have a clue: the least used first, and otherwise shuffled by the seed.
    /// Two words keep their order whatever else is in the book, so that editing it disturbs few puzzles.
    std::vector<std::string> wordsByPreference(std::uint64_t seed) const;

    const std::string& takeClue(const std::string& word);

private:
    struct Entry {
        std::vector<std::string> clues;
        std::size_t used = 0;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace qh::crossword
