#include "fill.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace qh::crossword {
namespace {

/// A bit for each letter of the alphabet.
using LetterSet = std::uint32_t;
constexpr LetterSet kAnyLetter = (1u << 26) - 1;

LetterSet setOf(char letter) {
    return 1u << (letter - 'a');
}

/// Whether one is the other, or the other with an ending: "act" and "acted" make a poor pair.
bool areAlike(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (!b.starts_with(a)) return false;
    b.remove_prefix(a.size());
    return b.empty() || b == "s" || b == "es" || b == "d" || b == "ed" || b == "r" || b == "er" || b == "ing";
}

/// The longest run first, then always the one most crossed by those before it, so that a bad guess
/// shows before unrelated ones are piled on it.
std::vector<Run> inFillingOrder(std::vector<Run> runs, std::size_t cellCount) {
    std::vector<bool> covered(cellCount);
    const auto urgency = [&](const Run& run) {
        const auto crossed = std::ranges::count_if(run.cells, [&](int cell) { return covered[cell]; });
        return 3 * crossed + std::ssize(run.cells);
    };
    for (auto next = runs.begin(); next != runs.end(); ++next) {
        std::iter_swap(next, std::ranges::max_element(next, runs.end(), {}, urgency));
        for (const int cell : next->cells) covered[cell] = true;
    }
    return runs;
}

/// A backtracking search that, after each guess, strikes out every word that no crossing word can meet.
class Filler {
public:
    Filler(Grid pattern, int mostGuesses)
        : grid_(std::move(pattern)),
          runs_(inFillingOrder(grid_.runs(), grid_.cells.size())),
          runsThrough_(grid_.cells.size()),
          candidates_(runs_.size()),
          chosen_(runs_.size()),
          guessesLeft_(mostGuesses) {
        for (std::size_t run = 0; run < runs_.size(); ++run)
            for (const int cell : runs_[run].cells) runsThrough_[cell].push_back(run);
    }

    std::optional<Grid> fill(std::span<const std::string> words) {
        Options options{std::vector<LetterSet>(grid_.cells.size(), kAnyLetter), {}};
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            for (const auto& word : words)
                if (word.size() == runs_[run].cells.size()) candidates_[run].push_back(&word);
            options.liveCount.push_back(candidates_[run].size());
        }
        std::vector<std::size_t> everyRun(runs_.size());
        std::iota(everyRun.begin(), everyRun.end(), 0);
        if (!narrow(options, everyRun) || !search(options, 0)) return std::nullopt;
        return grid_;
    }

private:
    struct Options {
        /// By cell.
        std::vector<LetterSet> letters;
        /// By run: its candidates that are still possible are the first so many.
        std::vector<std::size_t> liveCount;
    };

    bool search(const Options& options, std::size_t run) {
        if (run == runs_.size()) return true;
        std::vector live(candidates_[run].begin(), candidates_[run].begin() + options.liveCount[run]);
        std::ranges::sort(live);  // By address, which restores the order of preference.
        for (const std::string* word : live) {
            const auto alike = [&](const std::string* other) { return areAlike(*word, *other); };
            if (std::any_of(chosen_.begin(), chosen_.begin() + run, alike)) continue;
            if (--guessesLeft_ < 0) return false;
            Options next = options;
            if (guess(next, run, *word) && search(next, run + 1)) return true;
        }
        return false;
    }

    bool guess(Options& options, std::size_t run, const std::string& word) {
        chosen_[run] = &word;
        std::vector<std::size_t> pending;
        for (std::size_t k = 0; k < word.size(); ++k) {
            grid_.cells[runs_[run].cells[k]] = word[k];
            confine(options, run, k, setOf(word[k]), pending);
        }
        return narrow(options, std::move(pending));
    }

    /// Leaves only these letters for a cell of a run, and queues the crossing run if that is news to it.
    void confine(Options& options, std::size_t run, std::size_t k, LetterSet letters,
                 std::vector<std::size_t>& pending) const {
        const int cell = runs_[run].cells[k];
        if (std::exchange(options.letters[cell], letters) == letters) return;
        for (const std::size_t other : runsThrough_[cell])
            if (other != run && std::ranges::find(pending, other) == pending.end()) pending.push_back(other);
    }

    /// False when some run is left without a word.
    bool narrow(Options& options, std::vector<std::size_t> pending) {
        std::vector<LetterSet> seen;
        while (!pending.empty()) {
            const auto cheapest = std::ranges::min_element(
                pending, {}, [&](std::size_t run) { return options.liveCount[run]; });
            const std::size_t run = *cheapest;
            pending.erase(cheapest);

            const auto& cells = runs_[run].cells;
            const auto fits = [&](const std::string* word) {
                for (std::size_t k = 0; k < cells.size(); ++k)
                    if (!(options.letters[cells[k]] & setOf((*word)[k]))) return false;
                return true;
            };
            const auto first = candidates_[run].begin();
            const std::span live(first, std::partition(first, first + options.liveCount[run], fits));
            if (live.empty()) return false;
            options.liveCount[run] = live.size();

            seen.assign(cells.size(), 0);
            for (const std::string* word : live)
                for (std::size_t k = 0; k < cells.size(); ++k) seen[k] |= setOf((*word)[k]);
            for (std::size_t k = 0; k < cells.size(); ++k) confine(options, run, k, seen[k], pending);
        }
        return true;
    }

    Grid grid_;
    std::vector<Run> runs_;
    std::vector<std::vector<std::size_t>> runsThrough_;
    std::vector<std::vector<const std::string*>> candidates_;
    std::vector<const std::string*> chosen_;
    int guessesLeft_;
};

}  // namespace

std::optional<Grid> fillGrid(Grid pattern, std::span<const std::string> words, int mostGuesses) {
    return Filler(std::move(pattern), mostGuesses).fill(words);
}

}  // namespace qh::crossword
