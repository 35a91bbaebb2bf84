// Makes the word scramble's boards and their category list:
//     make_scramble_boards tools/scramble_boards/themes.json assets
// A theme's "sizes" has one digit for each of its levels.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>

#include "board_maker.h"
#include "games/words/catalog/catalog.h"
#include "games/words/scramble/rules/categories.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace qh::scramble {
namespace {

using Json = nlohmann::ordered_json;

// The folders are made first because a board's file may go into one that does not exist yet;
// create_directories accepts those already there.
void save(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    catalog::require(writeFileAtomically(file, text), "Cannot write to the assets folder");
}

// Upper-cases the whole list before splitting and checking it, so the check and the boards see the
// same spelling. The result owns its strings and outlives `text`.
std::vector<std::string> wordsOf(const nlohmann::json& theme) {
    const auto text = toUpper(catalog::text(theme, "words"));
    const auto pieces = split(text, ' ');
    catalog::require(std::ranges::all_of(pieces, catalog::isCapitalWord), "A word is not all letters");
    return {pieces.begin(), pieces.end()};
}

// Compares the digits as characters, which order like their values: "4565" gives "4x4 TO 6x6", and
// "555" gives "5x5". `sizes` must hold at least one digit, as minmax needs a non-empty range.
std::string describeSizes(std::string_view sizes) {
    const auto [least, most] = std::ranges::minmax(sizes);
    return least == most ? fmt::format("{0}x{0}", least) : fmt::format("{0}x{0} TO {1}x{1}", least, most);
}

// Levels must be made in order with one maker: its word counts and the generator carry over from
// board to board, so changing one size can change the later boards of the theme. Other themes are
// unaffected, since each has its own seed and maker.
Json makeCategory(const nlohmann::json& theme, const std::filesystem::path& assets) {
    const auto name = catalog::text(theme, "name");
    const auto sizes = catalog::text(theme, "sizes");
    // Declared before the maker, which keeps a reference to it and draws from it in every make().
    Random random(theme.at("seed").get<std::uint64_t>());
    BoardMaker maker(wordsOf(theme), random);

    std::vector<std::string> levels;
    for (int level = 0; level < std::ssize(sizes); ++level) {
        // Subtracting '0' turns the digit into the side of the board: '5' becomes 5, a board of 25
        // letters.
        const auto board = maker.make(Utilities::FormatBoardId(name, level), sizes[level] - '0');
        save(assets / Utilities::boardFile(board.id), formatWordBoard(board));
        levels.push_back(fmt::format("{}", fmt::join(board.words, " ")));
    }
    return {{"name", name},
            {"displayName", theme.value("displayName", name)},
            {"description", describeSizes(sizes)},
            {"icon", catalog::text(theme, "icon")},
            {"levelInfos", levels}};
}

}  // namespace
}  // namespace qh::scramble

int main(int argc, char** argv) try {
    using namespace qh::scramble;
    std::string themesFile;
    std::filesystem::path assets;
    CLI::App options("Makes the word scramble's boards and their category list from a list of themes.",
                     "make_scramble_boards");
    options.set_version_flag("--version", "make_scramble_boards " QH_VERSION);
    options.add_option("themes", themesFile, "The themes, usually tools/scramble_boards/themes.json")
        ->required();
    options.add_option("assets", assets, "The assets folder to write into, usually assets")->required();
    CLI11_PARSE(options, argc, argv);
    try {
        const auto themes = qh::readFile(themesFile);
        qh::catalog::require(themes.has_value(), "Cannot read the themes file");
        auto categories = Json::array();
        // The parsed document is a temporary that the range-for keeps alive for the whole loop.
        for (const auto& theme : nlohmann::json::parse(*themes))
            categories.push_back(makeCategory(theme, assets));
        // Written last, so a theme that throws leaves the category list as it was, though boards
        // already saved stay on disk.
        save(assets / kCategoriesFile, categories.dump(2) + '\n');
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "make_scramble_boards: {}\n", error.what());
    return 1;
}
