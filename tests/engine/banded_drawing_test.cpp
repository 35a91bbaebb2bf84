#include <gtest/gtest.h>

#include "driver/monkey.h"
#include "platform/sdl/media.h"
#include "platform/sdl/surfaces.h"

namespace qh {
namespace {

bool samePicture(const Bitmap& one, const Bitmap& other) {
    return one.width == other.width && one.height == other.height && one.pixels == other.pixels;
}

/// A list whose stretched copies span the rows where even bands would be cut: a sprite drawn at half its
/// density, as in a scale animation, then a blur of it, and a layer stretched to twice its size.
DrawList stretchedAcrossTheBands() {
    Bitmap stripes = Bitmap::filled(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x)
            stripes.at(x, y) = {static_cast<std::uint8_t>(36 * x), static_cast<std::uint8_t>(50 * y), 200,
                                255};
    }
    const Sprite sprite = Sprite::fromBitmap("stripes", std::move(stripes));
    auto content = std::make_shared<DrawList>(DrawList{.size = {33, 41}, .background = kBlack.withAlpha(0)});
    content->commands.push_back(
        {Box{.radius = 6}, {{2, 2}, {31, 39}}, kWhite, 1, Affine{}, 1, {{0, 0}, {33, 41}}});
    const Vec2 size{540, 960};
    const Affine yDown{{1, 0}, {0, -1}, {0, size.y}};
    DrawList list{.size = size, .background = kWhite};
    list.commands.push_back({sprite, {{13, 17}, {517, 941}}, kWhite, 1, yDown, 0.5f, {{0, 0}, size}});
    list.commands.push_back({.what = Blur{}, .clip = {{0, 100}, {540, 800}}});
    list.commands.push_back(
        {Layer{content}, {{40, 60}, {106, 942}}, kWhite.withAlpha(0.8f), 1, yDown, 1, {{0, 0}, size}});
    return list;
}

/// Pictures turned or mirrored and placed at another size than they were rasterised at, as a node scaled
/// by its parent shows them, among them a part of a picture, text, and a layer that first moves and then
/// holds still.
DrawList turnedAtAnotherSize() {
    Bitmap checks = Bitmap::filled(9, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x)
            checks.at(x, y) = {static_cast<std::uint8_t>(28 * x),
                               static_cast<std::uint8_t>((x + y) % 2 * 220),
                               static_cast<std::uint8_t>(40 * y), static_cast<std::uint8_t>(120 + 20 * y)};
    }
    const Sprite sprite = Sprite::fromBitmap("checks", std::move(checks));
    Sprite part = sprite;
    part.region = {{0.25f, 0}, {1, 0.8f}};
    auto content = std::make_shared<DrawList>(DrawList{.size = {33, 41}, .background = kBlack.withAlpha(0)});
    content->commands.push_back(
        {Box{.radius = 6}, {{2, 2}, {31, 39}}, kWhite, 1, Affine{}, 1, {{0, 0}, {33, 41}}});
    const Vec2 size{540, 960};
    const Rect all{{0, 0}, size};
    const Affine yDown{{1, 0}, {0, -1}, {0, size.y}};
    const auto at = [&](Vec2 position, float degrees, Vec2 scale) {
        return yDown * Affine::from(position, degrees, scale);
    };
    DrawList list{.size = size, .background = kWhite};
    list.commands.push_back({Box{.radius = 4},
                             {{-60, -20}, {60, 20}},
                             kBlack.withAlpha(0.9f),
                             1,
                             at({270, 700}, 60, {1.5f, 0.4f}),
                             1,
                             all});
    list.commands.push_back({Box{.radius = 3, .softness = 1},
                             {{-200, -8}, {200, 8}},
                             kWhite,
                             1,
                             at({270, 480}, 180, {2, 0.7f}),
                             1.3f,
                             all});
    list.commands.push_back(
        {part, {{-50, -30}, {50, 30}}, kWhite, 1, at({300, 330}, 120, {2, 1.3f}), 1, all});
    list.commands.push_back(
        {sprite, {{-40, -25}, {40, 25}}, kWhite, 1, at({150, 120}, 0, {1.5f, -1.5f}), 1, all});
    list.commands.push_back({GlyphRun{"Quillharbor", Typeface::Bold, 20},
                             {{-100, -15}, {100, 15}},
                             kBlack,
                             1,
                             at({270, 560}, 30, {1.7f, 1.7f}),
                             1,
                             all});
    list.commands.push_back({Layer{content},
                             {{-16.5f, -20.5f}, {16.5f, 20.5f}},
                             kWhite.withAlpha(0.8f),
                             1,
                             at({400, 250}, 45, {3, 7}),
                             1,
                             all});
    return list;
}

