#pragma once

#include "platform/base/color.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"

namespace qh::patterns {

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };

/// The timings of a game of patterns and the look of its tiles.
struct PatternSettings {
    int targetFrameRate = 30;
    /// Side of the grid, in the units the tiles are measured in.
    float gridEdgeSize = 420;
    float space = 10;
    float instantiateObjectAfter = 1.0f;
    /// Of the slide between levels, whose halves take half each.
    float disappearTime = 0.8f;
    float appearAfter = 0.8f;
    /// How long a tile of the pattern shows.
    float changePicAfter = 0.8f;
    float resetLevel = 0.4f;
    /// Where the game-over score circle is full.
    int maxScore = 100;
    Color wrongSelectionColor{0.77f, 0.32f, 0.32f, 1};
    bool showRemainedTilesCount = true;
    Color defaultSpriteColor{0.153f, 0.204f, 0.353f, 1};
    Color openedSpriteColor{0.992f, 0.745f, 0, 1};
};

/// The state of one game of patterns.
class GameManager : public Component {
public:
    using Settings = PatternSettings;

    explicit GameManager(Settings initial = {}) : settings(initial) {}

    Settings settings;

    /// The newest manager.
    static GameManager* Instance() { return instance_.get(); }
    /// Set by a restart, so that the reloaded scene skips its start screen. It is cleared once used.
    static inline bool isRestart = false;
    /// New state, then old state.
    static inline Event<GameState, GameState> GameStateChanged;

    GameState gameState() const { return _gameState; }
    void setGameState(GameState state);

    void StartGame() { setGameState(GameState::Playing); }
    void GameOver() { setGameState(GameState::GameOver); }
    void RestartGame(float delay);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

private:
    static inline Handle<GameManager> instance_;
    GameState _gameState = GameState::Prepare;
};

}  // namespace qh::patterns
