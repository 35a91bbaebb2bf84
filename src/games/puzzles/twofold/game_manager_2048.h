#pragma once

#include "games/puzzles/twofold/rules/board.h"
#include "games/puzzles/twofold/tile_2048.h"
#include "kit/first_launch_help.h"
#include "platform/audio/audio_source.h"

namespace qh::twofold {

enum class GameState2048C { Playing, GameOver, WaitingForMoveToEnd };

/// The effects switch and the clips of this game.
class SoundManager2048C : public Component {
public:
    bool fxEnable = false;
    AudioClip mergeTile;
    AudioClip clickButton;
    AudioClip gameWin;
    AudioClip gameOver;
    Handle<AudioSource> source;
};

/// The board: moves, merges, new tiles, the end of a game and the sound switch.
class GameManager2048C : public Component {
public:
    /// When the landscape layout is chosen, the board shrinks to this share of its place this long after
    /// the game opens.
    static constexpr float kLandscapeBoardScale = 0.85f;
    static constexpr float kLandscapeDelay = 2.5f;

    /// Seconds per step of an animated move; 0 or less moves at once.
    float delay = 0.04f;

    GameState2048C state = GameState2048C::Playing;
    Board board;
    Handle<Node> youWinText;
    Handle<Node> gameOverText;
    Handle<Text> gameOverScoreText;
    Handle<Node> gameOverPanel;
    Handle<Node> btSoundOn;
    Handle<Node> btSoundOff;
    /// While it shows, the board takes no moves.
    Handle<Node> helpOverlay;
    Handle<Node> GameBoardObj;

    void Move(MoveDirection direction);
    void NewGameButtonHandler();
    void CheckSoundFxHandler();
    void PlaySound(const AudioClip& clip);
    SoundManager2048C* sounds() const { return soundManager.get(); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Task animatedMove(MoveDirection direction);
    Task loadNewGame();
    void applyStep(const Step& step);
    Tile2048C& tileAt(Place place) const {
        return *AllTiles[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column)];
    }
    void show();
    void addTile();
    void afterMove();
    void win();
    void lose();

    Handle<SoundManager2048C> soundManager;
    /// The landscape layout still waiting to be applied; an animated move that ends stops it.
    TaskHandle landscapeChange;
    std::array<std::array<Handle<Tile2048C>, kSide>, kSide> AllTiles;
};

/// Arrow keys, one move a frame.
class InputManager2048C : public Component {
protected:
    void onUpdate() override;
};

/// Swipes of the first touch, or of the mouse.
class TouchInputManager2048C : public Component {
public:
    /// Window pixels.
    float minSwipeDist = 50;
    float maxSwipeTime = 1.5f;

    /// The move of a swipe, if it counts as one. Distances are in window pixels, y downward.
    std::optional<MoveDirection> swipeOf(Vec2 travel, double seconds) const;

protected:
    void onUpdate() override;

private:
    bool isSwipe = false;
    double fingerStartTime = 0;
    Vec2 fingerStartPos{0};
};

/// The first-launch help overlay.
class Tutorial2048Classic : public kit::FirstLaunchHelp {
public:
    Tutorial2048Classic() : FirstLaunchHelp("Classic2048firstlaunch") {}

    void CloseSlidingtutorial() { close(); }
    void OpenSlidingtutorial() { open(); }
};

}  // namespace qh::twofold
