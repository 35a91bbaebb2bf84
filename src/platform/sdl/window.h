#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"

union SDL_Event;

namespace qh::sdl {

/// A window of its own that tells of an error and waits for the player to close it. Nothing happens if
/// there is no display.
void showErrorWindow(const std::string& title, const std::string& message);

/// The real window, and the loop that feeds an engine from it.
class Window : public Tracked {
public:
    /// Opens at `size`, or as large as the display allows in that shape. Throws if there is no display.
    Window(const std::string& title, Vec2 size, Fonts& fonts);

    Vec2 pixelSize();
    void setIcon(const Sprite& icon);

    /// Returns when the app quits or the window is closed.
    void run(Engine& engine);

private:
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowEvent(int kind, Engine& engine);
    Vec2 toPixels(int x, int y);
    void turn();
    /// Returns false when the window already shows it.
    bool show(DrawList list);

    Video video_;
    Owned<SDL_Window> window_;
    std::optional<Renderer> renderer_;
    DrawList shown_;
    bool minimised_ = false;
};

}  // namespace qh::sdl
