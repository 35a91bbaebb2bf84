/*
 * Finds the cells and the clue of the word through a cell from the start and end stored in that
 * cell, without searching for blocks. Only contains accepts any position; the other two index the
 * grid unchecked.
 */
#include "games/words/crossword/rules/crossword.h"

#include <algorithm>

namespace qh::crossword {

bool Crossword::contains(Pos pos) const {
    return pos.rowIndex >= 0 && pos.rowIndex < size && pos.colIndex >= 0 && pos.colIndex < size;
}

std::vector<Pos> Crossword::wordAt(Pos pos, Direction way) const {
    std::vector<Pos> word;
    if (!at(pos).hasWord(way)) return word;
    const Pos first = at(pos).startPos(way);
    const Pos last = at(pos).endPos(way);
    // An across span from (2, 1) to (2, 3) yields columns 1, 2 and 3 of row 2. An end before the
    // start yields nothing.
    for (int row = first.rowIndex; row <= last.rowIndex; ++row)
        for (int column = first.colIndex; column <= last.colIndex; ++column) word.push_back({row, column});
    return word;
}

const CrosswordClue* Crossword::clueAt(Pos pos, Direction way) const {
    if (!at(pos).hasWord(way)) return nullptr;
    const auto& clues = way == Direction::Across ? acrossClues : downClues;
    // Clues are matched by the number in the word's first cell, whichever cell was asked about.
    const auto found = std::ranges::find(clues, at(at(pos).startPos(way)).number, &CrosswordClue::number);
    return found == clues.end() ? nullptr : &*found;
}

}  // namespace qh::crossword
