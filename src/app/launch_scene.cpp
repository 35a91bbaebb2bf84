/*
 * Builds the launch screen: a themed canvas with one column that holds the logo, title, tagline
 * and a timer. The order of the calls on the column is the order of its rows, so a new row goes in
 * where it should appear. LaunchAds sits on a node of its own, added to the scene and not to the
 * canvas.
 */
#include "app/launch_scene.h"

#include "core/launch_ads.h"
#include "core/menu_animation.h"
#include "kit/page.h"

namespace qh {
namespace {

constexpr Vec2 kBarSize{280, 12};
constexpr float kClockSize = 32;

/// A clock and the bar that drains beside it.
void addTimer(Node& column) {
    Node& timer = kit::sized(kit::area(column, "TimerIcon"), 56);
    const float trackWidth = kBarSize.x - kClockSize - kit::kGap;
    Node& clock = timer.addChild(
        "Clock", Anchors::pinned(Vec2{0.5f}, Vec2{kClockSize}, {(kClockSize - kBarSize.x) / 2, 0}));
    kit::glyph(clock, "Icon", kit::icon::kTimer, 30, kit::kMutedOnInk);
    // Clock, gap and track together span kBarSize.x, centred. The clock's centre lies at (32 -
    // 280) / 2 = -124, so its left edge is at -140, and the track's right edge is at +140.
    const Anchors track =
        Anchors::pinned(Vec2{0.5f}, {trackWidth, kBarSize.y}, {(kBarSize.x - trackWidth) / 2, 0});
    timer.addChild("Track", track).add<Image>(kit::kSlate, Box{kBarSize.y / 2});
    // Shares the track's anchors and is added after it, so the two must keep the same size and
    // place.
    timer.addChild("Bar", track).add<Image>(kit::kAmber, Box{kBarSize.y / 2}).fill = Image::Fill::FromLeft;
}

}  // namespace

void buildLaunchScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    Node& column = kit::column(canvas, "Middle", kit::kGap);
    kit::area(column, "Above");
    Node& logo = kit::sized(kit::area(column, "Logo"), 172);
    Node& icon = kit::picture(logo, "Icon", "Images/app_icon").node();
    icon.anchors = Anchors::centered(Vec2{172});
    icon.add<MenuAnimation>(MenuAnimation::Settings{
        .animateOnStart = true, .offset = true, .effectTime = 0.4f, .startScale = Vec2{0.6f}});
    kit::sized(kit::label(column, "Title", "Quillharbor", {.size = 46, .face = Typeface::Bold}), 64);
    kit::sized(kit::label(column, "Tagline", "The news quiz, every day", kit::kBody, kit::kMutedOnInk), 32);
    kit::sized(kit::area(column, "Space"), 48);
    addTimer(column);
    kit::area(column, "Below");

    scene.add("LaunchAds").add<LaunchAds>();
}

}  // namespace qh
