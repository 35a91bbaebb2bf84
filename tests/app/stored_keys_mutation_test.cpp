#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "app/scene_list.h"
#include "driver/monkey.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

std::vector<std::string> sceneNames() {
    SceneManager manager;
    defineScenes(manager);
    return manager.names();
}

/// One kind of bad value, given to every stored key at once.
struct BadValues {
    const char* name;
    Preferences::Value value;
};

const BadValues kBadValues[] = {
    {"negative", -1},
    {"least", std::numeric_limits<int>::min()},
    {"most", std::numeric_limits<int>::max()},
    {"huge", 1'000'000},
    {"not a number", std::numeric_limits<float>::quiet_NaN()},
    {"endless", -std::numeric_limits<float>::infinity()},
    {"far too large", 3e38f},
    {"text", std::string("abc")},
    {"numeric text", std::string("-99999999999")},
    {"long text", std::string(2000, '9')},
};

class EverySceneWithBadKeys : public testing::TestWithParam<std::string> {};

void give(const std::set<std::string, std::less<>>& keys, const Preferences::Value& bad) {
    for (const std::string& key : keys) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    prefs().setInt(key, value);
                else if constexpr (std::is_same_v<T, float>)
                    prefs().setFloat(key, value);
                else
                    prefs().setString(key, value);
            },
            bad);
    }
}

/// Every key that the scene reads or writes as it is played is given each kind of bad value, and the scene
/// is opened and played again: nothing may throw, and the app must still answer. Keys that are first read
/// with bad values in place (a level key named by a stored category) get their turn in a further round.
TEST_P(EverySceneWithBadKeys, OpensAndPlays) {
    log::printFrom(log::Level::Error);
    std::set<std::string, std::less<>> keys;
    {
        Driver driver({.firstScene = GetParam()});
        prefs().noteReadsIn(&keys);
        driver.frames();
        Monkey(driver, 1).play(60);
        for (const auto& [key, value] : prefs().all()) keys.insert(key);
        prefs().noteReadsIn(nullptr);
    }
    std::set<std::string, std::less<>> fresh = keys;
    for (int round = 0; round < 3 && !fresh.empty(); ++round) {
        std::set<std::string, std::less<>> seen;
        for (const BadValues& bad : kBadValues) {
            SCOPED_TRACE(testing::Message() << bad.name << " in round " << round);
            Driver driver({.firstScene = scene_name::kLaunch});
            give(keys, bad.value);
            prefs().noteReadsIn(&seen);
            driver.open(GetParam());
            driver.frames(3);
            Monkey(driver, 2).play(25);
            prefs().noteReadsIn(nullptr);
            if (!driver.hasQuit()) {
                EXPECT_NO_THROW(driver.screen());
            }
        }
        fresh.clear();
        for (const std::string& key : seen)
            if (keys.insert(key).second) fresh.insert(key);
    }
    log::printFrom(log::Level::Info);
}

INSTANTIATE_TEST_SUITE_P(App, EverySceneWithBadKeys, testing::ValuesIn(sceneNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace qh
