/*
 * Takes a picture of the scene when a game ends and words the message to share. The change to
 * GameOver starts capture, which waits a frame and then replaces the previous picture. The message
 * is built afresh from the current score at each call.
 */
#include "games/memory/patterns/screenshot_sharer.h"

#include "games/memory/services/app_info.h"
#include "games/memory/services/tolvo.h"
#include "platform/base/strings.h"
#include "platform/graphics/frame_capture.h"
#include "platform/graphics/stage.h"
#include "platform/scene/scene_manager.h"

namespace qh::patterns {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // cannot loop forever. The text in from must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void ScreenshotSharer::onCreate() {
    sharedImageFormat = SharedImageType::PNG;
    claim(*this);
}

void ScreenshotSharer::onEnable() {
    GameManager::GameStateChanged.subscribe(*this, &ScreenshotSharer::gameStateChanged);
}

void ScreenshotSharer::onDisable() {
    GameManager::GameStateChanged.unsubscribe(*this);
}

void ScreenshotSharer::gameStateChanged(GameState state, GameState /*old*/) {
    if (state != GameState::GameOver || disableSharing || sharedImageFormat == SharedImageType::GIF) return;
    start(capture());
}

Task ScreenshotSharer::capture() {
    // The frame that shows the revealed pattern is drawn first.
    co_await nextFrame();
    captured_ = Sprite::fromBitmap(pngFilename, frameCapture().capture(paintScene(scenes().active())));
}

std::string ScreenshotSharer::ConstructShareMessage() const {
    const std::string& name = game_services::appInfo().APP_NAME;
    // A hashtag ends at a space, so an app named My Game gets the tag #MyGame.
    std::string tag = name;
    std::erase(tag, ' ');
    std::string message = shareMessage;
    const auto* score = Tolvo::ScoreManager::Instance();
    replaceAll(message, "[score]", std::to_string(score ? score->Score() : 0));
    replaceAll(message, "[#AppName]", "#" + tag);
    replaceAll(message, "[AppName]", name);
    return message;
}

}  // namespace qh::patterns
