// Opens every scene of the app in turn on the software renderer, with the player signed up, plays it with a
// gesture that moves what the scene is about, and prints how long each took to open and to draw a frame,
// at each window size asked for. Beside each scene's frames it times a whole redraw against a copy of a
// frame of the same size. Then it tours all scenes again and again to watch memory. It fails if a scene
// misses a target, or if the frames it timed drew nothing.

#include <fmt/format.h>
#include <sys/mman.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>

#include "app/scene_list.h"
#include "common/bench_options.h"
#include "core/stored_keys.h"
#include "driver/monkey.h"

namespace qh {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using bench::percentile;

constexpr double kOpenTarget = 100;
constexpr double kMemoryTarget = 100;
/// A whole redraw of a large window may cost this many copies of a frame of the same size. In a small
/// one the work that does not grow with the pixels outweighs a copy, and the ratio is only shown.
constexpr double kRedrawTarget = 4;

bool large(Vec2 size) {
    return size.x * size.y >= 1080.0 * 1920.0;
}
constexpr int kStrokes = 3;
constexpr int kStrokeFrames = 40;

/// 8 ms up to a window of 1080x1920, and 16 ms past it.
double frameTarget(Vec2 size) {
    return size.x * size.y <= 1080.0 * 1920.0 ? 8 : 16;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double millisecondsOf(auto&& work) {
    const auto began = SteadyClock::now();
    work();
    return Milliseconds(SteadyClock::now() - began).count();
}

struct Figures {
    double open = 0;
    double slowestOpen = 0;
    double frameMedian = 0;
    double frameP99 = 0;
    /// Of the frames timed, those that changed the picture.
    int drawn = 0;
    int timed = 0;
    double wholeRedraw = 0;
};

/// How a player works a scene: strokes a finger across or up and down the middle of the item at the end of
/// a path (or of the window), or from the middle of one item to that of another; taps across it; or types.
struct Gesture {
    enum class Kind { Stroke, Taps, Keys };
    Kind kind = Kind::Stroke;
    std::string_view over;
    bool across = true;
    /// Pressed in turn before play, where they are on screen: the way from a title page into a game.
    std::vector<std::string_view> start;
    /// Where a stroke from the middle of `over` ends, when it is not across `over` itself.
    std::string_view to;
    /// Whether the buttons that lead from a title page into play are pressed: not in a menu that is
    /// itself what is played.
    bool intoPlay = true;
    /// How far down the item (or along it, for a stroke up and down) a stroke runs: a board's middle may
    /// be a gap between its tiles.
    float line = 0.5f;
};

/// The gestures that move what each scene is about, where a stroke across the window's middle is not it.
const std::map<std::string_view, Gesture>& gestures() {
    using enum Gesture::Kind;
    static const std::map<std::string_view, Gesture> table{
        {"CS_StartMenu", {Stroke, "Carousel/View"}},
        {"MainMenu", {.kind = Taps, .over = "ToggleMusic", .intoPlay = false}},
        {"LevelMenu", {Stroke, "mainContainer"}},
        {"Game", {.over = "container/node_1", .to = "container/node_3"}},
        {"Hangman", {Keys}},
        {"WordSearch", {Stroke, "", true, {"categoryList/Content/0"}}},
        {"WordScramble", {.over = "LetterBoard", .line = 0.3f}},
        {"Crossword", {Taps, "", true, {"Puzzles", "Content/0"}}},
        {"MSTitle", {Stroke, "newGame"}},
        {"Patterns", {Taps}},
        {"MatchIt", {Taps}},
        {"ChimpTest", {Taps}},
        {"ChimpMenu", {Taps}},
        {"Classic", {Taps}},
        {"Challenge", {Taps}},
        {"HowToPlay", {Stroke, "Back"}},
        {"ColourBlocks", {Stroke, "BarBack", true, {"playBtn"}}},
        {"Solitaire", {Taps}},
    };
    return table;
}

Gesture gestureFor(const std::string& scene) {
    const auto found = gestures().find(scene);
    return found == gestures().end() ? Gesture{} : found->second;
}

/// The area that a gesture works over; for a stroke from one item to another, from the middle of the one
/// (its `min`) to the middle of the other (its `max`).
Rect gestureArea(Driver& driver, const Gesture& gesture) {
    const Vec2 size = driver.engine().device.windowSize();
    const auto item = gesture.over.empty() ? std::nullopt : driver.find(gesture.over);
    const auto end = gesture.to.empty() ? std::nullopt : driver.find(gesture.to);
    if (item && end) return {item->rect.center(), end->rect.center()};
    if (item) return item->rect;
    return {Vec2{0, size.y * 0.3f}, Vec2{size.x, size.y * 0.8f}};
}

/// Posts the input of one frame of a gesture.
void work(Engine& engine, const Gesture& gesture, const Rect& area, int frame) {
    using Kind = PointerEvent::Kind;
    const int stroke = frame / kStrokeFrames;
    const int step = frame % kStrokeFrames;
    switch (gesture.kind) {
        case Gesture::Kind::Stroke: {
            // One way, then back, so that a swipe is one and a carousel comes home.
            float t = static_cast<float>(step) / (kStrokeFrames - 1);
            if (stroke % 2 == 1) t = 1 - t;
            const Vec2 at = !gesture.to.empty() ? area.at({t, t})
                            : gesture.across    ? area.at({0.2f + 0.6f * t, gesture.line})
                                                : area.at({gesture.line, 0.2f + 0.6f * t});
            engine.post(PointerEvent{step == 0 ? Kind::Press : Kind::Move, at});
            if (step == kStrokeFrames - 1) engine.post(PointerEvent{Kind::Release, at});
            return;
        }
        case Gesture::Kind::Taps: {
            // A tap every fourth frame, over a grid of five by five points.
            constexpr int kEvery = 4;
            const int tap = frame / kEvery;
            const Vec2 at = area.at(
                {0.1f + 0.2f * static_cast<float>(tap % 5), 0.1f + 0.2f * static_cast<float>(tap / 5 % 5)});
            if (frame % kEvery == 0) engine.post(PointerEvent{Kind::Press, at});
            if (frame % kEvery == 1) engine.post(PointerEvent{Kind::Release, at});
            return;
        }
        case Gesture::Kind::Keys: {
            // A letter every third frame, through the alphabet in an order that finds words soon.
            static constexpr std::string_view kLetters = "etaoinshrdlucmfwypvbgkqjxz";
            if (frame % 3 != 0) return;
            const char letter = kLetters[static_cast<std::size_t>(frame / 3) % kLetters.size()];
            engine.post(KeyEvent{keyFor(letter), true});
            engine.post(TextEvent{std::string(1, letter)});
            engine.post(KeyEvent{keyFor(letter), false});
            return;
        }
    }
}

constexpr int kOpenings = 5;

/// The time to open a scene and draw its first frame, from the home screen, as the median of a few tries.
std::pair<double, double> timeOpening(Driver& driver, const std::string& scene) {
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i) {
        driver.open("CS_StartMenu");
        driver.draw();
        times.push_back(millisecondsOf([&] {
            driver.open(scene);
            driver.draw();
        }));
    }
    return {percentile(times, 0.5), percentile(times, 1)};
}

/// The median of a few whole redraws of the scene as it stands.
double timeWholeRedraw(Driver& driver) {
    std::vector<double> times;
    times.reserve(9);
    for (int i = 0; i < 9; ++i) times.push_back(millisecondsOf([&] { driver.drawWhole(); }));
    return percentile(times, 0.5);
}

/// The frames of a scene at play, worked by its gesture.
Figures measure(Driver& driver, const std::string& scene) {
    Figures figures;
    std::tie(figures.open, figures.slowestOpen) = timeOpening(driver, scene);
    // Past the opening pop-ins, the first help and the title page, into play.
    const Gesture gesture = gestureFor(scene);
    driver.wait(0.5);
    std::vector<std::string_view> buttons{"Got it"};
    if (gesture.intoPlay) buttons.insert(buttons.end(), {"Start", "PLAY", "Play"});
    buttons.insert(buttons.end(), gesture.start.begin(), gesture.start.end());
    for (const std::string_view button : buttons) {
        if (std::ranges::any_of(driver.screen(), [&](const ScreenItem& item) {
                return item.pressable && (item.isAt(button) || std::ranges::count(item.labels, button) > 0);
            })) {
            driver.click(button);
            driver.wait(0.5);
        }
    }
    for (int i = 0; i < 30; ++i) {
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
    }
    const Rect area = gestureArea(driver, gesture);
    std::vector<double> frames;
    for (int i = 0; i < kStrokes * kStrokeFrames; ++i) {
        frames.push_back(millisecondsOf([&] {
            work(driver.engine(), gesture, area, i);
            driver.engine().runFrame(Driver::kFrameSeconds);
            figures.drawn += driver.draw() ? 1 : 0;
        }));
        if (driver.engine().scenes.activeName() != scene) break;
    }
    figures.timed = static_cast<int>(frames.size());
    figures.frameMedian = percentile(frames, 0.5);
    figures.frameP99 = percentile(frames, 0.99);
    figures.wholeRedraw = timeWholeRedraw(driver);
    return figures;
}

/// The frames of the category challenge's wheel while it spins to its first category, a turn at a time.
Figures measureWheel(Driver& driver) {
    const std::string scene = "CS_GameCategoryChallenge";
    Figures figures;
    std::tie(figures.open, figures.slowestOpen) = timeOpening(driver, scene);
    std::vector<double> frames;
    for (int spin = 0; spin < 4; ++spin) {
        driver.open(scene);
        driver.wait(0.5);
        driver.click("SpinTheWheel");
        // The frame that shows the wheel is its opening; then it turns for 1.2 s.
        driver.frames();
        driver.draw();
        for (int i = 0; i < 72; ++i) {
            frames.push_back(millisecondsOf([&] {
                driver.engine().runFrame(Driver::kFrameSeconds);
                figures.drawn += driver.draw() ? 1 : 0;
            }));
        }
        if (spin == 0) {
            driver.wait(0.1);
            figures.wholeRedraw = timeWholeRedraw(driver);
        }
    }
    figures.timed = static_cast<int>(frames.size());
    figures.frameMedian = percentile(frames, 0.5);
    figures.frameP99 = percentile(frames, 0.99);
    return figures;
}

/// Frames straight from the system, which takes them back whole when they go, so that the memory figures
/// do not count them.
class Frames {
public:
    Frames(std::size_t count, std::size_t bytes) : bytes_(count * bytes) {
        void* got = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        memory_ = got == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(got);
        if (memory_) std::memset(memory_, 0x40, bytes_);
    }
    ~Frames() {
        if (memory_) munmap(memory_, bytes_);
    }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;
    std::uint8_t* at(std::size_t offset) { return memory_ ? memory_ + offset : nullptr; }

private:
    std::size_t bytes_;
    std::uint8_t* memory_;
};

/// The median time to copy a frame of this size at the memory's speed: the copies go round frames that
/// together are larger than any cache, as a window's picture is on its way to the screen.
double timeFrameCopy(Vec2 size) {
    const auto bytes = static_cast<std::size_t>(size.x * size.y) * 4;
    constexpr std::size_t kRoundBytes = 256 << 20;
    const std::size_t count = std::max<std::size_t>(3, kRoundBytes / bytes);
    Frames frames(count, bytes);
    if (!frames.at(0)) return 0;
    std::vector<double> times;
    for (std::size_t i = 0; i < 2 * count; ++i) {
        const std::uint8_t* from = frames.at(i % count * bytes);
        std::uint8_t* to = frames.at((i + 1) % count * bytes);
        times.push_back(millisecondsOf([&] { std::memcpy(to, from, bytes); }));
    }
    // Read back, so that no copy can be left out.
    return *frames.at(bytes + bytes / 2) == 0x40 ? percentile(times, 0.5) : 0;
}

std::vector<std::string> sceneNames() {
    SceneManager manager;
    defineScenes(manager);
    return manager.names();
}

/// A player past the welcome and sign-up, who has accepted the privacy policy.
AppOptions signedUpAt(Vec2 size) {
    AppOptions options;
    options.windowSize = size;
    return options;
}

void signUp(Driver& driver) {
    Preferences& store = driver.engine().prefs;
    store.setInt("VuzidoredoraConsent", 1);
    store.setInt(key::kSignupDone, 1);
    store.setString(key::kNickname, "Bencher");
}

struct Options {
    std::vector<std::string> sizes{"540x960", "1080x1920"};
    std::vector<std::string> scenes;
    int tours = 50;
};

}  // namespace
}  // namespace qh

