// Times the arcade games' busiest frames on the software renderer at 540x960, and fails if one misses.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "common/bench_options.h"
#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/arcade/balls_vs_blocks/main_ball.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"

namespace qh {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

std::vector<double> timeFrames(Driver& driver, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto began = SteadyClock::now();
        driver.engine().runFrame(Driver::kFrameSeconds);
        driver.draw();
        times.push_back(Milliseconds(SteadyClock::now() - began).count());
    }
    return times;
}

/// A volley of 200 balls in flight, sped up five times.
double ballsInFlight() {
    Driver driver;
    driver.open(scene_name::kBallsVsBlocks);
    driver.wait(0.3);
    driver.click("play");
    balls::VarsOrbix::numberOfBalls = balls::VarsOrbix::newBalls = 200;
    Scene& scene = scenes().active();
    for (int i = 1; i < 200; ++i) scene.instantiate("ball", scene.root())->position = {0, -3};
    driver.frames();
    const Vec2 aim = scene.findComponent<Camera>()->toPixels() * Vec2{0.6f, 2};
    driver.press(aim);
    driver.release();
    driver.wait(0.5);
    appClock().timeScale = 5;
    driver.wait(2);
    return percentile(timeFrames(driver, 240), 0.99);
}

/// The median and p99 frame times of a tower of so many blocks, all placed perfectly.
std::pair<double, double> towerOf(int blocks) {
    Driver driver;
    driver.open(scene_name::kTallestTowers);
    driver.wait(0.2);
    auto& game = *towers::GameManagerTower::Instance();
    driver.tap({270, 700});
    for (int i = 1; i < blocks && !towers::GameManagerTower::isGameOver; ++i) {
        game.activeBlock->position.x = game.oldBlock->position.x;
        driver.tap({270, 700});
    }
    driver.wait(1);
    const auto times = timeFrames(driver, 240);
    return {percentile(times, 0.5), percentile(times, 0.99)};
}

}  // namespace
}  // namespace qh

// What cannot start ends with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App options("Times the busiest frames of the arcade games on the software renderer at 540x960.",
                     "arcade_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    using namespace qh;
    const double flight = ballsInFlight();
    const auto [small, smallP99] = towerOf(20);
    const auto [tall, tallP99] = towerOf(500);
    // Every block of a tower is a node that each frame visits, so a tall tower costs more than a short one
    // (about half a microsecond a block); what a player sees is whether its frames keep within the frame.
    constexpr double kTowerMedian = 1;
    constexpr double kFrame = 8;
    fmt::print("{:<52} {:>8.3f} ms (target 8)\n", "200 balls in flight at time scale 5, frame p99", flight);
    fmt::print("{:<52} {:>8.3f} ms, p99 {:.3f} ms\n", "tower of 20 blocks, frame median", small, smallP99);
    fmt::print("{:<52} {:>8.3f} ms (target {:.0f}), p99 {:.3f} ms (target {:.0f})\n",
               "tower of 500 blocks, frame median", tall, kTowerMedian, tallP99, kFrame);
    return flight <= kFrame && tall <= kTowerMedian && tallP99 <= kFrame ? 0 : 1;
}
