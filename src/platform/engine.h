#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/speech.h"
#include "platform/base/random.h"
#include "platform/device/alerts.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/device/rate_prompt.h"
#include "platform/graphics/frame_capture.h"
#include "platform/graphics/typesetter.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/media_reader.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_router.h"

namespace qh {

/// Owns the services and runs them one frame at a time. Whoever holds it supplies time and input.
class Engine : public Tracked {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Vec2 windowSize{540, 960};
        DeviceKind device = DeviceKind::Desktop;
        std::uint64_t seed = 1;
        /// Where the calendar starts; without it the system's is used.
        std::optional<DateTime> calendar;
    };

    /// What differs between machines. They outlive the engine.
    struct Backends {
        FontMetrics& fonts;
        MediaReader& media;
        FrameCapture& capture;
        AudioOutput* audio = nullptr;
        Synthesiser* voice = nullptr;
    };

    /// Throws if the data folder cannot be used.
    Engine(const Options& options, Backends backends);
    ~Engine();

    /// Points the functions of services.h at this engine, as making it did.
    void makeCurrent();

    /// The event is handled at the start of the next frame.
    void post(const InputEvent& event);
    void runFrame(double realSeconds);
    DrawList paint() { return paintScene(scenes.active()); }

    void notifyPause(bool paused);
    /// Lets the scene save, and ends it.
    void shutDown();

    /// After input and before updates: the moment for work from other threads to come back.
    Event<> frameBegan;

    Clock clock;
    Random chance;
    Device device;
    DataFolder dataFolder;
    Preferences prefs;
    Resources resources;
    Typesetter typesetter;
    FrameCapture& frameCapture;
    Input input;
    Audio audio;
    Speech speech;
    Physics physics;
    Links links;
    Alerts alerts;
    Notifications notifications{dataFolder};
    RatePrompt ratePrompt{prefs, alerts, links};
    SceneManager scenes;
    UiRouter ui{scenes.active()};

    /// Between two tries to write what the disk would not take.
    static constexpr double kRetrySeconds = 2;

private:
    void handleInput();
    void swapScene();
    /// Commits the preferences, and writes again what could not be written; `now` skips the wait between
    /// two tries.
    void save(bool now);
    /// Once, when progress starts to stay unwritten.
    void tellOfTrouble();

    double retryWait_ = 0;
    bool toldOfTrouble_ = false;

    std::vector<InputEvent> posted_;
};

}  // namespace qh
