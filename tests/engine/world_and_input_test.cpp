/*
 * Builds small scenes in code, sends them taps, drags, wheel turns and keys through a Driver, lets
 * time pass, and checks node state and the painted draw commands. Builders store a Handle to what
 * they make, so the test body can read it once the scene is open. They also capture locals of the
 * test by reference, so they may run only while that test body does.
 */
#include <gmock/gmock.h>

#include "core/singleton.h"
#include "driver/driver.h"
#include "kit/fields.h"
#include "kit/page.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/particles.h"
#include "platform/physics/body.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/scroll_view.h"

namespace qh {
namespace {

class WorldTest : public testing::Test {
protected:
    // Opens the scene in full, so a second call within one test is a scene change; the singleton
    // test relies on that.
    void show(SceneManager::Builder builder) {
        driver.engine().scenes.define("Fixture", std::move(builder));
        driver.open("fixture");
    }

    Driver driver;
};

/// Camera of 10 units high, so a 540x960 window shows 96 pixels a unit, centred on the origin.
Camera& addCamera(Scene& scene) {
    return scene.add("Main Camera").add<Camera>();
}

TEST_F(WorldTest, ABallFallsOntoAFloorAndIsDrawnWhereTheCameraSaysItIs) {
    Handle<Node> ball;
    int landings = 0;
    show([&](Scene& scene) {
        addCamera(scene);
        Node& floor = scene.add("Floor");
        floor.anchors = Anchors::centered({8, 1});
        floor.position = {0, -4};
        floor.add<Image>(kit::kTeal);
        // The anchors size what is drawn and the settings size what collides, so the two have to
        // be changed together.
        floor.add<Body>(Body::Settings{.size = {8, 1}});
        Node& falling = scene.add("Ball");
        falling.anchors = Anchors::centered({1, 1});
        falling.position = {0, 2};
        falling.add<Image>(kit::kRed, Box{.radius = 0.5f});
        falling.add<Body>(Body::Settings{.motion = Body::Motion::Dynamic, .radius = 0.5f})
            .collided.subscribe(falling, [&](Body&) { ++landings; });
        ball = falling;
    });
    driver.wait(3);
    // The floor's top is at -4 + 0.5 = -3.5, so a ball of radius 0.5 comes to rest with its centre
    // at -3.
    EXPECT_NEAR(ball->position.y, -3, 0.05);
    EXPECT_GE(landings, 1);
    const auto drawn = driver.item("Ball");
    EXPECT_NEAR(drawn.rect.center().x, 270, 1);
    EXPECT_NEAR(drawn.rect.center().y, 480 + 3 * 96, 2);
    EXPECT_NEAR(drawn.rect.size().x, 96, 1);
    EXPECT_EQ(physics().bodyAt(ball->position), ball->get<Body>());
}

TEST_F(WorldTest, DragsTravelFromWhereThePressBeganAndAreNeverTaps) {
    std::vector<std::string> seen;
    show([&](Scene& scene) {
        Node& canvas = kit::themedCanvas(scene);
        Node& tile = kit::area(canvas, "Tile");
        tile.anchors = Anchors::centered({200, 200});
        tile.add<Image>(kit::kBlue);
        auto& area = tile.add<DragArea>();
        area.tapped.subscribe(tile, [&](const Pointer&) { seen.push_back("tap"); });
        area.dragBegan.subscribe(tile, [&](const Pointer&) { seen.push_back("begin"); });
        area.dragEnded.subscribe(tile, [&](const Pointer& pointer) {
            seen.push_back(fmt::format("end {:.0f}", pointer.travelIn(tile).x));
        });
    });
    // The tile spans 170 to 370 across and 380 to 580 down, so all three presses begin on it.
    driver.tap({270, 480});
    driver.drag({270, 480}, {370, 480}, 20);
    // A slow drag of tiny steps is still a drag: the threshold counts from the press.
    driver.drag({270, 480}, {300, 480}, 60);
    // ElementsAre accepts no extra entry, so a tap reported by either drag would fail here. The
    // slow drag moves only half a pixel a step, 30 pixels over 60 steps.
    EXPECT_THAT(seen, testing::ElementsAre("tap", "begin", "end 100", "begin", "end 30"));
}

TEST_F(WorldTest, AListScrollsByWheelAndDragAndStaysWithinItsContent) {
    Handle<ScrollView> scroll;
    show([&](Scene& scene) {
        Node& canvas = kit::themedCanvas(scene);
        Node& list = kit::scrollList(canvas, "List");
        for (int i = 0; i < 30; ++i)
            kit::sized(kit::button(list, fmt::format("Row{}", i), {fmt::format("Row {}", i)}), 80);
        scroll = list.getInParents<ScrollView>();
    });
    // Thirty rows of 80 make at least 2400, and a window 960 high leaves 1440 or more to scroll.
    EXPECT_GT(scroll->range(), 1000);
    driver.scroll({270, 480}, -3);
    driver.wait(0.5);
    const float afterWheel = scroll->offset();
    EXPECT_GT(afterWheel, 0);
    driver.drag({270, 800}, {270, 200}, 10);
    driver.wait(2);
    EXPECT_GT(scroll->offset(), afterWheel + 500);
    driver.drag({270, 100}, {270, 900}, 4);
    driver.drag({270, 100}, {270, 900}, 4);
    driver.drag({270, 100}, {270, 900}, 4);
    // The three pulls add up to 2400 pixels, enough to bring the list back to its top, and the
    // wait lets any remaining motion settle before the exact comparison.
    driver.wait(2);
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
    EXPECT_TRUE(driver.find("Row0"));
}

TEST_F(WorldTest, TabAndArrowsMoveTheFocusAndEnterPresses) {
    std::vector<std::string> pressed;
    show([&](Scene& scene) {
        Node& row = kit::row(kit::themedCanvas(scene), "Row");
        row.anchors = Anchors::centered({480, 80});
        for (const char* name : {"A", "B", "C"}) {
            // The name is captured by value because the loop variable is gone when the button is
            // pressed; the literal it points to lives on.
            kit::button(row, name, {name}).onClick(row, [&pressed, name] { pressed.emplace_back(name); });
        }
    });
    // Tab puts the focus on A, two steps right reach C and one step left returns to B.
    driver.key(Key::Tab);
    driver.key(Key::Enter);
    driver.key(Key::Right);
    driver.key(Key::Right);
    driver.key(Key::Enter);
    driver.key(Key::Left);
    driver.key(Key::Space);
    EXPECT_THAT(pressed, testing::ElementsAre("A", "C", "B"));
}

TEST_F(WorldTest, AnimatorsFollowTriggersAndTweensReachTheirEnds) {
    Handle<Node> panel;
    Handle<Animator> animator;
    bool faded = false;
    show([&](Scene& scene) {
        Node& node = kit::area(kit::themedCanvas(scene), "Panel");
        node.add<Image>(kit::kCard);
        auto& clips = node.add<Animator>();
        clips.clips = {{"Idle", {}, true},
                       {"Disappear", {{track::scale, Curve{{0, 1}, {0.4f, 0, Ease::Linear}}}}, false},
                       {"Gone", {{track::scale, Curve{{0, 0}, {1, 0}}}}, true}};
        clips.transitions = {{"Idle", "Disappear", "Disappear"}, {"Disappear", "Gone", ""}};
        clips.play("Idle");
        panel = node;
        animator = clips;
    });
    animator->setTrigger("Disappear");
    driver.wait(0.2);
    EXPECT_EQ(animator->current(), "Disappear");
    // The scale runs linearly from 1 to 0 in 0.4 seconds, so it is near one half after 0.2.
    EXPECT_NEAR(panel->scale.x, 0.5f, 0.1f);
    driver.wait(0.4);
    // By now 0.6 seconds have passed, and the animator has moved on from the finished clip without
    // a second trigger.
    EXPECT_EQ(animator->current(), "Gone");
    animate(*panel).fadeTo(0, {0.3f}, [&] { faded = true; });
    driver.wait(0.35);
    EXPECT_TRUE(faded);
    EXPECT_EQ(panel->opacity, 0);
}

// A second Manager loses its whole node, while a second Registry leaves its node R2 in the scene.
// Instance() stays with the first one in both cases.
struct Registry : SingletonComponent<Registry> {};
struct Manager : Singleton<Manager> {};

TEST_F(WorldTest, ASecondSingletonGoesAndTheFirstIsFoundAfterASceneChange) {
    show([](Scene& scene) {
        scene.add("First").add<Manager>();
        scene.add("Second").add<Manager>();
        scene.add("R1").add<Registry>();
        scene.add("R2").add<Registry>();
    });
    driver.frames();
    EXPECT_EQ(&Manager::Instance()->node(), scenes().active().find("First"));
    EXPECT_FALSE(scenes().active().find("Second"));
    EXPECT_TRUE(scenes().active().find("R2"));
    EXPECT_EQ(&Registry::Instance()->node(), scenes().active().find("R1"));
    show([](Scene& scene) { scene.add("Later").add<Manager>(); });
    EXPECT_EQ(&Manager::Instance()->node(), scenes().active().find("Later"));
    show([](Scene&) {});
    // Takes away the effects gathered so far, so that the first log entry read below comes from
    // asking for a missing Manager.
    driver.takeEffects();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_THAT(driver.takeEffects().log.at(0).text,
                testing::HasSubstr("An instance of qh::(anonymous namespace)::Manager is needed"));
}

TEST_F(WorldTest, ParticlesFadeAwayAndAStillScreenIsNotRedrawn) {
    Handle<Particles> sparks;
    show([&](Scene& scene) {
        Node& canvas = kit::themedCanvas(scene);
        sparks = kit::area(canvas, "Sparks").add<Particles>(Particles::Settings{.lifetime = {0.2f, 0.3f}});
    });
    sparks->burst(40);
    driver.frames();
    const DrawList busy = driver.engine().paint();
    // Half a second outlasts the longest lifetime of 0.3, so none of the 40 sparks is left.
    driver.wait(0.5);
    const DrawList still = driver.engine().paint();
    EXPECT_GT(busy.commands.size(), still.commands.size() + 30);
    driver.frames();
    EXPECT_EQ(driver.engine().paint(), still);
}

TEST_F(WorldTest, AnOpaqueBoxDrawsOnlyTheEdgesOfItsShadowAndAFadedOneDrawsAllOfIt) {
    Handle<Node> card;
    show([&](Scene& scene) {
        Node& canvas = kit::themedCanvas(scene);
        card = canvas.addChild("Card", Anchors::centered({200, 100}));
        card->add<Image>(kWhite, Box{12}).shadow = {kBlack.withAlpha(0.2f), {0, -2}, 6};
    });
    // Shadow pieces are told from other boxes by a softness above zero. The frame run first lets
    // an opacity set between two calls reach the painted list.
    const auto shadowParts = [&] {
        driver.frames();
        const DrawList list = driver.engine().paint();
        return std::ranges::count_if(list.commands, [](const DrawCommand& command) {
            const auto* box = std::get_if<Box>(&command.what);
            return box && box->softness > 0;
        });
    };
    EXPECT_EQ(shadowParts(), 4);
    // Seen through a faded box, the middle of the shadow shows as well.
    card->opacity = 0.5f;
    EXPECT_EQ(shadowParts(), 1);
}

}  // namespace
}  // namespace qh
