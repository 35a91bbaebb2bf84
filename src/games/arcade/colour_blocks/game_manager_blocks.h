#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "games/arcade/colour_blocks/game_state_blocks.h"
#include "games/arcade/colour_blocks/grid_unit_blocks.h"
#include "games/arcade/colour_blocks/rules/board.h"

namespace qh::colour_blocks {

class PentominoHolder;
class PentominoUnit;
class PlayerControllerBlocks;

/// The colour-blocks game: its board, the touch sampling, clearing, the dead-end test and the game states.
class GameManagerBlocks : public Component {
public:
    enum class TouchState { Enter = 0, Move = 1, Exit = 2 };

    struct Settings {
        int numberOfpolyominoUnitStandNextToEachOthers = 3;
        int numberOfColumns = 10;
        int numberOfRows = 10;
        /// World units between the centres of cells, and of a piece's units.
        float spacing = 2;
        Vec2 polyominoHolderDefaultScale{0.7f};
        float snapSpeed = 8;
        float rotateSpeed = 6;
        float dragSpeed = 12;
        /// World units the pointer must travel from where it touched before a piece is dragged.
        float touchOrDragThresHold = 1;
        Vec2 movingOffset{0, 3};
        float refillDelayTime = 0.3f;
        std::array<Color, 5> colorList{};
        Color gridShadowColor = kBlack;
        Color gridDefaultColor = kWhite;
        int numberOfStartColor = 2;
        int colorIncreasementStep = 20;
        int numberOfpolyominoType = 5;
        bool increaseNumberOfColorBaseOnPlayerScore = false;
        int targetFrameRate = 30;
    };

    explicit GameManagerBlocks(Settings initial) : settings(initial) {}

    Settings settings;
    /// The cell template.
    std::string gridUnitPreFab;
    /// Its world position is the board's centre.
    Handle<Node> gridPosition;
    /// Shown while the game is played.
    Handle<Node> polyominoHolder;
    Handle<PlayerControllerBlocks> playerController;
    /// Row by row.
    std::vector<Handle<GridUnitBlocks>> gridUnitList;

    // Touch sampling, once a physics step.
    bool touching = false;
    Vec2 lastRayPos{0};
    Vec2 deltaMousePosition{0};
    /// Where the touch first hit the play surface.
    Vec2 touchStartPos{0};

    int numberOfMinoHaveToSetInPlace = 0;
    int numberOfPentominiUnitHasSetInPlace = 0;
    std::vector<Handle<GridUnitBlocks>> gridUnitHasChanged;
    std::vector<Handle<PentominoUnit>> listToClear;
    /// While the no-more-moves notice shows.
    bool NoMoreMovesGO = false;

    static inline bool isRestart = false;
    static inline int _gameCount = 0;
    static inline Event<GameStateBlocks, GameStateBlocks> GameStateChanged;
    static inline Event<> PlayerDied;
    static inline Event<TouchState> TouchStateChange;

    static GameManagerBlocks* Instance() { return instance_.get(); }
    static int GameCount() { return _gameCount; }

    GameStateBlocks gameState() const { return _gameState; }
    void setGameState(GameStateBlocks state);

    void PrepareGame() { setGameState(GameStateBlocks::Prepare); }
    void StartGame();
    /// Only a game in play pauses, and only a paused one resumes: a game that ended stays over.
    void PauseGame() {
        if (_gameState == GameStateBlocks::Playing) setGameState(GameStateBlocks::Paused);
    }
    void UnPauseGame() {
        if (_gameState == GameStateBlocks::Paused) setGameState(GameStateBlocks::Playing);
    }
    void RestartGame(float delay);
    void ClearAll();
    void GameOver();
    void PlayerController_PlayerDied();
    void HidePlayer();
    void ShowPlayer();

    void GenerateGrid();
    void SetGridAtCenter();
    void CheckTouchState();

    void CheckGetPoint();
    /// Adds the group of the cell's colour that holds it, when it is big enough to clear.
    void CheckToClearNew(const GridUnitBlocks& cell);
    /// Appends the units not yet listed, in order.
    void AddToListToClear(std::span<const Handle<PentominoUnit>> units);
    void ClearPentomino();
    bool CheckEndGame();

    void OnPentominoHolderSnapToGrid(PentominoHolder& piece);
    void OnAPentominoHasSetInPlace(GridUnitBlocks& cell);
    void OnBarHasBeenRefilled();

    GridUnitBlocks* cellAt(Cell cell) const;
    /// The board as the rules see it.
    Board board() const;
    BoardGeometry geometry() const;
    /// A window pixel in world units, when it is over the play surface.
    std::optional<Vec2> worldAt(Vec2 pixel) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Task RestartAfter(float delay);
    Task DestroyPentomino(std::vector<Handle<PentominoUnit>> units);
    Task Wait2CheckEndGame();
    Task Wait4AllPentominoUnit();
    Task Wait2GameOver();
    void deadEndTest();

    GameStateBlocks _gameState = GameStateBlocks::Prepare;
    bool ending_ = false;
    // A press or release that came in a frame without a physics step waits for the next one.
    bool pendingPress_ = false;
    bool pendingRelease_ = false;
    bool stepPressed_ = false;
    bool stepReleased_ = false;
    std::uint64_t sampledFrame_ = ~std::uint64_t{0};
    static inline Handle<GameManagerBlocks> instance_;
};

}  // namespace qh::colour_blocks
