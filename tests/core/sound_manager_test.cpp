/*
 * Drives the shared sound service through an open scene and checks that three things agree: the
 * stored mute key, the volume of the source and which of two buttons shows. Each test opens the
 * scene through the fixture, acts by calls or clicks, and reads the effects that the driver has
 * gathered. Taking the effects also clears them, so each check sees only what has sounded since
 * the one before.
 */
#include <gmock/gmock.h>

#include "core/sound_manager_ms.h"
#include "driver/driver.h"
#include "kit/page.h"
#include "platform/scene/node.h"

namespace qh {
namespace {

using testing::ElementsAre;

/// A game scene with the shared sound service, opened with the mute key as stored.
class SharedSound : public testing::Test {
protected:
    SoundManagerMS& open(std::optional<int> muted) {
        // Written before the scene opens, as the service starts from the stored value. Without a
        // value the key is left as it stands, not removed, so the case with none has to come
        // first.
        if (muted) prefs().setInt("ZedaziziroroRerar", *muted);
        driver.engine().scenes.define("Game", [](Scene& scene) {
            const auto page = kit::gamePage(kit::themedCanvas(scene), {.title = "Game"});
            addGameSound(page.bar.node);
        });
        driver.open("Game");
        driver.frames();
        driver.takeEffects();
        return *SoundManagerMS::Instance();
    }

    bool showing(std::string_view face) { return driver.find(face).has_value(); }

    Driver driver;
};

TEST_F(SharedSound, StartsWithTheStoredMuteAndLeavesOtherValuesToTheScene) {
    struct Case {
        std::optional<int> stored;
        float volume;
        bool mutedFace;
    };
    // Only 1 mutes; 7 leaves the volume at 1. The button on view names what a click will do, so
    // the On button shows while muted.
    for (const Case& each :
         {Case{std::nullopt, 1, false}, Case{0, 1, false}, Case{1, 0, true}, Case{7, 1, false}}) {
        SCOPED_TRACE(each.stored.value_or(-1));
        SoundManagerMS& sound = open(each.stored);
        EXPECT_EQ(sound.mySources->volume(), each.volume);
        EXPECT_EQ(showing("MSSoundOnButtonGame"), each.mutedFace);
        EXPECT_EQ(showing("MSSoundOffButtonGame"), !each.mutedFace);
    }
}

TEST_F(SharedSound, ANewSoundCutsTheLastAndUnmutingIsHeard) {
    SoundManagerMS& sound = open(0);
    sound.MakeClickSound();
    sound.MakeBingoSound();
    driver.frames();
    EXPECT_THAT(driver.takeEffects().sounds, ElementsAre("Sounds/success"));

    driver.click("MSSoundOffButtonGame");
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 1);
    EXPECT_EQ(sound.mySources->volume(), 0);
    sound.MakeGameClearSound();
    driver.frames();
    // This covers the click on the mute button too, which must not be heard either.
    EXPECT_TRUE(driver.takeEffects().sounds.empty());

    driver.click("MSSoundOnButtonGame");
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 0);
    EXPECT_THAT(driver.takeEffects().sounds, ElementsAre("Sounds/click"));

    prefs().setInt("ZedaziziroroRerar", 1);
    driver.frames();
    EXPECT_TRUE(showing("MSSoundOnButtonGame")) << "the faces follow the key wherever it changes";
}

}  // namespace
}  // namespace qh
