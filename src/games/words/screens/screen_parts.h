#pragma once

#include "games/words/screens/popup.h"
#include "games/words/screens/ui_screen.h"
#include "kit/widgets.h"

namespace qh::wordgame {

/// A full-screen panel in the page's colour that shields what lies beneath, listed with the switcher.
template <class Screen>
Screen& addScreen(Node& canvas, const char* id, ScreenSwitcher& switcher) {
    Node& node = kit::area(canvas, id);
    node.add<Image>(kit::paletteOf(canvas).page);
    node.add<PointerTarget>();
    auto& screen = node.add<Screen>();
    screen.id = id;
    switcher.uiScreens.emplace_back(screen);
    return screen;
}

/// The part of a screen below its top bar, within the margins.
Node& screenBody(Node& screen);

/// A progress ring with a caption under its share, and a column for buttons: below the ring in portrait,
/// beside it in landscape, and as high as its shown buttons need.
struct ProgressPanel {
    ProgressRing& ring;
    Node& buttons;
};

ProgressPanel progressPanel(Node& body, std::string caption);

}  // namespace qh::wordgame
