/*
 * Turns a drag over the letter grid into a line between two cells and lets the word search decide
 * whether it stays. begin makes the line, extend stretches it to the latest cell, and finish
 * submits the two ends. A kept line stores its cells in its node name, and undo reads them back
 * from there to withdraw the line.
 */
#include "games/words/wordsearch/line_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/random.h"
#include "platform/graphics/image.h"

namespace qh::wordsearch {

void LineDrawer::onCreate() {
    auto& area = node().getOrAdd<DragArea>();
    area.pressBegan.subscribe(*this, &LineDrawer::begin);
    area.dragged.subscribe(*this, &LineDrawer::extend);
    area.dragEnded.subscribe(*this, [this](const Pointer&) { finish(); });
    // A press that ends as a tap must be finished too, or the stub made by begin would stay on the
    // grid.
    area.tapped.subscribe(*this, [this](const Pointer&) { finish(); });
}

int LineDrawer::cellUnder(const Pointer& pointer) const {
    const WordSearch& search = *wordSearch;
    // In cells 60 wide, the touch reach of 1 / 1.2 allows 50 and the mouse reach of 0.5 allows 30.
    return search.closestCharacter(pointer.in(*search.grid), search.width * reach_);
}

void LineDrawer::begin(const Pointer& pointer) {
    if (!wordSearch || wordSearch->levelDone) return;
    if (currentLine) currentLine->destroyNow();
    startCharacterCell = cellUnder(pointer);
    // Until extend finds a cell there is no end, and finish discards such a line.
    endCharacterCell = -1;
    if (startCharacterCell < 0) return;
    Node& line = lineLayer->addChild("Line");
    Color color = settings.lineColor;
    if (settings.randomColors) {
        color = Color{chance().unit(), chance().unit(), chance().unit(), settings.lineTransparency};
        wordSearch->lastColor = color;
    }
    line.add<Image>(color, Box{1000});
    currentLine = line;
    // With both ends equal the distance is 0, so the line starts as a stub lineEndLength cells
    // long.
    stretch(line, startCharacterCell, startCharacterCell);
    drawing = true;
}

void LineDrawer::extend(const Pointer& pointer) {
    if (!drawing || !currentLine) return;
    const int cell = cellUnder(pointer);
    // Away from any cell the last end is kept, so lifting the finger there still submits that
    // cell.
    if (cell < 0) return;
    endCharacterCell = cell;
    stretch(*currentLine, startCharacterCell, endCharacterCell);
}

void LineDrawer::stretch(Node& line, int from, int to) const {
    const WordSearch& search = *wordSearch;
    const Vec2 a = search.cellCentre(from);
    const Vec2 b = search.cellCentre(to);
    const float thickness = settings.lineWithCellWidth ? search.width : settings.lineWidth;
    // Centres 120 apart in cells 60 wide give 120 + 60 * 0.9 = 174 with the default settings,
    // which is 27 beyond each centre.
    const float length = glm::distance(a, b) + search.width * settings.lineEndLength;
    line.anchors = Anchors::centered({length, thickness});
    // The anchors centre the line in the layer, so its position is the offset of the midpoint from
    // the layer's centre.
    line.position = (a + b) * 0.5f - lineLayer->rect().center();
    line.rotation = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>;
}

void LineDrawer::finish() {
    if (!drawing) return;
    drawing = false;
    Handle<Node> line = currentLine;
    // Forgetting the line here keeps the next begin from destroying one that is kept.
    currentLine = {};
    if (!line) return;
    if (startCharacterCell < 0 || endCharacterCell < 0 || startCharacterCell == endCharacterCell) {
        line->destroyNow();
        return;
    }
    wordSearch->drewNewLine(startCharacterCell, endCharacterCell, false);
    line->name = std::to_string(startCharacterCell) + "-" + std::to_string(endCharacterCell);
    // The verdict is read from checkUserWord after the call: 1 keeps the line. It is then reset,
    // so that it cannot count for a later line.
    if (wordSearch->checkUserWord == 1) {
        lines.push_back(line);
        wordSearch->checkUserWord = 0;
    } else {
        line->destroyNow();
    }
}

void LineDrawer::undo() {
    std::erase_if(lines, [](const Handle<Node>& line) { return !line; });
    if (lines.empty() || !wordSearch || wordSearch->levelDone) return;
    Handle<Node> line = lines.back();
    // Taken off the list before the check below, or the line would count as covering itself.
    lines.pop_back();
    const auto [start, end] = ends(*line);
    // A word stays found while another kept line still runs between its ends, either way round.
    const bool covered = std::ranges::any_of(lines, [&](const Handle<Node>& kept) {
        const auto [from, to] = ends(*kept);
        return (from == start && to == end) || (from == end && to == start);
    });
    if (!covered) wordSearch->drewNewLine(start, end, true);
    line->destroyNow();
}

std::pair<int, int> LineDrawer::ends(const Node& line) {
    // "12-47" gives 12 and 47. std::stoi throws on a name without numbers, so only lines that
    // finish has named may come here.
    const auto dash = line.name.find('-');
    return {std::stoi(line.name.substr(0, dash)), std::stoi(line.name.substr(dash + 1))};
}

}  // namespace qh::wordsearch
