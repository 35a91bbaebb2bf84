/*
 * Drives the app as a player would, one frame at a time. Most input goes through post(), which
 * hands the engine an event and then runs a frame, so a gesture is a series of frames. The engine
 * is reached through engine(), which first makes this driver's app the current one. Sounds,
 * speech, links and analytics gather in effects_ as they happen, while log lines wait in the
 * process-wide tap until takeEffects() collects both. Screen queries read the active scene as it
 * stands and run no frame.
 */
#include "driver/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

namespace qh {
namespace {

/// The log is the process's, so its lines go to whichever driver next asks.
class LogTap {
public:
    static LogTap& instance() {
        static LogTap tap;
        return tap;
    }

    /// Listens again, in case something else listened in the meantime.
    void attach() {
        // The listener and take() share the mutex, so a line logged on another thread cannot land
        // in the list while it is being swapped out.
        log::listen([this](log::Level level, const std::string& text) {
            const std::scoped_lock lock(mutex_);
            lines_.push_back({level, text});
        });
    }

    std::vector<Driver::Effects::LogLine> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    LogTap() = default;
    // The listener holds a pointer to this object, so it has to go before the object does.
    ~LogTap() { log::listen({}); }

    std::mutex mutex_;
    std::vector<Driver::Effects::LogLine> lines_;
};

// The callback keeps a reference to the list, not a copy. It stays valid because takeEffects()
// empties effects_ in place and never replaces the object.
auto appendTo(std::vector<std::string>& list) {
    return [&list](const std::string& entry) { list.push_back(entry); };
}

}  // namespace

Driver::Driver(AppOptions options) {
    LogTap::instance().attach();
    // Drops lines logged before this driver, so that its first takeEffects() does not report them.
    LogTap::instance().take();
    if (options.dataFolder.empty()) options.dataFolder = scratch_.path();
    if (!options.now) options.now = Clock().now();
    app_.emplace(options, media_.backends());

    engine().audio.heard.subscribe(*this,
                                   [this](const AudioClip& clip) { effects_.sounds.push_back(clip.name); });
    engine().speech.spoke.subscribe(*this, appendTo(effects_.speech));
    engine().links.openedOutside.subscribe(*this, appendTo(effects_.links));
    engine().links.openedInApp.subscribe(*this, appendTo(effects_.links));
    app_->net().analytics().onLogged = appendTo(effects_.analytics);
}

Driver::~Driver() {
    // Runs before any member is destroyed, so effects reported during the shutdown still find
    // their lists.
    engine().shutDown();
}

Engine& Driver::engine() {
    app_->makeCurrent();
    return app_->engine();
}

Network& Driver::net() {
    app_->makeCurrent();
    return app_->net();
}

void Driver::frames(int count) {
    // Quitting is checked before each frame, so fewer than count may run.
    for (int i = 0; i < count && !hasQuit(); ++i) {
        if (waitsForNetwork) net().waitUntilIdle();
        Engine& running = engine();
        const auto began = std::chrono::steady_clock::now();
        running.runFrame(kFrameSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        longestFrame_ = std::max(longestFrame_, took.count());
    }
}

void Driver::wait(double seconds) {
    // The small allowance absorbs rounding: a quotient of 30.0000001 would otherwise become 31
    // frames. A real remainder still rounds up, so 0.51 s, or 30.6 frames, runs 31.
    frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
}

void Driver::open(std::string_view scene) {
    if (!engine().scenes.load(scene))
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
    frames();
}

void Driver::resize(Vec2 size) {
    engine().device.setWindowSize(size);
    frames();
}

void Driver::background() {
    // No frame runs between the two calls; the one after them is the first to see the app resumed.
    engine().notifyPause(true);
    engine().notifyPause(false);
    frames();
}

void Driver::post(const InputEvent& event) {
    engine().post(event);
    frames();
}

void Driver::press(Vec2 pixel) {
    // Remembers the position as it sends it, since release() takes none and lets go wherever the
    // pointer last was.
    post(PointerEvent{PointerEvent::Kind::Press, pointer_ = pixel});
}

void Driver::move(Vec2 pixel) {
    post(PointerEvent{PointerEvent::Kind::Move, pointer_ = pixel});
}

void Driver::release() {
    post(PointerEvent{PointerEvent::Kind::Release, pointer_});
}

void Driver::tap(Vec2 pixel) {
    press(pixel);
    // With the frames that press() and release() run themselves, a tap lasts four.
    frames(2);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // Starts at 1 because the press already stands at the start. With 8 steps the moves go to 1/8,
    // 2/8 and so on to 8/8, so the release happens at the end point.
    for (int step = 1; step <= steps; ++step)
        move(blend(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    release();
}

void Driver::scroll(Vec2 pixel, float notches) {
    // A wheel event carries no position, so the pointer has to be there first.
    move(pixel);
    post(WheelEvent{notches});
}

void Driver::click(std::string_view name) {
    const auto items = screen();
    // Items come in drawing order, so searching from the back finds the topmost match. A label
    // must match in full, a path only at its end.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const ScreenItem& item) {
        return item.pressable && (item.isAt(name) || std::ranges::count(item.labels, name) > 0);
    });
    if (found == items.rend())
        throw std::runtime_error(fmt::format("nothing pressable is called \"{}\"", name));
    tap(found->rect.center());
}

void Driver::key(Key key) {
    engine().post(KeyEvent{key, true});
    // Keys from Space on are sent as text too, their value taken as the character. Both events
    // arrive before the same frame; the key's release gets the next one.
    if (key >= Key::Space) engine().post(TextEvent{std::string(1, static_cast<char>(key))});
    frames();
    post(KeyEvent{key, false});
}

void Driver::type(const std::string& text) {
    post(TextEvent{text});
}

std::vector<ScreenItem> Driver::screen() {
    return listScreenItems(engine().scenes.active());
}

std::optional<ScreenItem> Driver::find(std::string_view pathEnd) {
    const auto items = screen();
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item.isAt(pathEnd); });
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

ScreenItem Driver::item(std::string_view pathEnd) {
    if (auto found = find(pathEnd)) return *std::move(found);
    throw std::runtime_error(fmt::format("\"{}\" is not on screen", pathEnd));
}

bool Driver::shows(std::string_view text) {
    return std::ranges::any_of(screen(), [&](const ScreenItem& item) {
        // Looks in one item at a time, so a phrase split over two text nodes is not found.
        return item.text && item.text->find(text) != std::string::npos;
    });
}

Bitmap Driver::picture() {
    return media_.capture(engine().paint());
}

bool Driver::draw() {
    DrawList list = engine().paint();
    // Compares with the list that draw() or drawWhole() last put up; picture() leaves that list
    // alone.
    if (list == drawn_) return false;
    drawn_ = std::move(list);
    media_.draw(drawn_);
    return true;
}

void Driver::drawWhole() {
    drawn_ = engine().paint();
    media_.drawWhole(drawn_);
}

void Driver::shot(const std::string& file) {
    if (!sdl::savePng(picture(), file)) throw std::runtime_error("cannot write " + file);
}

Driver::Effects Driver::takeEffects() {
    effects_.log = LogTap::instance().take();
    return std::exchange(effects_, {});
}

}  // namespace qh
