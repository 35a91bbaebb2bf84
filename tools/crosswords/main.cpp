// Makes the crosswords and their section list:
//     make_crosswords tools/crosswords/clues.txt assets
// Saved progress names a puzzle by its section and place, so a released grid should not change.
// The clue list has next to no words to spare: another seed or puzzle needs more of them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>
#include <set>

#include "fill.h"
#include "games/words/crossword/rules/sections.h"
#include "platform/base/files.h"
#include "puzzle_text.h"

namespace qh::crossword {
namespace {

constexpr int kPuzzlesPerSection = 12;
constexpr int kMostPatterns = 2'000'000;
constexpr int kMostGuesses = 1500;

struct SectionPlan {
    const char* displayName;
    const char* uniqueId;
    std::uint64_t seed;
    /// Small grids have only a handful of patterns to take turns with.
    bool repeatsPatterns;
    PatternSettings pattern;
};

constexpr SectionPlan kPlans[] = {
    {"Quick",
     "quick",
     5,
     true,
     {.size = 5, .fewestBlocks = 2, .mostBlocks = 6, .longestWord = 5, .mostThreeLetterWords = 4}},
    {"Classic",
     "classic",
     9,
     false,
     {.size = 9, .fewestBlocks = 14, .mostBlocks = 19, .longestWord = 9, .mostThreeLetterWords = 14}},
    {"Grand",
     "grand",
     11,
     false,
     {.size = 11, .fewestBlocks = 23, .mostBlocks = 28, .longestWord = 8, .mostThreeLetterWords = 18}},
};

Grid makeGrid(const SectionPlan& plan, Random random, const ClueBook& book, std::set<std::string>& patterns) {
    for (int tries = 0; tries < kMostPatterns; ++tries) {
        const auto pattern = drawPattern(plan.pattern, random);
        const auto wordSeed = random.next();
        if (!pattern || patterns.contains(pattern->cells)) continue;
        const auto grid = fillGrid(*pattern, book.wordsByPreference(wordSeed), kMostGuesses);
        if (!grid) continue;
        if (plan.repeatsPatterns) patterns.clear();
        patterns.insert(pattern->cells);
        return *grid;
    }
    throw std::runtime_error(fmt::format("Too few clued words are left for section {}", plan.uniqueId));
}

void write(const std::filesystem::path& path, std::string_view text) {
    if (!writeFileAtomically(path, text)) throw std::runtime_error("Cannot write " + path.string());
}

nlohmann::ordered_json makeSection(const SectionPlan& plan, ClueBook& book,
                                   const std::filesystem::path& assets) {
    Random seeds(plan.seed);
    std::set<std::string> patterns;
    std::vector<std::string> files;
    for (int number = 1; number <= kPuzzlesPerSection; ++number) {
        const Grid grid = makeGrid(plan, Random(seeds.next()), book, patterns);
        files.push_back(fmt::format("Crosswords/{}_{:02}.txt", plan.uniqueId, number));
        write(assets / files.back(), puzzleText(fmt::format("{} {}", plan.displayName, number), grid, book));
    }
    return {{"displayName", plan.displayName}, {"uniqueId", plan.uniqueId}, {"crosswordFiles", files}};
}

void makeAll(const std::filesystem::path& clues, const std::filesystem::path& assets) {
    const auto text = readFile(clues);
    if (!text) throw std::runtime_error("Cannot read " + clues.string());
    ClueBook book(*text);
    std::filesystem::create_directories((assets / kSectionsFile).parent_path());

    // The largest grids are the hardest to fill, so they have the first pick of the words.
    auto sections = nlohmann::ordered_json::array();
    for (std::size_t index = std::size(kPlans); index-- > 0;)
        sections[index] = makeSection(kPlans[index], book, assets);
    write(assets / kSectionsFile, sections.dump(2) + '\n');
}

}  // namespace
}  // namespace qh::crossword

int main(int argc, char** argv) try {
    std::string clues;
    std::string assets;
    CLI::App options("Makes the crosswords and their section list from a clue list.", "make_crosswords");
    options.set_version_flag("--version", "make_crosswords " QH_VERSION);
    options.add_option("clues", clues, "The clue list, usually tools/crosswords/clues.txt")->required();
    options.add_option("assets", assets, "The assets folder to write into, usually assets")->required();
    CLI11_PARSE(options, argc, argv);
    qh::crossword::makeAll(clues, assets);
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
}
