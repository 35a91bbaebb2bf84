/*
 * Slides full-screen panels, together with their world objects, in and out of view. start puts the
 * listed screens away and then shows the main one; Show brings a screen in and, unless it is an
 * overlay, pushes the current one out. HideOverlay slides a screen off and tells the current one
 * that it is showing again. These methods move screens through transition, which either places
 * them at once or starts position tweens.
 */
#include "games/words/screens/ui_screen.h"

#include "platform/base/log.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_manager.h"

namespace qh::wordgame {

float Utilities::WorldWidth() {
    const Camera* camera = scenes().active().findComponent<Camera>();
    // With no camera the width is 0, which makes the scale in transition 0 and holds world objects
    // at x 0.
    return camera ? camera->visibleWorld().size().x : 0;
}

void ScreenSwitcher::start(Tween::TweenStyle style) {
    for (const Handle<UIScreen>& screen : uiScreens) {
        if (!screen) continue;
        screen->Initialize();
        screen->node().setActive(true);
        const float width = screen->RectT().size().x;
        // Leaves the screen one width to the left and, as its target is not 0, switched off again.
        transition(*screen, 0, -width, false, style, {});
    }
    // This needs a screen with the id "main"; without one Show logs an error and no screen becomes
    // current.
    Show("main", false, false, false, style, {}, std::any(std::string()));
}

UIScreen* ScreenSwitcher::find(const std::string& id) const {
    for (const Handle<UIScreen>& screen : uiScreens)
        if (screen && screen->id == id) return screen.get();
    return nullptr;
}

void ScreenSwitcher::Show(const std::string& id, bool back, bool animate, bool overlay,
                          Tween::TweenStyle style, const Done& done, const std::any& data) {
    // A request made during a slide is dropped, not queued, and its done is not called.
    if (isAnimating) return;
    if (rules_.ignoresCurrentScreen && currentUIScreen && currentUIScreen->id == id) return;
    UIScreen* screen = find(id);
    if (!screen) {
        log::error("[UIScreenController] No UIScreen exists with the id {}", id);
        return;
    }
    // With a width of 400, a forward move brings the new screen from 400 to 0 and sends the old
    // one from 0 to -400; going back mirrors both.
    const float direction = back ? -1.0f : 1.0f;
    screen->node().setActive(true);
    screen->OnShowing(data);
    // An unanimated transition does not run the callback that lowers this flag, so it may be
    // raised only when animating.
    isAnimating = animate;
    const float width = screen->RectT().size().x;
    transition(*screen, direction * width, 0, animate, style, [this, done] {
        isAnimating = false;
        if (done) done();
    });
    // When the current screen may be shown again, it must not also be pushed out: the second
    // transition would take over the tween that brings it in.
    if (!overlay && currentUIScreen && currentUIScreen.get() != screen) {
        const float old = currentUIScreen->RectT().size().x;
        transition(*currentUIScreen, 0, -direction * old, animate, style, {});
    }
    if (!overlay || rules_.overlayBecomesCurrent) currentUIScreen = *screen;
}

void ScreenSwitcher::HideOverlay(const std::string& id, bool fromLeft, Tween::TweenStyle style,
                                 const Done& done) {
    UIScreen* screen = find(id);
    if (!screen) return;
    const float direction = fromLeft ? -1.0f : 1.0f;
    transition(*screen, 0, -direction * screen->RectT().size().x, true, style, [this, done] {
        // OnShowing gets an empty any here, so a screen that reads its data must allow for having
        // none.
        if (currentUIScreen) currentUIScreen->OnShowing(std::any());
        if (done) done();
    });
}

void ScreenSwitcher::transition(UIScreen& screen, float from, float to, bool animate, Tween::TweenStyle style,
                                const Done& done) {
    const float world = Utilities::WorldWidth();
    // Converts screen units to world units: a screen 400 wide over a world 10 wide gives 0.025, so
    // an offset of 400 becomes 10.
    const float scale = screen.RectT().size().x > 0 ? world / screen.RectT().size().x : 0;
    screen.node().position.x = from;
    for (const Handle<Node>& object : screen.worldObjects) {
        if (!object) continue;
        Vec2 place = object->scenePosition();
        // The x is set, not shifted, so world objects stand at x 0 when their screen is in place,
        // wherever they were before.
        place.x = from * scale;
        object->setScenePosition(place);
    }
    // A screen that has slid out is put away, so that a wider window never shows it at its edge.
    const bool leaving = to != 0;
    Handle<Node> node = screen.node();
    if (!animate) {
        if (leaving) node->setActive(false);
        screen.node().position.x = to;
        for (const Handle<Node>& object : screen.worldObjects) {
            if (!object) continue;
            Vec2 place = object->scenePosition();
            place.x = to * scale;
            object->setScenePosition(place);
        }
        return;
    }
    Tween& tween = Tween::PositionX(screen.node(), style, from, to, animationSpeed);
    tween.SetUseRectTransform(true);
    tween.SetFinishCallback([done, node, leaving](Node&) {
        if (leaving && node) node->setActive(false);
        if (done) done();
    });
    for (const Handle<Node>& object : screen.worldObjects) {
        if (!object) continue;
        // World objects are moved by scene position, so the default offset mode has to be turned
        // off.
        Tween::PositionX(*object, style, from * scale, to * scale, animationSpeed).SetUseRectTransform(false);
    }
}

}  // namespace qh::wordgame
