/*
 * Switches between the screens of the game by activating and deactivating their nodes, and starts,
 * pauses, continues or leaves a run. Overlays such as pause and game over disable the launcher's
 * component, so that taps on them don't aim. Restarting and leaving reset VarsOrbix and then load
 * a scene; a flag in the preferences carries the wish to play on at once across that reload.
 */
#include "games/arcade/balls_vs_blocks/menus_orbix.h"

#include "core/scene_names.h"
#include "games/arcade/balls_vs_blocks/achievements.h"
#include "games/arcade/balls_vs_blocks/main_ball.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "platform/base/numbers.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::balls {

// Does nothing when the active scene has no such node, or the node no AudioSource.
void playSound(std::string_view name) {
    if (Node* node = scenes().active().find(name)) {
        if (auto* source = node->get<AudioSource>()) source->play();
    }
}

void MenusOrbix::onStart() {
    showStars(*numberOfStarsMainMenu);
    const int language = prefs().getInt("currentLanguage");
    if (language >= 0 && language < kLanguages) {
        bestScoreMainMenu->text = std::string(kBestPrefixes[static_cast<std::size_t>(language)]) +
                                  std::to_string(prefs().getInt("OrbixbestScore"));
    }
    // Left by RestartGame before the reload. It is cleared before play begins, so the next
    // ordinary load stops at the main menu.
    if (prefs().getInt("restartTheGame") == 1) {
        prefs().setInt("restartTheGame", 0);
        beginPlay();
    }
}

void MenusOrbix::click() {
    if (buttonClickSound) buttonClickSound->play();
}

void MenusOrbix::showStars(Text& text) {
    text.text = std::to_string(prefs().getInt("numberOfStars"));
}

// Disables only the component, not the node: the launcher stays in the scene while
// MainBall::onDisable hides its aiming lines and ball count. Enabling it makes the launcher forget
// earlier presses.
void MenusOrbix::setLauncherOn(bool on) {
    if (Node* launcher = mainBall.get()) {
        if (auto* ball = launcher->get<MainBall>()) ball->setEnabled(on);
    }
}

void MenusOrbix::beginPlay() {
    upperMenu->setActive(true);
    mainMenuBouncingBall->setActive(false);
    mainBall->setActive(true);
    mainMenu->setActive(false);
}

// Games are counted here and not in beginPlay, so a run begun through RestartGame doesn't add to
// numberOfGames.
void MenusOrbix::StartTheGame() {
    click();
    beginPlay();
    const int games = saturatingAdd(prefs().getInt("numberOfGames"), 1);
    prefs().setInt("numberOfGames", games);
    if (games >= 10) unlockAchievement("play10Games", "play 10 Games");
    if (games >= 100) unlockAchievement("play100Games", "play 100 Games");
    if (games >= 1000) unlockAchievement("play1000Games", "play 1000 Games");
}

void MenusOrbix::AchievementsMenu() {
    click();
    achievementsUI->setActive(true);
}

void MenusOrbix::ExitAchievementsMenu() {
    click();
    achievementsUI->setActive(false);
}

void MenusOrbix::BallsShop() {
    showStars(*numberOfStarsShop);
    click();
    ballsShop->setActive(true);
}

void MenusOrbix::ExitBallsShop() {
    showStars(*numberOfStarsMainMenu);
    click();
    ballsShop->setActive(false);
    // The menu ball shows the skin that was chosen.
    if (mainMenuBouncingBall->active()) {
        mainMenuBouncingBall->setActive(false);
        mainMenuBouncingBall->setActive(true);
    }
}

void MenusOrbix::ExitToMainMenu() {
    click();
    VarsOrbix::RestartAllVariables();
    scenes().reload();
}

void MenusOrbix::ShowGameoverMenu() {
    playSound("gameOverSound");
    setLauncherOn(false);
    gameoverMenuUI->setActive(true);
}

void MenusOrbix::ShowPauseMenu() {
    playSound("pauseButtonSound");
    setLauncherOn(false);
    appClock().timeScale = 0;
    pauseMenuUI->setActive(true);
}

void MenusOrbix::HidePauseMenu() {
    click();
    setLauncherOn(true);
    // A volley that was sped up before the pause goes on at normal speed.
    appClock().timeScale = 1;
    pauseMenuUI->setActive(false);
}

void MenusOrbix::ContinueGame() {
    click();
    for (Node* object : scene().findAllWithTag("object")) {
        // Resting rows lie 0.85 apart from 4.55 down, so the one at 0.30 stays and those at -0.55,
        // -1.40 and -2.25 go. The lowest row left then needs four more steps to leave the field.
        if (object->position.y < field::kContinueClearY) {
            object->setActive(false);
            object->destroy();
        }
    }
    setLauncherOn(true);
    gameoverMenuUI->setActive(false);
}

void MenusOrbix::SpeedUpGame() {
    click();
    // Lasts until endVolley sets the scale back to 1, or a pause is closed.
    appClock().timeScale = 5;
    if (Node* button = scene().find("speedUpButton")) button->setActive(false);
}

void MenusOrbix::RestartGame() {
    click();
    // Has to be stored before the reload, since onStart of the new scene reads it.
    prefs().setInt("restartTheGame", 1);
    VarsOrbix::RestartAllVariables();
    scenes().reload();
}

void MenusOrbix::ResetVariables() {
    VarsOrbix::RestartAllVariables();
}

void MenusOrbix::ExitToHome() {
    click();
    VarsOrbix::RestartAllVariables();
    scenes().load(scene_name::kHome);
}

}  // namespace qh::balls
