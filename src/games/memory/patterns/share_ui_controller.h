#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::patterns {

enum class ImageFormat { GIF, PNG };
enum class ScaleMode { AutoHeight, AutoWidth };

/// The share panel: a preview of the picture taken at the end of the game.
class ShareUIController : public Component {
public:
    Sprite ImgTex;
    ImageFormat ImageType = ImageFormat::PNG;
    ScaleMode scaleMode = ScaleMode::AutoHeight;
    Color buttonEnableColor = kWhite;
    Color buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
    float clipStartDelay = 0.5f;

    /// Holds the preview; it takes the picture's proportions.
    Handle<Node> container;
    Handle<Image> staticImage;
    Handle<Node> noImageMsg;
    Handle<Node> clipPlayer;
    Handle<Node> noClipMsg;
    Handle<Node> toolbar;
    Handle<Image> gifButtonImage;
    Handle<Image> pngButtonImage;

    void SwitchFormat();
    void Share();
    void SharePNG();
    void ShareGIF();
    void ShowToolbar();
    void LoadAnimatedClip(float playStartDelay);
    void ShowGifExportingProgress(float /*progress*/) {}
    void ShowGifUploadingProgress(float /*progress*/) {}

    /// Width over height of what the container shows.
    float previewAspect() const { return aspect_; }

protected:
    void onEnable() override { load(); }
    void onUpdate() override;

private:
    void load();
    void loadStaticImage();

    float aspect_ = 9.0f / 16;
};

}  // namespace qh::patterns