int main(int argc, char** argv) try {
    using namespace qh;
    Options chosen;
    CLI::App parser(
        "Times opening and playing every scene of the app on the software renderer, and fails "
        "if one misses a target or draws nothing while it is played.",
        "quillharbor-bench");
    parser.add_option("scenes", chosen.scenes, "Scenes to measure alone, without the memory tours");
    parser
        .add_option("--size", chosen.sizes,
                    "A window size, WxH, once for each (default 540x960 and 1080x1920)")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    parser.add_option("--tours", chosen.tours, "Tours of every scene to watch memory over (default 50)")
        ->check(CLI::Range(0, 1000));
    if (const auto ended = bench::parse(parser, argc, argv)) return *ended;

    std::vector<Vec2> sizes;
    for (const std::string& text : chosen.sizes) {
        const auto x = text.find('x');
        const auto size = x == std::string::npos ? std::nullopt
                                                 : parseWindowSize(std::string_view(text).substr(0, x),
                                                                   std::string_view(text).substr(x + 1));
        if (!size) {
            fmt::print(stderr, "quillharbor-bench: --size {} is not a window size such as 540x960\n", text);
            return 2;
        }
        sizes.push_back(*size);
    }
    const auto all = sceneNames();
    for (const std::string& name : chosen.scenes) {
        if (std::ranges::count(all, name) == 0) {
            fmt::print(stderr, "quillharbor-bench: there is no scene \"{}\"; there are {}\n", name,
                       fmt::join(all, ", "));
            return 2;
        }
    }
    const auto& names = chosen.scenes.empty() ? all : chosen.scenes;

    const auto began = SteadyClock::now();
    double firstFrame = 0;
    {
        Driver first(signedUpAt(sizes.front()));
        first.frames();
        first.draw();
        firstFrame = Milliseconds(SteadyClock::now() - began).count();
    }
    bool missed = firstFrame > 250;
    fmt::print("first frame: {:.1f} ms (target 250)\n", firstFrame);

    for (const Vec2 size : sizes) {
        Driver driver(signedUpAt(size));
        signUp(driver);
        const double copy = timeFrameCopy(size);
        fmt::print(
            "\nat {}x{}: frame target {:.0f} ms at p99; a copy of the frame at memory speed {:.3f} ms; "
            "a whole redraw {}\n",
            size.x, size.y, frameTarget(size), copy,
            large(size) ? fmt::format("may cost {:.0f} copies", kRedrawTarget) : "is shown in copies");
        fmt::print("{:<36} {:>8} {:>8} {:>10} {:>8} {:>7} {:>9} {:>7}\n", "scene", "open ms", "slowest",
                   "frame p50", "p99", "drawn", "redraw", "copies");
        const auto report = [&](const std::string& name, const Figures& figures) {
            const double copies = figures.wholeRedraw / copy;
            std::vector<std::string> misses;
            if (figures.open > kOpenTarget) misses.emplace_back("open");
            if (figures.frameP99 > frameTarget(size)) misses.emplace_back("frame");
            if (large(size) && copies > kRedrawTarget) misses.emplace_back("redraw");
            if (figures.drawn == 0) misses.emplace_back("drew nothing");
            missed |= !misses.empty();
            fmt::print("{:<36} {:>8.1f} {:>8.1f} {:>10.2f} {:>8.2f} {:>3}/{:<3} {:>9.2f} {:>7.1f} {}\n", name,
                       figures.open, figures.slowestOpen, figures.frameMedian, figures.frameP99,
                       figures.drawn, figures.timed, figures.wholeRedraw, copies,
                       misses.empty() ? "" : fmt::format("MISSED: {}", fmt::join(misses, ", ")));
        };
        for (const std::string& name : names) report(name, measure(driver, name));
        if (std::ranges::count(names, "CS_GameCategoryChallenge") > 0)
            report("CS_GameCategoryChallenge, wheel", measureWheel(driver));
        if (!chosen.scenes.empty() || size != sizes.front()) continue;

        const double afterOne = residentMegabytes();
        for (int tour = 1; tour < chosen.tours; ++tour) {
            for (const std::string& name : names) {
                driver.open(name);
                driver.wait(0.1);
            }
        }
        const double afterAll = residentMegabytes();
        fmt::print("memory after one tour: {:.1f} MB (target {:.0f}); after {}: {:.1f} MB\n", afterOne,
                   kMemoryTarget, chosen.tours, afterAll);
        missed |= afterOne > kMemoryTarget || afterAll > afterOne * 1.1 + 5;
    }
    fmt::print("\n{}\n",
               missed ? "quillharbor-bench: a target was MISSED" : "quillharbor-bench: every target met");
    return missed ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillharbor-bench: {}\n", error.what());
    return 1;
}
