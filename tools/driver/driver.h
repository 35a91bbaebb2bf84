#pragma once

#include "app/app.h"
#include "driver/screen_items.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/sdl/media.h"

namespace qh {

/// Runs the real app with no window and a stepped clock. What cannot be done throws std::runtime_error.
/// Positions are window pixels from the top left. No frame runs until one is asked for.
class Driver : public Tracked {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Effects {
        struct LogLine {
            log::Level level;
            std::string text;
        };

        std::vector<std::string> sounds;
        std::vector<std::string> speech;
        std::vector<std::string> links;
        std::vector<std::string> analytics;
        std::vector<LogLine> log;
    };

    /// Without a data folder in the options, it uses a fresh temporary one.
    explicit Driver(AppOptions options = {});
    ~Driver();

    /// Also makes it the current one, so that several drivers can take turns.
    Engine& engine();
    Network& net();
    bool hasQuit() { return engine().device.quitting(); }
    /// Whether each frame first lets outstanding requests finish.
    bool waitsForNetwork = true;

    void frames(int count = 1);
    /// The longest wall time that one frame took since the last call, waits for the network left out.
    double takeLongestFrame() { return std::exchange(longestFrame_, 0.0); }
    void wait(double seconds);
    void open(std::string_view scene);
    void resize(Vec2 size);
    void background();

    void press(Vec2 pixel);
    void move(Vec2 pixel);
    void release();
    void tap(Vec2 pixel);
    void drag(Vec2 from, Vec2 to, int steps = 8);
    void scroll(Vec2 pixel, float notches);
    /// Taps the pressable item with that node name, end of a path, or label.
    void click(std::string_view name);
    void key(Key key);
    void type(const std::string& text);

    std::vector<ScreenItem> screen();
    /// The topmost visible item whose path ends so.
    std::optional<ScreenItem> find(std::string_view pathEnd);
    /// As find, but it must be there.
    ScreenItem item(std::string_view pathEnd);
    /// Whether any visible text contains this.
    bool shows(std::string_view text);
    Bitmap picture();
    /// Draws the frame as a window would, with no copy of the result: for timing. It tells whether the
    /// picture changed; a window draws nothing when it has not.
    bool draw();
    /// Draws the frame whole, as after the window was covered, with what it has rasterised kept.
    void drawWhole();
    void shot(const std::string& file);
    Effects takeEffects();

private:
    void post(const InputEvent& event);

    TemporaryFolder scratch_;
    sdl::Media media_;
    Effects effects_;
    std::optional<App> app_;
    Vec2 pointer_{0};
    DrawList drawn_;
    double longestFrame_ = 0;
};

}  // namespace qh
