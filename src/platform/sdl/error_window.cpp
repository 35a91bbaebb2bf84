/*
 * Shows an error in a small window drawn with SDL's software renderer, and blocks until the user
 * dismisses it. The display is chosen from the environment first, then video is started and the
 * app's own look is tried. If the fonts, renderer or any text cannot be made, SDL's plain message
 * box takes over. With no display, or no video, it returns without showing anything.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>

#include "platform/base/files.h"
#include "platform/sdl/sdl_pointers.h"
#include "platform/sdl/window.h"

namespace qh::sdl {
namespace {

// The app's own look: ink on paper, and the amber of its main buttons.
constexpr SDL_Color kPaper{0xF6, 0xF3, 0xEC, 0xFF};
constexpr SDL_Color kInk{0x16, 0x21, 0x3E, 0xFF};
constexpr SDL_Color kAmber{0xFD, 0xBE, 0x00, 0xFF};
constexpr int kWidth = 520;
constexpr int kMargin = 28;
constexpr int kGap = 16;
constexpr int kButtonHeight = 52;
constexpr int kButtonWidth = 160;
constexpr int kTitleSize = 24;
constexpr int kTextSize = 17;

Font openFont(const char* name, int size) {
    return Font(TTF_OpenFont((sharedFolder() / "fonts" / name).c_str(), size));
}

Texture textOn(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color, int width,
               SDL_Rect& place) {
    // Wraps the text at the given width and writes only the size into the rectangle, leaving its
    // position to the caller. On failure the rectangle is untouched and the texture is null.
    Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(width)));
    if (!surface) return nullptr;
    place.w = surface->w;
    place.h = surface->h;
    return Texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

void fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

/// False if it could not be shown in the app's own look.
bool showInOwnLook(const std::string& title, const std::string& message) {
    if (TTF_Init() != 0) return false;
    // The inner block makes the fonts, window and renderer go out of scope before TTF_Quit, since
    // a font has to be closed while the library is still up.
    bool shown = false;
    {
        const Font heading = openFont("Inter-Bold.otf", kTitleSize);
        const Font body = openFont("Inter-Medium.otf", kTextSize);
        // Created hidden, because the height is known only once the text has been wrapped and
        // measured; the square size is just a start.
        Owned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, kWidth, kWidth, SDL_WINDOW_HIDDEN));
        Owned<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)
                                            : nullptr);
        if (heading && body && renderer) {
            constexpr int kTextWidth = kWidth - 2 * kMargin;
            SDL_Rect titlePlace{kMargin, kMargin, 0, 0};
            SDL_Rect messagePlace{kMargin, 0, 0, 0};
            SDL_Rect buttonText{0, 0, 0, 0};
            const Texture titleText =
                textOn(renderer.get(), heading.get(), title, kInk, kTextWidth, titlePlace);
            const Texture messageText =
                textOn(renderer.get(), body.get(), message, kInk, kTextWidth, messagePlace);
            const Texture okText =
                textOn(renderer.get(), heading.get(), "OK", kInk, kButtonWidth, buttonText);
            // Laid out from the top down, so each position needs the measured height above it. A
            // title 30 high puts the message at 28 + 30 + 16 = 74; a message 40 high puts the
            // button at 74 + 40 + 32 = 146, and the window becomes 146 + 52 + 28 = 226 high.
            messagePlace.y = titlePlace.y + titlePlace.h + kGap;
            const SDL_Rect button{kWidth - kMargin - kButtonWidth, messagePlace.y + messagePlace.h + 2 * kGap,
                                  kButtonWidth, kButtonHeight};
            buttonText.x = button.x + (button.w - buttonText.w) / 2;
            buttonText.y = button.y + (button.h - buttonText.h) / 2;
            SDL_SetWindowSize(window.get(), kWidth, button.y + button.h + kMargin);
            SDL_ShowWindow(window.get());
            SDL_RaiseWindow(window.get());
            // A missing texture skips the loop and returns false, which sends the caller to the
            // plain message box.
            shown = titleText && messageText && okText;
            for (bool open = shown; open;) {
                SDL_SetRenderDrawColor(renderer.get(), kPaper.r, kPaper.g, kPaper.b, kPaper.a);
                SDL_RenderClear(renderer.get());
                SDL_RenderCopy(renderer.get(), titleText.get(), nullptr, &titlePlace);
                SDL_RenderCopy(renderer.get(), messageText.get(), nullptr, &messagePlace);
                fill(renderer.get(), button, kAmber);
                SDL_RenderCopy(renderer.get(), okText.get(), nullptr, &buttonText);
                SDL_RenderPresent(renderer.get());
                SDL_Event event;
                // A failed wait closes the window but still counts as shown, so the user does not
                // get the same message twice.
                if (SDL_WaitEvent(&event) == 0) break;
                // These coordinates have meaning only for a mouse button event, so the test below
                // checks the event type before using them.
                const SDL_Point pointer{event.button.x, event.button.y};
                const auto key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
                open =
                    !(event.type == SDL_QUIT ||
                      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) ||
                      key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE ||
                      (event.type == SDL_MOUSEBUTTONUP && SDL_PointInRect(&pointer, &button)));
            }
        }
    }
    TTF_Quit();
    return shown;
}

}  // namespace

void showErrorWindow(const std::string& title, const std::string& message) {
    // A variable that is set but empty counts as absent.
    const auto named = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    // Only a display that someone looks at: a window elsewhere would wait for ever.
    const char* driver = named("DISPLAY") ? "x11" : named("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!driver) return;
    // The hint must come before video starts, as the driver is picked then. Override priority
    // makes it win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (!showInOwnLook(title, message))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    // SDL counts starts of a subsystem, so this undoes only the start above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace qh::sdl
