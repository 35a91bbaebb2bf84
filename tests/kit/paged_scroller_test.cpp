/*
 * Drags and clicks through a scroller of three pages and checks which page it settles on and which
 * dot is lit. The fixture defines a scene for this, and the scroller handle is filled only when
 * opening the scene runs the builder.
 */
#include "kit/paged_scroller.h"

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "kit/page.h"

namespace qh::kit {
namespace {

class PagedScrollerTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine().scenes.define("Fixture", [this](Scene& scene) {
            const PagedScroller made = pagedScroller(themedCanvas(scene), "Help");
            for (const char* title : {"One", "Two", "Three"}) label(made.pages, title, title);
            addDots(made);
            scroller = made.scroller;
        });
        driver.open("fixture");
        driver.wait(0.1);
    }

    // Gives -1 when no dot is lit and 0 when several are, so a result of 1 to 3 also proves that
    // the other dots are unlit.
    int lit() {
        int found = -1;
        for (int dot = 1; dot <= 3; ++dot)
            if (driver.item("Dot" + std::to_string(dot) + "/Circle").color == kTeal)
                found = found == -1 ? dot : 0;
        return found;
    }

    void swipe(float fromX, float toX) {
        driver.drag({fromX, 400}, {toX, 400}, 10);
        driver.wait(1.5);
    }

    Driver driver;
    Handle<ScrollPage> scroller;
};

TEST_F(PagedScrollerTest, ADragGlidesToTheNearerPageAndLightsItsDot) {
    EXPECT_EQ(lit(), 1);
    swipe(400, 200);  // Less than half a page: back to the first.
    EXPECT_EQ(scroller->currentPage(), 0);
    EXPECT_TRUE(driver.item("One").rect.min.x >= 0);
    // 350 units to the left, against 200 before, carries the content past the halfway point.
    swipe(450, 100);
    EXPECT_EQ(scroller->currentPage(), 1);
    EXPECT_EQ(lit(), 2);
    EXPECT_EQ(driver.item("Two").rect.min.x, 0);
}

TEST_F(PagedScrollerTest, TheStepButtonsStopAtEitherEnd) {
    driver.click("Previous");
    driver.wait(0.5);
    EXPECT_EQ(scroller->currentPage(), 0);
    // Two presses reach the last page, index 2; the other two must change nothing.
    for (int press = 0; press < 4; ++press) {
        driver.click("Next");
        driver.wait(0.5);
    }
    EXPECT_EQ(scroller->currentPage(), 2);
    EXPECT_EQ(lit(), 3);
    EXPECT_EQ(driver.item("Three").rect.min.x, 0);
    // A page's offset depends on the width of the view, so the current page has to be aligned
    // again after a resize.
    driver.resize({960, 540});
    driver.wait(0.2);
    EXPECT_EQ(driver.item("Three").rect.min.x, 0);
    driver.click("Previous");
    driver.wait(0.5);
    EXPECT_EQ(lit(), 2);
}

}  // namespace
}  // namespace qh::kit
