/*
 * Fills a square letter grid by laying words one after another, and starts again from an empty
 * grid whenever a word finds no place. `placeWords` turns away hopeless input, then a `Placer`
 * makes the attempts. Each word first tries to cross letters already laid, then a limited number
 * of random starts. Blank cells get random capitals only once every word is down, so filler never
 * blocks a word. A `Placer` serves one call, since success moves its grid out.
 */
#include "games/words/wordsearch/rules/placement.h"

#include <algorithm>

namespace qh::wordsearch {
namespace {

constexpr char kEmpty = ' ';

struct Step {
    int columns;
    int rows;
};
// The order must match `enabledDirections`, clockwise from up. Rows count downwards, so up is row
// -1.
constexpr std::array<Step, 8> kSteps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

class Placer {
public:
    Placer(int size, Random& random, const PlacementSettings& settings)
        : grid_{.size = size}, random_(random), tries_(settings.triesBeforeResetting) {
        for (std::size_t slot = 0; slot < kSteps.size(); ++slot)
            if (settings.enabledDirections[slot]) possibleDirections_.push_back(kSteps[slot]);
    }

    std::optional<LetterGrid> place(std::span<const std::string> words) {
        for (; grid_.resetCount < kMostResets; ++grid_.resetCount) {
            // A failed attempt passes through the loop's increment, so `resetCount` ends as the
            // number of failures before the success.
            if (!placedCharacters(words)) continue;
            for (char& letter : grid_.letters)
                if (letter == kEmpty) letter = static_cast<char>('A' + random_.below(26));
            return std::move(grid_);
        }
        return std::nullopt;
    }

private:
    int cellCount() const { return grid_.size * grid_.size; }

    bool placedCharacters(std::span<const std::string> words) {
        grid_.letters.assign(cellCount(), kEmpty);
        grid_.words.clear();
        // Words are laid in the order given and the first failure ends the attempt, so on success
        // entry i of `grid_.words` belongs to entry i of `words`.
        return std::ranges::all_of(words, [this](const std::string& word) {
            return addedWordUsingCorrespondingCharacter(word) || addedWordAtRandom(word);
        });
    }

    bool addedWordUsingCorrespondingCharacter(const std::string& word) {
        for (int index = 0; index < std::ssize(word); ++index)
            for (int cell = 0; cell < cellCount(); ++cell)
                if (grid_.letters[cell] == word[index] && validDirection(word, cell, index)) return true;
        return false;
    }

    bool addedWordAtRandom(const std::string& word) {
        for (int tries = 0; tries < tries_; ++tries)
            if (validDirection(word, random_.below(cellCount()), 0)) return true;
        return false;
    }

    /// Lays the word with its letter `index` on `cell`, in any direction that has room.
    bool validDirection(const std::string& word, int cell, int index) {
        random_.shuffle(possibleDirections_);
        for (const Step step : possibleDirections_) {
            // Steps back from the crossing cell to the word's first letter. With size 10, cell 34,
            // index 2 and a step to the right, column 4 - 2 = 2 and row 3, so the word starts at
            // cell 32.
            const int column = cell % grid_.size - index * step.columns;
            const int row = cell / grid_.size - index * step.rows;
            if (!fits(word, column, row, step)) continue;
            lay(word, row * grid_.size + column, step.rows * grid_.size + step.columns);
            return true;
        }
        return false;
    }

    bool fits(const std::string& word, int column, int row, Step step) const {
        for (const char letter : word) {
            if (!canAddCharacter(letter, column, row)) return false;
            column += step.columns;
            row += step.rows;
        }
        return true;
    }

    bool canAddCharacter(char letter, int column, int row) const {
        // The bounds come first because a column off the edge would otherwise index a cell of the
        // neighbouring row.
        if (column < 0 || column >= grid_.size || row < 0 || row >= grid_.size) return false;
        const char present = grid_.letters[row * grid_.size + column];
        return present == kEmpty || present == letter;
    }

    void lay(const std::string& word, int start, int offset) {
        const int length = static_cast<int>(word.size());
        for (int k = 0; k < length; ++k) grid_.letters[start + k * offset] = word[k];
        // The end is the last letter's own cell: four letters from 32 with offset 1 end at 35.
        grid_.words.push_back({word, start, start + (length - 1) * offset});
    }

    LetterGrid grid_;
    Random& random_;
    int tries_;
    std::vector<Step> possibleDirections_;
};

}  // namespace

std::optional<LetterGrid> placeWords(std::span<const std::string> words, int size, Random& random,
                                     const PlacementSettings& settings) {
    // A word longer than the side fits no line, diagonals included, and would use up every reset.
    const auto hopeless = [&](const std::string& word) { return word.size() < 2 || std::ssize(word) > size; };
    if (size < 2 || std::ranges::any_of(words, hopeless)) return std::nullopt;
    return Placer(size, random, settings).place(words);
}

}  // namespace qh::wordsearch
