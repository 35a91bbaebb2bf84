#include "app/launch_scene.h"

#include "core/launch_ads.h"
#include "kit/page.h"

namespace qh {
namespace {

constexpr Vec2 kBarSize{280, 12};

}  // namespace

void buildLaunchScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    Node& middle = kit::column(canvas, "Middle", kit::kGap);
    middle.anchors = Anchors::centered({440, 330});
    middle.get<Stack>()->settings.alignment = 0.5f;
    Node& logo = kit::sized(kit::area(middle, "Logo"), 172);
    kit::picture(logo, "Icon", "Images/app_icon").node().anchors = Anchors::centered(Vec2{172});
    kit::sized(kit::label(middle, "Title", "Quillharbor", {.size = 46, .face = Typeface::Bold}), 64);
    kit::sized(kit::label(middle, "Tagline", "The news quiz, every day", kit::kBody, kit::kMutedOnInk), 32);

    Node& timer = canvas.addChild("TimerIcon", Anchors::pinned({0.5f, 0}, {kBarSize.x, 56}, {0, 96}));
    Node& clock = timer.addChild("Clock", Anchors::pinned({0, 0.5f}, Vec2{32}));
    kit::glyph(clock, "Icon", kit::icon::kTimer, 30, kit::kMutedOnInk);
    const Anchors track = Anchors::pinned({1, 0.5f}, {kBarSize.x - 44, kBarSize.y});
    timer.addChild("Track", track).add<Image>(kit::kSlate, Box{kBarSize.y / 2});
    auto& bar = timer.addChild("Bar", track).add<Image>(kit::kAmber, Box{kBarSize.y / 2});
    bar.fill = Image::Fill::FromLeft;

    scene.add("LaunchAds").add<LaunchAds>();
}

}  // namespace qh
