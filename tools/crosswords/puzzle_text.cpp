/*
 * Writes a filled grid as tab-separated text: the name and size, a line for each cell, then the
 * across words and the down words with their clues. Clue numbers are settled first, because both
 * the cells and the word lists refer to them.
 */
#include "puzzle_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace qh::crossword {
namespace {

// Gives the row, column and length of the run through a cell; cell 12 in the run 10 to 14 of a 5
// by 5 grid gives 2, 0 and 5. A cell in no such run, as a block is, stands for itself with length
// 1.
std::string spanFields(const Grid& grid, const std::vector<Run>& runs, int cell, Direction way) {
    std::vector<int> span{cell};
    for (const auto& run : runs)
        if (run.way == way && std::ranges::find(run.cells, cell) != run.cells.end()) span = run.cells;
    return fmt::format("{}\t{}\t{}", span.front() / grid.size, span.front() % grid.size, span.size());
}

}  // namespace

std::string puzzleText(std::string_view name, const Grid& grid, ClueBook& book) {
    const auto runs = grid.runs();
    std::map<int, std::size_t> numberAt;
    // An across and a down run from one cell share a number: the second emplace changes nothing,
    // and the size does not grow.
    for (const auto& run : runs) numberAt.emplace(run.cells.front(), numberAt.size() + 1);

    auto text = fmt::format("{}\n{}\n", name, grid.size);
    for (int cell = 0; cell < std::ssize(grid.cells); ++cell) {
        const bool numbered = numberAt.contains(cell);
        text += fmt::format("{:d}\t{:d}\t{}\t{}\t{}\t0\t0\t{}\n", grid.cells[cell] == Grid::kBlock, numbered,
                            numbered ? numberAt.at(cell) : 0, grid.cells[cell],
                            spanFields(grid, runs, cell, Direction::Across),
                            spanFields(grid, runs, cell, Direction::Down));
    }
    for (const auto way : {Direction::Across, Direction::Down}) {
        text += fmt::format("{}\n", std::ranges::count(runs, way, &Run::way));
        for (const auto& run : runs) {
            if (run.way != way) continue;
            const auto word = grid.wordOf(run);
            // This spends a clue, so writing the same grid twice would not repeat the text.
            text += fmt::format("{}\t{}\t{}\n", numberAt.at(run.cells.front()), word, book.takeClue(word));
        }
    }
    return text;
}

}  // namespace qh::crossword
