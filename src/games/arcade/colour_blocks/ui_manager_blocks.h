/*
 * Declares the component that decides which parts of the colour blocks screens are visible. Its
 * handles start empty and the class never assigns them itself, so whoever builds the scene fills
 * them in; one left empty is passed over.
 */
#pragma once

#include "games/arcade/colour_blocks/game_state_blocks.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"

namespace qh::colour_blocks {

/// The start, playing, pause and game-over screens of colour blocks, its figures and sound buttons.
class UIManagerBlocks : public Component {
public:
    Handle<Node> mainCanvas;
    Handle<Node> header;
    Handle<Node> title;
    Handle<Node> gameOverTitle;
    // Follows the game's NoMoreMovesGO flag, copied in every frame.
    Handle<Node> NoMoreMovesBlockUI;
    Handle<Text> score;
    /// Shown and hidden with `score`.
    Handle<Node> scoreTile;
    Handle<Text> bestScore;
    /// The final score on the game-over screen.
    Handle<Text> finalScore;
    // Shown with the game-over card when the score service reports a new high score.
    Handle<Node> newBestScore;
    Handle<Node> playBtn;
    Handle<Node> restartBtn;
    Handle<Node> menuButtons;
    Handle<Node> settingsUI;
    Handle<Node> soundOnBtn;
    Handle<Node> soundOffBtn;
    Handle<Node> musicOnBtn;
    Handle<Node> musicOffBtn;
    Handle<Node> pauseDialog;
    Handle<Node> pauseBtn;
    Handle<Node> backGround;

    void StartGame();
    void EndGame();
    void RestartGame();
    void BackToMainMenu();
    void OpenPauseDialog();
    void ClosePauseDialog();
    void ToggleSound();
    void ToggleMusic();
    void ButtonClickSound();
    // Does nothing, since onUpdate sets the two sound buttons from the stored mute setting.
    void UpdateMuteButtons() {}
    void UpdateMusicButtons();
    void GoHome();

    void ShowStartUI();
    void ShowGameUI();
    void ShowGameOverUI();
    void Reset();

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    void onGameStateChanged(GameStateBlocks state, GameStateBlocks old);
    void onScoreUpdated(int newScore);
    void showScore(bool shown);
};

}  // namespace qh::colour_blocks
