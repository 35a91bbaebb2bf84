/*
 * Swipes a pager of three pages at different speeds and checks where it comes to rest. It starts
 * on the last page, index 2, so both a swipe past the end and a swipe back can be tried at once.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "kit/page.h"
#include "kit/snap_pager.h"
#include "platform/scene/scene_manager.h"

namespace qh::kit {
namespace {

class SnapPagerTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine().scenes.define("Pager", [this](Scene& scene) {
            Node& canvas = themedCanvas(scene);
            Node& view = canvas.addChild("View", Anchors::centered({400, 200}));
            Node& content = area(view, "Content");
            for (int i = 1; i <= 3; ++i) area(content, "Page" + std::to_string(i)).add<Image>(kTeal);
            pager = view.add<ScrollSnapRect>(content, ScrollSnapRect::Settings{.startingPage = 2});
            Node& arrow = canvas.addChild("Arrow", Anchors::pinned({1, 1}, {56, 56}));
            arrow.add<Image>(kInk);
            // The pager hides this arrow on the last page, which is why the tests look for it by
            // name.
            pager->RightArrow = arrow;
        });
        driver.open("Pager");
        driver.frames(2);
    }

    /// A drag of the content, from the middle of the view, at the given pace.
    void swipe(float distance, int frames) {
        const Vec2 middle = driver.item("View").rect.center();
        driver.press(middle);
        // The distance is spread evenly over the moves: 150 in 6 is 25 a move, while 180 in 40 is
        // only 4.5.
        for (int i = 1; i <= frames; ++i)
            driver.move(middle + Vec2{distance * static_cast<float>(i) / frames, 0});
        driver.release();
        driver.wait(1.5);
    }

    Driver driver;
    Handle<ScrollSnapRect> pager;
};

TEST_F(SnapPagerTest, AFastSwipeTurnsOnePageButNeverPastTheLast) {
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_FALSE(driver.find("Arrow"));
    swipe(-150, 6);
    EXPECT_EQ(pager->currentPage(), 2);
    // 150 is less than half of the 400-wide page, so it is the speed that turns it.
    swipe(150, 6);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_TRUE(driver.find("Arrow"));
    EXPECT_EQ(driver.item("View/Content/Page2").rect.min.x, driver.item("View").rect.min.x)
        << "it comes to rest exactly on the page";
}

TEST_F(SnapPagerTest, ASlowDragSnapsToTheNearerPage) {
    // Half a page is 200. A slow drag of 180 falls short of it and returns, while 220 goes over.
    swipe(180, 40);
    EXPECT_EQ(pager->currentPage(), 2);
    swipe(220, 40);
    EXPECT_EQ(pager->currentPage(), 1);
    // The first call reaches page 0 from page 1, and the second has nowhere left to go.
    pager->PreviousScreen();
    pager->PreviousScreen();
    driver.wait(1.5);
    EXPECT_EQ(pager->currentPage(), 0);
}

}  // namespace
}  // namespace qh::kit
