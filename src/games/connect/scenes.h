#pragma once

#include "platform/scene/scene_manager.h"

namespace qh::connect {

namespace names {
inline constexpr const char* kStart = "ConnectStart";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLevelMenu = "LevelMenu";
inline constexpr const char* kGame = "Game";
}  // namespace names

/// The start-up scene, the main menu, the level menu and the game screen.
void defineScenes(SceneManager& manager);

void buildGame(Scene& scene);
void buildMainMenu(Scene& scene);
void buildLevelMenu(Scene& scene);

}  // namespace qh::connect
