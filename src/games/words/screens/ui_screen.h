#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/words/screens/tween.h"
#include "platform/ui/button.h"

namespace qh::wordgame {

/// What the parts of the screen kit share.
struct Utilities {
    /// The width of the world that the main camera sees, which world objects cross as their screen slides.
    static float WorldWidth();
};

/// A full-screen panel that slides in and out under a screen controller.
class UIScreen : public Component {
public:
    std::string id;
    /// Scene objects outside the interface that move with the screen.
    std::vector<Handle<Node>> worldObjects;

    Node& RectT() const { return node(); }

    virtual void Initialize() {}
    virtual void OnShowing(const std::any& /*data*/) {}
};

/// How the two games' copies of the screen controller differ.
struct ScreenRules {
    /// Showing the screen already shown does nothing.
    bool ignoresCurrentScreen = true;
    /// An overlay becomes the current screen.
    bool overlayBecomesCurrent = true;
};

/// Slides screens: forward moves come in from the right and push the old screen out to the left.
class ScreenSwitcher {
public:
    using Done = std::function<void()>;

    ScreenSwitcher(ScreenRules rules) : rules_(rules) {}

    /// Milliseconds.
    float animationSpeed = 350;
    std::vector<Handle<UIScreen>> uiScreens;
    Handle<UIScreen> currentUIScreen;
    bool isAnimating = false;

    void start(Tween::TweenStyle style);
    void Show(const std::string& id, bool back, bool animate, bool overlay, Tween::TweenStyle style,
              const Done& done, const std::any& data);
    void HideOverlay(const std::string& id, bool fromLeft, Tween::TweenStyle style, const Done& done);

private:
    UIScreen* find(const std::string& id) const;
    void transition(UIScreen& screen, float from, float to, bool animate, Tween::TweenStyle style,
                    const Done& done);

    ScreenRules rules_;
};

/// One screen controller per scene, found through its singleton base.
template <class Self, SingletonLookup Lookup>
class BasicScreenController : public SingletonComponent<Self, Lookup> {
public:
    explicit BasicScreenController(ScreenRules rules) : switcher(rules) {}

    ScreenSwitcher switcher;

protected:
    void onStart() override { switcher.start(Tween::TweenStyle::EaseOut); }
};

/// Shows its screen when clicked.
template <class Controller>
class BasicScreenButton : public Component {
public:
    std::string screenIdToShow;
    bool isBackButton = false;

protected:
    void onStart() override {
        if (auto* button = this->node().template get<Button>()) {
            button->onClick(*this, [this] {
                if (auto* controller = Controller::Instance()) controller->Show(screenIdToShow, isBackButton);
            });
        }
    }
};

}  // namespace qh::wordgame
