/*
 * Declares the component that runs the pattern game's screens, and the small help component shown
 * on first launch. The public handles are filled in from outside and may stay empty. The public
 * methods serve as button actions, while the private ones react to the component's life cycle and
 * to game events.
 */
#pragma once

#include "games/memory/patterns/game_manager.h"
#include "kit/first_launch_help.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::patterns {

// Forward declarations are enough for the handles below; the source file includes the full types,
// which it needs to reach their members.
class CheckHit;
class ShareUIController;

/// The start, play and game-over screens, and the panels over them.
class UIManager : public Component {
public:
    Handle<Node> header;
    Handle<Node> title;
    Handle<Node> tapToStart;
    Handle<Node> menuButtons;
    Handle<Node> settingsUI;
    Handle<Node> gamePlay;
    Handle<Node> mouseCheck;
    Handle<Node> HelpButton;
    Handle<Node> scoreCirlces;
    Handle<Node> bestText;
    Handle<Node> reStartBtn;
    /// Gives up the running game; shown only while playing.
    Handle<Node> endGameBtn;
    // Hidden on the start screen and shown once the game-over count-up ends.
    Handle<Node> shareBtn;
    Handle<Node> leaderboardBtn;
    Handle<Node> achievementBtn;
    Handle<Node> shareUI;
    Handle<ShareUIController> shareUIController;
    // This pair and the music pair follow the sound service on each update.
    Handle<Node> soundOnBtn;
    Handle<Node> soundOffBtn;
    Handle<Node> musicOnBtn;
    Handle<Node> musicOffBtn;
    // The footer pair, swapped by its own two handlers.
    Handle<Node> PatternSoundOnButton;
    Handle<Node> PatternSoundOffButton;
    // Sits inside a tile: showing or hiding it acts on its parent node. The same goes for
    // countText.
    Handle<Text> score;
    Handle<Text> bestScore;
    Handle<Text> scoreTextWhenGameOver;
    Handle<Text> gameOverText;
    // Holds the same number as bestScore, but is hidden until the game-over screen is complete.
    Handle<Text> bestScoreText;
    Handle<Text> countText;
    // Fills up to the score's share of maxScore during the count-up.
    Handle<Image> scoreCircleImage;
    Handle<Image> scoreCircleImageMaxValue;
    // Set in one step to the best score's share of maxScore.
    Handle<Image> scoreBestCircleImage;
    // Supplies the two numbers whose difference is written to countText.
    Handle<CheckHit> checkHit;

    void StartGame();
    void EndGame();
    void RestartGame();
    void ToggleSound();
    void SoundButtonONFooterMenu();
    void SoundButtonOFFFooterMenu();
    void ToggleMusic();
    void ShowSettingsUI();
    void HideSettingsUI();
    void ShowShareUI();
    void HideShareUI();
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void ShowCharacterSelectionScene();
    void RateApp();
    void OpenTwitterPage();
    void OpenFacebookPage();
    void ButtonClickSound();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void reset();
    void showStartScreen();
    void showPlayScreen();
    void gameStateChanged(GameState state, GameState old);
    void scoreUpdated(int newScore);
    Task showGameOverScreen();

    bool isShowShareUI_ = false;
};

/// The first-launch help of the game.
class BrainTutorial : public kit::FirstLaunchHelp {
public:
    static constexpr const char* kFirstLaunchKey = "BrainTrainfirstlaunch";

    BrainTutorial() : FirstLaunchHelp(kFirstLaunchKey) {}

    void OpenBrainTraintutorial() { open(); }
    void CloseBrainTraintutorial() { close(); }
};

}  // namespace qh::patterns
