/*
 * Builds a small scene of a disc with children and checks how it is painted once it is marked as
 * one picture. The fixture keeps a handle to the disc, turns it, runs frames and takes the
 * engine's draw list. The tests render such lists to bitmaps and compare pixels, or look inside
 * the lists.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "kit/page.h"
#include "kit/widgets.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/sdl/media.h"

namespace qh {
namespace {

/// A disc with a turned card, a label and an edge line on it, as a spinning wheel has.
class LayerTest : public testing::Test {
protected:
    void SetUp() override {
        driver.engine().scenes.define("Fixture", [this](Scene& scene) {
            Node& canvas = kit::themedCanvas(scene);
            disc = canvas.addChild("Disc", Anchors::centered({300, 300}));
            disc->add<Image>(kit::kTeal, Box{150});
            Node& slice = disc->addChild("Slice", Anchors::centered({120, 60}));
            slice.rotation = 40;
            slice.add<Image>(kit::kAmber, Box{12});
            Node& edge = disc->addChild("Edge", {{{0.5f, 0.5f}, {0.5f, 1}}, {{-2, 0}, {2, 0}}});
            edge.add<Image>(kit::kPaper);
            kit::label(*disc, "Name", "Quillharbor", kit::kLabel, kWhite);
        });
        driver.open("fixture");
    }

    DrawList turnedTo(float degrees) {
        disc->rotation = degrees;
        driver.frames();
        return driver.engine().paint();
    }

    // Compares the first three channels and leaves out the fourth. Both bitmaps must have the same
    // size, as the loop counts the pixels of a and indexes b with them. Pixels {10, 20, 30} and
    // {12, 15, 30} differ by 2, 5 and 0, which gives 5.
    static int largestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Pixel& p = a.pixels[i];
            const Pixel& q = b.pixels[i];
            for (std::size_t channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(int{p[channel]} - int{q[channel]}));
        }
        return largest;
    }

    Driver driver;
    Handle<Node> disc;
};

TEST_F(LayerTest, APictureOfItsOwnLooksAsItsNodesDoAndStaysTheSameWhileItTurns) {
    // Taken before paintedAsOne is set, so this is the reference with no picture of the disc's
    // own.
    const Bitmap apart = sdl::Media().capture(turnedTo(0));
    disc->paintedAsOne = true;
    const DrawList upright = turnedTo(0);
    const auto layers = std::ranges::count_if(upright.commands, [](const DrawCommand& command) {
        return std::holds_alternative<Layer>(command.what);
    });
    EXPECT_EQ(layers, 1);
    const Bitmap together = sdl::Media().capture(upright);
    ASSERT_EQ(together.pixels.size(), apart.pixels.size());
    // Soft edges may round a little apart, and nothing more.
    EXPECT_LE(largestDifference(apart, together), 3);

    // Its content is the same, exactly, at any turn, so the picture is made once.
    const auto content = [](const DrawList& list) {
        for (const DrawCommand& command : list.commands)
            if (const auto* layer = std::get_if<Layer>(&command.what)) return *layer->content;
        return DrawList{};
    };
    const DrawList at17 = content(turnedTo(17));
    // The lambda yields an empty list when there is no layer, so without this check the
    // comparisons below could pass with nothing on both sides.
    EXPECT_FALSE(at17.commands.empty());
    EXPECT_EQ(at17, content(turnedTo(123.4f)));
    EXPECT_EQ(at17, content(upright));
}

TEST_F(LayerTest, ATurningPictureIsDrawnSmoothlyOnceItStops) {
    disc->paintedAsOne = true;
    sdl::Media window;
    window.draw(turnedTo(10));
    const DrawList stopped = turnedTo(20);
    // The window last drew the disc at 10 degrees, so this list is a change, while the next draw
    // repeats it. One Media must serve all three draws, as the outcome depends on what it drew
    // before.
    const Bitmap moving = sdl::bitmapOf(window.draw(stopped));
    const Bitmap still = sdl::bitmapOf(window.draw(stopped));
    const Bitmap fresh = sdl::Media().capture(stopped);
    EXPECT_GT(largestDifference(moving, fresh), 20) << "drawn unsmoothed while it turns";
    EXPECT_EQ(largestDifference(still, fresh), 0)
        << "and smoothed the frame it stops, though the list is the same";
}

}  // namespace
}  // namespace qh
