#include "platform/sdl/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace qh::sdl {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 240;
constexpr int kIconSide = 128;
// After this many frames with nothing new, the loop sleeps longer; input still wakes it at once.
constexpr int kFramesUntilIdle = 30;
constexpr int kIdleMilliseconds = 50;

Size fittedToDisplay(Vec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Size{size};
    const Vec2 room = Vec2{usable.w, usable.h} * kLargestShareOfDisplay / size;
    return Size{size * std::min({room.x, room.y, 1.0f})};
}

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return (symbol.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: break;
    }
    if (symbol.sym >= ' ' && symbol.sym <= 'z') return keyFor(static_cast<char>(symbol.sym));
    return std::nullopt;
}

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", what, SDL_GetError()));
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Whether the renderer draws through an OpenGL that the processor emulates (llvmpipe, softpipe: a machine
/// with no graphics card, or a virtual display), which costs far more than SDL's own software renderer.
bool drawsThroughEmulatedGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (!name) return false;
    const std::string_view gl = name;
    return gl.find("llvmpipe") != std::string_view::npos || gl.find("softpipe") != std::string_view::npos ||
           gl.find("Software Rasterizer") != std::string_view::npos;
}

/// The renderer that the window draws with: the graphics card's, or SDL's software renderer where there is
/// none but an emulated one.
SDL_Renderer* rendererFor(SDL_Window& window) {
    // SDL's software renderer draws into the window's own picture. On X11 that picture goes to the screen as
    // it is, rather than through an OpenGL texture, which an emulated OpenGL makes dear.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::string_view(video) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer && drawsThroughEmulatedGl(*renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL would settle for a driver that shows nothing.
    const char* drivers = SDL_getenv("DISPLAY") ? "x11" : SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!drivers && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display to open a window on");
    if (drivers) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("the display");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2 size, Fonts& fonts) {
    const Size fitted = fittedToDisplay(size);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x,
                                   fitted.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("a window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    Owned<SDL_Renderer> target(rendererFor(*window_));
    if (!target) fail("a renderer");
    renderer_.emplace(std::move(target), fonts);
}

Vec2 Window::pixelSize() {
    Size size;
    SDL_GetRendererOutputSize(&renderer_->target(), &size.x, &size.y);
    return size;
}

void Window::setIcon(const Sprite& icon) {
    if (const Surface surface = icon ? rasterise(*icon.picture, Size{kIconSide}) : nullptr) {
        SDL_SetWindowIcon(window_.get(), surface.get());
    }
}

void Window::run(Engine& engine) {
    engine.device.turned.subscribe(*this, [this](Vec2 /*size*/) { turn(); });
    auto previous = SteadyClock::now();
    for (int stillFrames = 0; !engine.device.quitting();) {
        const auto began = SteadyClock::now();
        for (SDL_Event event; SDL_PollEvent(&event) != 0; stillFrames = 0) handle(event, engine);
        engine.device.setWindowSize(pixelSize());
        engine.runFrame(std::chrono::duration<double>(began - std::exchange(previous, began)).count());

        stillFrames = !minimised_ && show(engine.paint()) ? 0 : std::min(stillFrames + 1, kFramesUntilIdle);
        if (stillFrames == kFramesUntilIdle) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        std::this_thread::sleep_until(
            began + std::chrono::microseconds(1'000'000 / std::max(engine.clock.frameRate, 1)));
    }
    engine.shutDown();
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: return engine.device.quit();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event, engine);
        case SDL_RENDER_DEVICE_RESET:
            renderer_->forgetTextures();
            shown_ = {};
            return;
        case SDL_MOUSEMOTION:
            return engine.post(PointerEvent{Kind::Move, toPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return engine.post(PointerEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                            toPixels(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL: return engine.post(WheelEvent{event.wheel.preciseY - event.wheel.preciseX});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym))
                engine.post(KeyEvent{*key, event.key.state == SDL_PRESSED});
            return;
        case SDL_TEXTINPUT: return engine.post(TextEvent{event.text.text});
        default: return;
    }
}

void Window::handleWindowEvent(int kind, Engine& engine) {
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) shown_ = {};
    const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(minimised_, minimised) != minimised) engine.notifyPause(minimised);
}

Vec2 Window::toPixels(int x, int y) {
    Size points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    return Vec2{x, y} * pixelSize() / Vec2{points};
}

void Window::turn() {
    Size points;
    SDL_RestoreWindow(window_.get());
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    const Size turned = fittedToDisplay({points.y, points.x});
    SDL_SetWindowSize(window_.get(), turned.x, turned.y);
    // Turned about its corner, the window would stand partly off the display.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_.get()), 0);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool Window::show(DrawList list) {
    if (list == shown_) return false;
    shown_ = std::move(list);
    // The software renderer draws into the window's own picture, which the bands then share.
    if (isSoftware(renderer_->target())) renderer_->shareAmongCores(SDL_GetWindowSurface(window_.get()));
    renderer_->draw(shown_);
    SDL_RenderPresent(&renderer_->target());
    return true;
}

}  // namespace qh::sdl
