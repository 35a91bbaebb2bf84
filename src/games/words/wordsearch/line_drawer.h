#pragma once

#include <vector>

#include "games/words/wordsearch/word_search.h"
#include "platform/ui/drag_area.h"

namespace qh::wordsearch {

/// Draws a line from the cell where the finger went down to the one under it, and hands the two ends to
/// the word search when it is lifted. Kept lines mark the words found.
class LineDrawer : public Component {
public:
    struct Settings {
        float lineWidth = 30;
        bool lineWithCellWidth = true;
        /// Beyond the two centres, in cells.
        float lineEndLength = 0.9f;
        float lineTransparency = 0.45f;
        bool randomColors = true;
        Color lineColor = Color{0.04f, 0.48f, 0.46f, 0.45f};
    };

    LineDrawer(Settings initial, float reachInCells) : settings(initial), reach_(reachInCells) {}

    Settings settings;
    Handle<WordSearch> wordSearch;
    /// Where lines go: it covers the grid.
    Handle<Node> lineLayer;

    int startCharacterCell = -1;
    int endCharacterCell = -1;
    bool drawing = false;
    Handle<Node> currentLine;
    std::vector<Handle<Node>> lines;

    void undo();

protected:
    void onCreate() override;

private:
    void begin(const Pointer& pointer);
    void extend(const Pointer& pointer);
    void finish();
    int cellUnder(const Pointer& pointer) const;
    void stretch(Node& line, int from, int to) const;
    /// The cells a kept line joins, from its name.
    static std::pair<int, int> ends(const Node& line);

    float reach_;
};

/// Finds the cell within a generous reach, for a finger.
class DrawLinesTouchInput : public LineDrawer {
public:
    explicit DrawLinesTouchInput(Settings initial = {}) : LineDrawer(initial, 1 / 1.2f) {}
};

/// Finds the cell only when the pointer is on it.
class DrawLinesMouseInput : public LineDrawer {
public:
    explicit DrawLinesMouseInput(Settings initial = {}) : LineDrawer(initial, 0.5f) {}
};

}  // namespace qh::wordsearch