/// The bands that share a picture among the cores draw it as one thread does, to the pixel.
TEST(BandedDrawing, DrawsThePictureOfOneThread) {
    sdl::Media banded(8);
    sdl::Media single(1);
    const DrawList stretched = stretchedAcrossTheBands();
    ASSERT_TRUE(samePicture(banded.capture(stretched), single.capture(stretched)));
    const DrawList turned = turnedAtAnotherSize();
    // Twice, as a layer that moved is drawn rough and then smooth.
    ASSERT_TRUE(samePicture(banded.capture(turned), single.capture(turned)));
    ASSERT_TRUE(samePicture(banded.capture(turned), single.capture(turned)));

    int compared = 0;
    for (const char* scene : {"CS_StartMenu", "Sudoku", "Solitaire", "CS_GameCategoryChallenge", "Crossword",
                              "Hangman", "Game"}) {
        for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 1920}}) {
            Driver driver({.windowSize = size, .firstScene = scene});
            driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
            driver.wait(1);
            Monkey monkey(driver, compared);
            for (int step = 0; step < 12 && !driver.hasQuit(); ++step) {
                monkey.play(1);
                driver.frames(step % 3);
                const DrawList list = driver.engine().paint();
                ASSERT_TRUE(samePicture(banded.capture(list), single.capture(list)))
                    << "step " << step << " in " << driver.engine().scenes.activeName() << " at " << size.x;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 80);
}

/// Text in other scripts, whose fonts open only when it is first drawn, in every band at once and across
/// the cuts: the bands take turns at the fonts and draw what one thread draws.
TEST(BandedDrawing, DrawsTextOfOtherScriptsAsOneThreadDoes) {
    sdl::Media banded(8);
    sdl::Media single(1);
    struct Script {
        const char* text;
        char32_t first;
        bool rightToLeft;
    };
    const std::array scripts{Script{"日本語のクイズ", U'日', false}, Script{"مسابقة اليوم", U'م', true},
                             Script{"חידון היום", U'ח', true}, Script{"แบบทดสอบ", U'แ', false},
                             Script{"प्रश्नोत्तरी", U'प', false}};
    const Vec2 size{540, 960};
    const Affine yDown{{1, 0}, {0, -1}, {0, size.y}};
    DrawList list{.size = size, .background = kWhite};
    int others = 0;
    for (int row = 0; row < 24; ++row) {
        const Script& script = scripts[static_cast<std::size_t>(row) % scripts.size()];
        const std::uint16_t fallback = banded.fonts().fallbackFor(script.first);
        others += fallback != 0;
        const Rect rect{{20, 930 - 39.0f * static_cast<float>(row)},
                        {520, 975 - 39.0f * static_cast<float>(row)}};
        const Typeface face = row % 2 == 0 ? Typeface::Medium : Typeface::Bold;
        list.commands.push_back({GlyphRun{script.text, face, 14.0f + 3.0f * static_cast<float>(row % 5),
                                          fallback, script.rightToLeft},
                                 rect,
                                 kBlack,
                                 1,
                                 yDown,
                                 1,
                                 {{0, 0}, size}});
    }
    EXPECT_GT(others, 12);
    ASSERT_TRUE(samePicture(banded.capture(list), single.capture(list)));
}

/// The wheel turns as one picture, without smoothing while it spins and smoothly at rest: the bands turn
/// each its own rows of it as SDL turns the whole.
TEST(BandedDrawing, TurnsTheWheelAsOneThreadDoes) {
    sdl::Media banded(8);
    sdl::Media single(1);
    for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{960, 540}}) {
        Driver driver({.windowSize = size, .firstScene = "CS_GameCategoryChallenge"});
        driver.engine().prefs.setInt("VuzidoredoraConsent", 1);
        driver.wait(0.5);
        driver.click("SpinTheWheel");
        for (int frame = 0; frame < 100; frame += 7) {
            const DrawList list = driver.engine().paint();
            // Twice, as a moving picture is drawn rough and then smooth.
            ASSERT_TRUE(samePicture(banded.capture(list), single.capture(list))) << frame << " at " << size.x;
            driver.frames(7);
        }
    }
}

}  // namespace
}  // namespace qh
