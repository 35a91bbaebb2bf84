#include <gmock/gmock.h>

#include "app/scene_list.h"
#include "driver/monkey.h"

namespace qh {
namespace {

constexpr int kEventsPerScene = 200;

std::vector<std::string> sceneNames() {
    SceneManager manager;
    defineScenes(manager);
    return manager.names();
}

class EveryScene : public testing::TestWithParam<std::string> {};

/// Played at random from a fresh start: nothing may throw, no write of the app's is refused, no frame
/// freezes, and the app must still answer.
TEST_P(EveryScene, StandsUpToAMonkey) {
    Driver driver({.firstScene = GetParam()});
    driver.frames();
    ASSERT_EQ(driver.engine().scenes.activeName(), GetParam());
    Monkey monkey(driver, std::hash<std::string>{}(GetParam()));
    monkey.play(kEventsPerScene);
    EXPECT_THAT(monkey.faults(), testing::IsEmpty());
    if (!driver.hasQuit()) {
        EXPECT_NO_THROW(driver.screen());
    }
}

TEST(Monkey, StopsAtAWriteThatTheServerRefusesAndAtAFrozenFrame) {
    Driver driver({.firstScene = "CS_StartMenu"});
    Monkey refused(driver, 1);
    driver.net().database().reference("DQ-2030-01-01/all/p").child("bogus").set(std::int64_t{1});
    EXPECT_EQ(refused.play(100), 1);
    EXPECT_THAT(refused.faults(),
                testing::ElementsAre("the server answered 400 to a write of /db/DQ-2030-01-01/all/p/bogus"));

    // No frame is that quick, so every one counts as frozen.
    Monkey strict(driver, 1, 1e-9);
    EXPECT_EQ(strict.play(100), 1);
    EXPECT_THAT(strict.faults(), testing::ElementsAre(testing::StartsWith("a frame took")));
}

INSTANTIATE_TEST_SUITE_P(App, EveryScene, testing::ValuesIn(sceneNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace qh
