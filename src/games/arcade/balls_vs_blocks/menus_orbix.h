#pragma once

#include "platform/audio/audio_source.h"
#include "platform/graphics/text.h"

namespace qh::balls {

/// The screens of the game, on "Canvas": main menu, play, pause, game over, shop and achievements.
class MenusOrbix : public Component {
public:
    Handle<Node> mainBall;
    Handle<Node> mainMenuBouncingBall;
    Handle<Node> mainMenu;
    Handle<Node> ballsShop;
    Handle<Node> upperMenu;
    Handle<Node> gameoverMenuUI;
    Handle<Node> pauseMenuUI;
    Handle<Node> achievementsUI;
    Handle<Text> bestScoreMainMenu;
    Handle<Text> numberOfStarsMainMenu;
    Handle<Text> numberOfStarsShop;
    Handle<AudioSource> buttonClickSound;

    void StartTheGame();
    void AchievementsMenu();
    void ExitAchievementsMenu();
    void BallsShop();
    void ExitBallsShop();
    void ExitToMainMenu();
    void ShowGameoverMenu();
    void ShowPauseMenu();
    void HidePauseMenu();
    void ContinueGame();
    void SpeedUpGame();
    void RestartGame();
    void ResetVariables();
    /// Leaves the game for the app's home screen.
    void ExitToHome();

protected:
    void onStart() override;

private:
    void click();
    void setLauncherOn(bool on);
    void beginPlay();
    void showStars(Text& text);
};

/// Plays one of the sounds kept on the object "SoundOrbix", found by its name.
void playSound(std::string_view name);

}  // namespace qh::balls
