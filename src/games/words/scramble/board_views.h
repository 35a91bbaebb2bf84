#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/words/scramble/rules/board_state.h"
#include "games/words/screens/object_pool.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/event.h"
#include "platform/ui/drag_area.h"

namespace qh::scramble {

/// One letter tile, on the board or in the word grid.
class LetterTile : public Component {
public:
    Handle<Image> backgroundImage;
    Handle<Text> letterText;
    Color backgroundNormalColor;
    Color backgroundSelectedColor;
    Color letterNormalColor;
    Color letterSelectedColor;
    /// For a letter that stands in the word grid as part of a found word.
    Color backgroundFoundColor;
    Color letterFoundColor;

    int TileIndex = 0;
    bool Selected = false;
    bool Found = false;
    char Letter = 0;

    void SetLetter(char letter);
    void SetSelected(bool on);
    void ShowFound();
};

/// The square of letter tiles that the player drags across.
class LetterBoard : public Component {
public:
    Handle<Node> letterTileContainer;
    /// A share of a tile's side: the part of it that a finger has to reach.
    float tileTouchOffset = 0.8f;
    float tileSpacing = 10;
    bool enableLine = true;
    Handle<Node> lineContainer;

    Event<const std::string&, const std::vector<Handle<LetterTile>>&, bool> OnWordFound;
    Event<const std::string&> OnSelectedWordChanged;

    std::vector<Handle<LetterTile>> letterTiles;
    std::vector<Handle<LetterTile>> selectedLetterTiles;
    std::vector<std::string> currentWords;
    std::vector<std::string> foundWords;
    int currentBoardSize = 0;
    float currentTileSize = 0;
    std::string selectedWord;

    void Initialize();
    void Setup(const BoardState& state);
    /// The tile under a point of the screen, taking it if the path allows.
    void UpdateSelectedTiles(Vec2 pixel);
    void TrySelectWord();
    bool CheckCanSelectTile(const LetterTile& tile) const;
    /// Where a tile's cell is, in the line's space.
    Vec2 cellCentre(int index) const;

private:
    void Reset();

    std::vector<Handle<Node>> cells_;
};

/// Draws the path of the selection through the centres of its tiles.
class SelectionLine : public Component {
public:
    Handle<LetterBoard> board;
    Color color;

    void paint(Painter& painter) override;
};

struct GridTile {
    Handle<Node> gridTileObject;
    Handle<LetterTile> letterTileObject;
    bool displayed = false;
    char letter = 0;
};

/// One row of blanks for each word, filled as words are found and hints are taken.
class WordGrid : public Component {
public:
    Handle<Node> tileContainer;
    Handle<Node> animationContainer;
    float tileSize = 40;
    float spaceBetweenLetters = 4;
    float spaceBetweenWords = 18;
    float spaceBetweenRows = 8;

    std::vector<std::string> currentWords;
    std::map<std::string, std::vector<GridTile>> allGridTiles;

    void Initialize();
    void Setup(const BoardState& state);
    bool DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex);
    void FoundWord(const std::string& word, const std::vector<Handle<LetterTile>>& tiles,
                   std::function<void()> finished);
    /// The tile size that the rows use now: at most `tileSize`, less when a word is wider than the grid.
    float shownTileSize() const { return shownTileSize_; }

private:
    void Reset();
    void DisplayLetter(GridTile& tile);
    void arrange(Node& container);

    std::unique_ptr<wordgame::ObjectPool> tilePool_;
    float shownTileSize_ = 40;
};

}  // namespace qh::scramble
