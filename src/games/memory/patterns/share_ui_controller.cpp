/*
 * Shows the share preview as either a still picture or an animated clip, depending on ImageType.
 * Enabling the panel or calling SwitchFormat() goes through load(), which turns on one view and
 * turns off the other. Share() branches on the same field, and both of its branches only write to
 * the log.
 */
#include "games/memory/patterns/share_ui_controller.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace qh::patterns {

// The tint is set again on each update, so a direct write to the public ImageType recolours the
// buttons too, though only load() changes the preview.
void ShareUIController::onUpdate() {
    if (gifButtonImage)
        gifButtonImage->color = ImageType == ImageFormat::GIF ? buttonEnableColor : buttonDisableColor;
    if (pngButtonImage)
        pngButtonImage->color = ImageType == ImageFormat::PNG ? buttonEnableColor : buttonDisableColor;
}

void ShareUIController::SwitchFormat() {
    ImageType = ImageType == ImageFormat::GIF ? ImageFormat::PNG : ImageFormat::GIF;
    load();
}

void ShareUIController::load() {
    if (ImageType == ImageFormat::PNG) return loadStaticImage();
    LoadAnimatedClip(clipStartDelay);
}

void ShareUIController::loadStaticImage() {
    if (noImageMsg) noImageMsg->setActive(!ImgTex);
    if (ImgTex && staticImage) {
        staticImage->sprite = ImgTex;
        const Vec2 size = ImgTex.size();
        // A 1080 by 1920 picture gives 0.5625, the same as the initial 9/16. Without a picture the
        // previous ratio stays.
        aspect_ = size.x / size.y;
    }
    if (clipPlayer) clipPlayer->setActive(false);
    // With no picture the image node is hidden, leaving noImageMsg in its place.
    if (staticImage) staticImage->node().setActive(static_cast<bool>(ImgTex));
}

void ShareUIController::LoadAnimatedClip(float /*playStartDelay*/) {
    if (staticImage) staticImage->node().setActive(false);
    if (clipPlayer) clipPlayer->setActive(true);
    // No clip is ever recorded, so the player only says so.
    after(0, [this] {
        if (noClipMsg) noClipMsg->setActive(true);
    });
}

void ShareUIController::Share() {
    if (ImageType == ImageFormat::PNG) return SharePNG();
    ShareGIF();
}

void ShareUIController::SharePNG() {
    if (!ImgTex) return log::info("SharePNG failed: no captured screenshot.");
    log::info("Sharing a picture is not available in this build.");
}

void ShareUIController::ShareGIF() {
    log::info("Sharing a clip is not available in this build.");
}

void ShareUIController::ShowToolbar() {
    if (toolbar) toolbar->setActive(true);
}

}  // namespace qh::patterns
