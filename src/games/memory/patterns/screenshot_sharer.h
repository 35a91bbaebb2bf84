#pragma once

#include <string>

#include "games/memory/patterns/game_manager.h"
#include "games/memory/services/kept_instance.h"
#include "platform/graphics/sprite.h"

namespace qh::patterns {

enum class SharedImageType { PNG, GIF, Both };

/// Takes a picture of the screen when a game ends, for the share panel to preview.
class ScreenshotSharer : public Component, public game_services::KeptInstance<ScreenshotSharer> {
public:
    bool disableSharing = false;
    SharedImageType sharedImageFormat = SharedImageType::Both;
    std::string shareMessage = "Awesome! I've just scored [score] in [AppName]! [#AppName]";
    std::string pngFilename = "screenshot";

    const Sprite& CapturedScreenshot() const { return captured_; }
    /// The message with the score and the app's name filled in.
    std::string ConstructShareMessage() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void gameStateChanged(GameState state, GameState old);
    Task capture();

    Sprite captured_;
};

}  // namespace qh::patterns
