// Opens every scene of the app in turn on the software renderer at 540x960, plays it a little, and prints
// how long each took to open and to draw a frame; then tours all scenes again and again to watch memory.
// It fails if a scene misses its targets. Scenes named as arguments are measured alone.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/scene_list.h"
#include "driver/monkey.h"

namespace qh {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kOpenTarget = 100;
constexpr double kFrameTarget = 8;
constexpr double kMemoryTarget = 100;
constexpr int kTours = 50;

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Figures {
    double open;
    double slowestOpen;
    double frameMedian;
    double frameP99;
};

constexpr int kOpenings = 5;

/// The time to open a scene and draw its first frame, from the home screen, as the median of a few tries.
std::pair<double, double> timeOpening(Driver& driver, const std::string& scene) {
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i) {
        driver.open("CS_StartMenu");
        const auto began = SteadyClock::now();
        driver.open(scene);
        driver.draw();
        times.push_back(Milliseconds(SteadyClock::now() - began).count());
    }
    return {percentile(times, 0.5), percentile(times, 1)};
}

/// The frames of a scene at play: a finger moves across the middle of the window while it runs.
Figures measure(Driver& driver, const std::string& scene) {
    const auto [open, slowestOpen] = timeOpening(driver, scene);
    // Past the opening pop-ins, into play.
    for (int i = 0; i < 30; ++i) {
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
    }
    std::vector<double> frames;
    const Vec2 size = driver.engine().device.windowSize();
    for (int i = 0; i < 120; ++i) {
        const auto start = SteadyClock::now();
        const float t = static_cast<float>(i % 40) / 40;
        driver.engine().post(PointerEvent{i % 40 == 0 ? PointerEvent::Kind::Press : PointerEvent::Kind::Move,
                                          {size.x * (0.3f + 0.4f * t), size.y * 0.55f}});
        if (i % 40 == 39)
            driver.engine().post(PointerEvent{PointerEvent::Kind::Release, {size.x * 0.7f, size.y * 0.55f}});
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
        frames.push_back(Milliseconds(SteadyClock::now() - start).count());
        if (driver.engine().scenes.activeName() != scene) break;
    }
    return {open, slowestOpen, percentile(frames, 0.5), percentile(frames, 0.99)};
}

/// The frames of the category challenge's wheel while it spins to its first category, a turn at a time.
Figures measureWheel(Driver& driver) {
    const std::string scene = "CS_GameCategoryChallenge";
    const auto [open, slowestOpen] = timeOpening(driver, scene);
    std::vector<double> frames;
    for (int spin = 0; spin < 4; ++spin) {
        driver.open(scene);
        driver.wait(0.5);
        driver.click("SpinTheWheel");
        // The frame that shows the wheel is its opening; then it turns for 1.2 s.
        driver.frames();
        driver.draw();
        for (int i = 0; i < 72; ++i) {
            const auto start = SteadyClock::now();
            driver.engine().runFrame(Driver::kFrameSeconds);
            driver.draw();
            frames.push_back(Milliseconds(SteadyClock::now() - start).count());
        }
    }
    return {open, slowestOpen, percentile(frames, 0.5), percentile(frames, 0.99)};
}

std::vector<std::string> sceneNames() {
    SceneManager manager;
    defineScenes(manager);
    return manager.names();
}

}  // namespace
}  // namespace qh

int main(int argc, char** argv) {
    using namespace qh;
    const auto began = SteadyClock::now();
    double firstFrame = 0;
    {
        Driver first;
        first.frames();
        first.draw();
        firstFrame = Milliseconds(SteadyClock::now() - began).count();
    }

    Driver driver;
    driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
    bool missed = firstFrame > 250;
    fmt::print("first frame: {:.1f} ms (target 250)\n\n", firstFrame);
    fmt::print("{:<36} {:>9} {:>9} {:>11} {:>9}\n", "scene", "open ms", "slowest", "frame p50", "p99");
    // Scenes named on the command line are measured alone, without the memory tours.
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    const auto names = chosen.empty() ? sceneNames() : chosen;
    const auto report = [&missed](const std::string& name, const Figures& figures) {
        const bool ok = figures.open <= kOpenTarget && figures.frameP99 <= kFrameTarget;
        missed |= !ok;
        fmt::print("{:<36} {:>9.1f} {:>9.1f} {:>11.2f} {:>9.2f} {}\n", name, figures.open,
                   figures.slowestOpen, figures.frameMedian, figures.frameP99, ok ? "" : "MISSED");
    };
    for (const std::string& name : names) report(name, measure(driver, name));
    if (std::ranges::count(names, "CS_GameCategoryChallenge") > 0)
        report("CS_GameCategoryChallenge, wheel", measureWheel(driver));
    if (!chosen.empty()) return missed ? 1 : 0;

    const double afterOne = residentMegabytes();
    for (int tour = 1; tour < kTours; ++tour) {
        for (const std::string& name : names) {
            driver.open(name);
            driver.wait(0.1);
        }
    }
    const double afterAll = residentMegabytes();
    fmt::print("\nmemory after one tour: {:.1f} MB (target {:.0f}); after {}: {:.1f} MB\n", afterOne,
               kMemoryTarget, kTours, afterAll);
    missed |= afterOne > kMemoryTarget || afterAll > afterOne * 1.1 + 5;
    return missed ? 1 : 0;
}
