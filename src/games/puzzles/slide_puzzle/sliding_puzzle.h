#pragma once

#include "games/puzzles/slide_puzzle/rules/slide_board.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/ui/toggle.h"

namespace qh::slide_puzzle {

/// One difficulty: its picture and its pieces per side.
struct puzzle {
    Sprite image;
    int size = 3;
    std::string name;
};

/// A picture cut into squares to slide back into place, against the clock.
class SlidingPuzzle : public Component {
public:
    struct Settings {
        /// Pieces are dragged; otherwise a tap moves them.
        bool slide = true;
        bool centerVertically = false;
        float dragTileScale = 1.05f;
        float spawnEffectTime = 0.6f;
        Color borderEffectColor = kWhite.withAlpha(0.55f);
        /// Between cells, in units.
        float spacing = 6;
    };

    explicit SlidingPuzzle(Settings settings) : settings_(settings) {}

    std::vector<puzzle> puzzles;
    Handle<Node> tilesPanel;
    Handle<Text> levelLabel;
    Handle<Text> timerLabel;
    /// Easy, medium, hard and expert.
    std::array<Handle<Text>, 4> bestTimeTexts;
    Handle<Node> CompleteGamePopUp;
    Handle<Text> CompletedGamePopUPTitle;
    Handle<Node> WinnerIconPS;
    Handle<Node> RestartIconPS;
    Handle<Node> ClosePopUpPS;
    Handle<Toggle> IsSliderEasyonToggle;
    /// While it shows, the pieces stay put.
    Handle<Node> helpOverlay;

    void newGamePS() { newGame(0); }
    void newGameMediumPS() { newGame(1); }
    void newGameHardPS() { newGame(2); }
    void newGameExpertPS() { newGame(3); }
    void OpenLevelMenuPS();
    void CloseLevelMenuPS();
    void Toggle_NumberLabelsOff(bool on);
    void reload();

    const SlideBoard& board() const { return board_; }
    bool timer() const { return timer_; }
    float time() const { return time_; }
    bool built() const { return built_; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onLayout() override;

private:
    Task addBaseTiles();
    Task endGame();
    void newGame(int level);
    /// Takes every piece off the board.
    void clearAll();
    /// Whether a piece stands on the cell.
    bool hasMainTile(int cell) const;
    void makePiece(int number);
    void loadLastTile();
    Rect cellRect(int cell) const;
    int cellNear(Vec2 point) const;
    void press(Vec2 point);
    void dragTo(Vec2 point);
    void release();
    void afterMove();
    Node& pieceNode(int number) const { return *pieces_[static_cast<std::size_t>(number - 1)]; }

    Settings settings_;
    SlideBoard board_{3};
    int size = 3;
    float cellWidth = 0;
    float spacing_ = 0;
    int isSliderEasy = 1;
    bool displayNumbers = true;
    bool timer_ = false;
    float time_ = 0;
    int bestTimeRecorderSwitchPS = 0;
    bool built_ = false;
    bool canMove = false;
    int emptyBaseTileIndex = 0;
    int clickedMainTile = 0;
    int closestBaseTile = -1;
    Vec2 startDragPosition{0};
    Sprite sourceImage;
    std::vector<Handle<Node>> pieces_;
    Handle<Node> lastTile_;
};

}  // namespace qh::slide_puzzle
