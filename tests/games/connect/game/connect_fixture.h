#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "games/connect/game_data.h"
#include "games/connect/main_script.h"
#include "games/connect/scenes.h"
#include "platform/graphics/stage.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::connect {

/// The connect scenes, played through the driver as a player would.
class ConnectTest : public testing::Test {
protected:
    void SetUp() override {
        // The hint refill reads the calendar, which then moves with the frames alone.
        appClock().setCalendar(DateTime(2026, 12, 29, 12, 0, 0));
        driver.frames();
        prefs().setInt(keys::kFirstLaunch, 1);
        GameManager2::getInstance().init();
    }

    /// Opens the game screen on a level, from 0.
    MainScript& play(int level) {
        GameData::getInstance().cLevel = level;
        driver.open(names::kGame);
        return main();
    }

    MainScript& main() { return *scenes().active().findComponent<MainScript>(); }

    Vec2 pixelOf(int node) {
        return toPixels(*main().container->find("node_" + std::to_string(node))).origin;
    }

    /// Presses on the first node and slides along the links of `path`, a few frames on each.
    void drag(const std::vector<int>& path) {
        driver.press(pixelOf(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 from = pixelOf(path[i - 1]);
            const Vec2 to = pixelOf(path[i]);
            for (int step = 1; step <= 3; ++step) driver.move(glm::mix(from, to, step / 3.0f));
        }
        driver.release();
    }

    void drawAnswer() { drag(main().levelData->answer); }

    Driver driver;
};

}  // namespace qh::connect
