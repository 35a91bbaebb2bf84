#include <gtest/gtest.h>

#include "driver/monkey.h"
#include "platform/sdl/media.h"
#include "platform/sdl/surfaces.h"

namespace qh {
namespace {

/// A picture drawn bit by bit, from each list's change since the last, is the picture drawn whole.
TEST(PartialRedraw, DrawsTheSamePictureAsAWholeDraw) {
    sdl::Media whole;
    int compared = 0;
    for (const char* scene : {"CS_StartMenu", "Sudoku", "Solitaire", "CS_Game", "Game", "BallsVsBlocks"}) {
        Driver driver({.firstScene = scene});
        driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
        driver.wait(1);
        sdl::Media kept;
        Monkey monkey(driver, compared);
        for (int step = 0; step < 25 && !driver.hasQuit(); ++step) {
            monkey.play(1);
            driver.frames(step % 3);
            const DrawList list = driver.engine().paint();
            const Bitmap bit = sdl::bitmapOf(kept.draw(list));
            // A picture of another size starts the other one afresh.
            whole.draw(DrawList{.size = {1, 1}});
            const Bitmap all = whole.capture(list);
            ASSERT_TRUE(bit.width == all.width && bit.height == all.height && bit.pixels == all.pixels)
                << "step " << step << " in " << driver.engine().scenes.activeName();
            ++compared;
        }
    }
    EXPECT_GT(compared, 80);
}

}  // namespace
}  // namespace qh
