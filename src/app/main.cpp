/*
 * Starts the windowed app: it parses the command line, then builds the window, sound, voice and
 * app in turn, and runs the engine in the window. Errors thrown while playing go through
 * runOrExplain, which also shows them in a window.
 */
#include <fmt/core.h>

#include "app/app.h"
#include "app/start_failure.h"
#include "platform/base/files.h"
#include "platform/device/desktop_notifications.h"
#include "platform/device/system_opener.h"
#include "platform/sdl/media.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"
#include "platform/voice/espeak_voice.h"

namespace qh {
namespace {

void play(AppOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    // Before the window, so that a folder or a store that will not do (a full disk) is the only thing
    // complained of.
    const DataFolder writable(options.dataFolder);
    { const Preferences store(writable.path() / "preferences.db"); }

    // Locals are destroyed in reverse order, so the app goes before the voice, mixer, window and
    // media whose pointers and fonts were handed out.
    sdl::Media media;
    sdl::Window window("Quillharbor", options.windowSize, media.fonts());
    const auto mixer = sdl::Mixer::open();
    // From here the size is the window's own in pixels, not the one asked for.
    options.windowSize = window.pixelSize();

    EspeakVoice voice;
    App app(options, media.backends(mixer.get(), &voice));
    app.engine().links.openedOutside.subscribe(app,
                                               [](const std::string& address) { openWithSystem(address); });
    DesktopNotifications notifier(sharedFolder() / "assets" / "Images" / "app_icon.svg");
    app.engine().notifications.setService(&notifier);
    window.setIcon(app.engine().resources.sprite("Images/app_icon"));
    window.run(app.engine());
    // The notifier is declared after the app and dies first, so the engine must drop its pointer
    // here.
    app.engine().notifications.setService(nullptr);
}

}  // namespace
}  // namespace qh

int main(int argc, char** argv) try {
    const auto parsed = qh::parseOptions(qh::Program::App, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const auto& options = std::get<qh::AppOptions>(parsed);
    // The folder is worked out again for the explanation, because play fills in the default only
    // in its own copy.
    return qh::runOrExplain(
        "quillharbor",
        [&] { return options.dataFolder.empty() ? qh::defaultDataFolder() : options.dataFolder; },
        [&] { qh::play(options); },
        [](const qh::StartFailure& failure) { qh::sdl::showErrorWindow(failure.title, failure.message); });
} catch (const std::exception& error) {
    fmt::print(stderr, "quillharbor: {}\n", error.what());
    return 1;
}
