/*
 * Drives the services and the active scene through each frame, and backs the free functions that
 * reach them from anywhere. Input is queued by post() and handled at the start of runFrame, before
 * fixed steps, updates, layout and sound. Each frame ends by saving, and trouble with writing is
 * retried at intervals and told to the player in an alert.
 */
#include "platform/engine.h"

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qh {
namespace {

Engine* currentEngine = nullptr;

Engine& current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

}  // namespace

// Members are built in the order the class declares them, not the order here. The data folder must
// stay declared before the preferences, and the audio before the speech, because the later one
// uses the earlier.
Engine::Engine(const Options& options, Backends backends)
    : chance(options.seed),
      device(options.device, options.windowSize),
      dataFolder(options.dataFolder),
      prefs(dataFolder.path() / "preferences.db"),
      resources(sharedFolder() / "assets", backends.media),
      typesetter(backends.fonts),
      frameCapture(backends.capture),
      audio(backends.audio),
      speech(audio, backends.voice) {
    if (options.calendar) clock.setCalendar(*options.calendar);
    alerts.changed.subscribe(*this, [this] {
        input.interrupt();
        ui.interrupt();
    });
    // The members are built before this line, so a call such as prefs() from their constructors
    // would reach another engine or throw.
    makeCurrent();
}

Engine::~Engine() {
    // Quit hooks may call the free functions, so this engine is made current while it shuts down.
    // Another engine that was current becomes so again.
    Engine* const previous = std::exchange(currentEngine, this);
    shutDown();
    currentEngine = previous == this ? nullptr : previous;
}

void Engine::makeCurrent() {
    currentEngine = this;
}

void Engine::post(const InputEvent& event) {
    posted_.push_back(event);
}

void Engine::runFrame(double realSeconds) {
    Scene& scene = scenes.active();
    swapScene();
    clock.beginFrame(realSeconds);
    handleInput();
    frameBegan.raise();

    scene.startPending();
    // A frame may hold no fixed step or several. Physics runs after fixedUpdate, so tasks resumed
    // in the FixedStep phase find the bodies already moved.
    while (clock.takeFixedStep()) {
        scene.fixedUpdate();
        physics.step(Clock::kFixedStep);
        scene.resumeTasks(TaskPhase::FixedStep);
    }
    scene.update();
    scene.resumeTasks(TaskPhase::Frame);

    scene.collectDestroyed();
    swapScene();
    // What this frame made starts before it is first drawn.
    scene.startPending();
    scene.layout();
    speech.endFrame(clock.realDeltaTime());
    audio.endFrame(clock.realDeltaTime());
    notifications.deliverDue(clock.now());
    save(false);
}

void Engine::save(bool now) {
    const bool troubled = prefs.unsaved() || dataFolder.trouble() != SaveTrouble::None;
    // The wait also runs down while all is well, so new trouble is usually met with a try at once.
    // After that, with frames of half a second, every fourth one tries again.
    retryWait_ -= clock.realDeltaTime();
    if (!troubled || now || retryWait_ <= 0) {
        if (troubled) {
            retryWait_ = kRetrySeconds;
            dataFolder.retryUnwritten();
        }
        prefs.commit();
    }
    tellOfTrouble();
}

void Engine::tellOfTrouble() {
    // Trouble with the preferences goes first; that of the data folder is told only when they have
    // none.
    SaveTrouble trouble = prefs.trouble();
    if (trouble == SaveTrouble::None) trouble = dataFolder.trouble();
    if (trouble == SaveTrouble::None || toldOfTrouble_) {
        // Told again if it comes back after all was written.
        toldOfTrouble_ = trouble != SaveTrouble::None;
        return;
    }
    toldOfTrouble_ = true;
    const std::string kept = " It is kept while Quillharbor stays open, and saved as soon as it can be.";
    alerts.show(
        {.title = "Progress cannot be saved",
         .message = trouble == SaveTrouble::DiskFull
                        ? "The disk is full, so your progress cannot be saved until some space is freed "
                          "on it." +
                              kept
                        : "Quillharbor cannot write to its data folder, " + dataFolder.path().string() +
                              ", so your progress cannot be saved." + kept});
}

void Engine::notifyPause(bool paused) {
    // The scene hears of the pause before the save, so that what its hooks store is written in the
    // same call.
    input.interrupt();
    scenes.active().notifyPause(paused);
    save(true);
}

void Engine::shutDown() {
    // Hooks run while the scene is still whole, and the commit follows the clearing, so what
    // either stores is still written. The destructor calls this too, so it must bear running
    // twice.
    scenes.active().notifyQuit();
    scenes.active().clear(/*includingKept=*/true);
    if (prefs.unsaved() || dataFolder.trouble() != SaveTrouble::None) dataFolder.retryUnwritten();
    prefs.commit();
    if (prefs.unsaved()) log::error("Preferences that could not be written are lost as the app closes");
}

void Engine::handleInput() {
    input.beginFrame();
    // The queue is emptied before the loop, so an event posted during handling waits for the next
    // frame and cannot disturb the iteration.
    for (const InputEvent& event : std::exchange(posted_, {})) {
        // Asked before routing, because the event may itself close the alert and would then go on
        // to the game.
        const bool underAlert = alerts.showing() != nullptr;
        const bool used = ui.route(event);
        if (!underAlert && !used) input.apply(event);
    }
}

void Engine::swapScene() {
    if (!scenes.swapIfAsked()) return;
    input.interrupt();
    // Turned on for every new scene, so that one which switched it off does not leave it off for
    // the next.
    ui.keyboardNavigation = true;
    // Once before the start hooks, so that they find the rectangles as they will be drawn.
    scenes.active().layout();
}

// The reference belongs to the engine that is current at the call. It must not be kept beyond that
// engine's life, and does not follow a later makeCurrent().
Alerts& alerts() {
    return current().alerts;
}
Clock& appClock() {
    return current().clock;
}
Audio& audio() {
    return current().audio;
}
Random& chance() {
    return current().chance;
}
DataFolder& dataFolder() {
    return current().dataFolder;
}
Device& device() {
    return current().device;
}
FrameCapture& frameCapture() {
    return current().frameCapture;
}
Input& input() {
    return current().input;
}
Physics& physics() {
    return current().physics;
}
Preferences& prefs() {
    return current().prefs;
}
Resources& resources() {
    return current().resources;
}
SceneManager& scenes() {
    return current().scenes;
}
Speech& speech() {
    return current().speech;
}
Links& links() {
    return current().links;
}
Notifications& notifications() {
    return current().notifications;
}
RatePrompt& ratePrompt() {
    return current().ratePrompt;
}
Typesetter& typesetter() {
    return current().typesetter;
}
UiRouter& ui() {
    return current().ui;
}

}  // namespace qh
