/*
 * Builds the whole scene of the game in code: the sounds, the walled field with its balls, the
 * templates for what appears during play, and the canvas with its menus. One Parts value passes
 * through the build steps, and handles stored by the earlier ones are read by the last, so the
 * order of the steps matters. The field is measured in world units and the interface in the units
 * of its canvas; two layout components carry the field's edges from one to the other through the
 * camera. Buttons call methods of a MenusOrbix component, which is handed the panels and texts it
 * works with.
 */
#include "games/arcade/balls_vs_blocks/balls_vs_blocks_scene.h"

#include "games/arcade/balls_vs_blocks/achievements.h"
#include "games/arcade/balls_vs_blocks/aim_guide.h"
#include "games/arcade/balls_vs_blocks/ball_shop.h"
#include "games/arcade/balls_vs_blocks/change_language.h"
#include "games/arcade/balls_vs_blocks/field_objects.h"
#include "games/arcade/balls_vs_blocks/main_ball.h"
#include "games/arcade/balls_vs_blocks/menus_orbix.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "kit/dialog.h"
#include "kit/page.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/resources.h"

namespace qh::balls {
namespace {

using namespace field;

constexpr Color kField = Color::hex(0x101A33);
constexpr Color kLaunchLine = kit::kAmber;
constexpr int kBallsOrder = 5;
constexpr int kTextOrder = 6;
// Shared by the launcher and the "ball" template, so that a whole volley moves alike. Full
// bounciness and no gravity leave a ball's path straight between bounces, and all these balls
// carry the same passThroughGroup.
constexpr Body::Settings kBall{.motion = Body::Motion::Dynamic,
                               .radius = kBallRadius,
                               .mass = kBallMass,
                               .bounciness = 1,
                               .gravityScale = 0,
                               .passThroughGroup = 1};

/// What the scene's parts need of each other once they are built.
struct Parts {
    // Must be loaded before the first step: the field, the ball template and the shop's buttons
    // all take pictures from here.
    BallSprites sprites;
    // Set by buildWorld. The interface gives it a viewport and hands it to both layout components,
    // so it has to exist first.
    Handle<Camera> camera;
    Handle<Node> launcher;
    Handle<Node> ballCount;
    Handle<Node> menuBall;
    Handle<ObjectPlacement> placement;
    Handle<Node> sounds;
};

// Adds a node straight to the scene with its rectangle centred on `at`, so callers pass the middle
// of a shape and not a corner.
Node& worldNode(Scene& scene, std::string name, Vec2 at, Vec2 size) {
    Node& node = scene.add(std::move(name));
    node.anchors = Anchors::centered(size);
    node.position = at;
    return node;
}

// Puts the text on a child of its own, which leaves the parent free to carry a picture or a body
// and lets the text have its own box and sorting order. It starts empty.
Text& worldText(Node& parent, std::string name, float size, Vec2 box) {
    Node& node = parent.addChild(std::move(name), Anchors::centered(box));
    return node.add<Text>("", TextStyle{size, Typeface::Bold, align::kCenter, false, 0.4f}, kWhite);
}

// The node and its body get the same size, so the solid part matches the rectangle. Its bounciness
// of 1 is the same as that of the balls.
void addWall(Scene& scene, std::string name, Vec2 at, Vec2 size) {
    worldNode(scene, std::move(name), at, size).add<Body>(Body::Settings{.size = size, .bounciness = 1});
}

// Registers the recipes for balls, bricks, pickups and the achievement panel under names. A recipe
// must not hold on to `parts`, which is a local of buildBallsVsBlocksScene; the ball's recipe
// therefore copies the sprites into its closure.
void defineTemplates(Scene& scene, const Parts& parts) {
    scene.defineTemplate("ball", [sprites = parts.sprites](Node& node) {
        node.tag = "ball";
        node.anchors = Anchors::centered(Vec2{2 * kBallRadius});
        node.sortingOrder = kBallsOrder;
        node.add<Image>(sprites[0]);
        auto& body = node.add<Body>(kBall);
        auto& motion = node.add<OtherBalls>();
        motion.rb = body;
        motion.ballSprites = sprites;
    });
    // Holds the scene by reference, because the hit sound is looked up by name when the recipe
    // runs. If there is no such node, the brick simply keeps an unset brickHitSound.
    scene.defineTemplate("brick", [&scene](Node& node) {
        node.tag = "object";
        node.anchors = Anchors::centered(Vec2{kBrickSize});
        node.add<Image>(kWhite, Box{0.1f});
        // Kinematic, so that the brick moves by code and a ball's hit does not push it away.
        node.add<Body>(
            Body::Settings{.motion = Body::Motion::Kinematic, .size = Vec2{kBrickSize}, .bounciness = 1});
        node.add<MoveDownObjects>();
        auto& bricks = node.add<BricksWave>();
        // The count's box is nine tenths of the brick, which leaves a rim of a twentieth of the
        // brick's size on each side.
        Text& count = worldText(node, "brickWaveText", 0.34f, Vec2{kBrickSize * 0.9f});
        count.color = kit::kInk;
        count.node().sortingOrder = 1;
        bricks.waveText = count;
        if (Node* sound = scene.find("brickHitSound")) bricks.brickHitSound = sound->get<AudioSource>();
    });
    // The common part of the star and the extra ball, which then add their own collecting
    // component. They share the tag "object" with the bricks, so code that goes by the tag meets
    // all three.
    const auto pickup = [](Node& node, std::string_view picture, float size) {
        node.tag = "object";
        node.anchors = Anchors::centered(Vec2{size});
        node.add<Image>(resources().sprite(picture));
        // A trigger reports a touch without turning the ball aside. The circle is a little smaller
        // than the picture: a star of size 0.5 gets a radius of 0.2, where half its width would be
        // 0.25.
        node.add<Body>(
            Body::Settings{.motion = Body::Motion::Kinematic, .radius = size * 0.4f, .trigger = true});
        node.add<MoveDownObjects>();
    };
    scene.defineTemplate("star", [pickup](Node& node) {
        pickup(node, "Images/balls/star", 0.5f);
        node.add<CollectStar>();
    });
    scene.defineTemplate("bonusBall", [pickup](Node& node) {
        pickup(node, "Images/balls/extra_ball", 0.46f);
        node.add<CollectBall>();
    });
    scene.defineTemplate("achievementPanel", [](Node& node) {
        node.anchors = Anchors::centered({5.6f, 1.2f});
        node.sortingLayer = 10;
        // Announced over the menus, the shop and the bar, wherever it is earned.
        node.overInterface = true;
        node.add<Image>(kit::kCard, Box{0.24f});
        Node& badge = node.addChild("achievementSprite", Anchors::pinned({0, 0.5f}, Vec2{0.9f}, {0.2f, 0}));
        badge.add<Image>(kit::kTeal, Box{0.45f});
        badge.addChild("Symbol", Anchors::fill()).add<Text>("🏅", TextStyle{0.5f, Typeface::Bold}, kWhite);
        // Takes the upper half of the panel, and the name below takes the lower half. Both begin
        // 1.3 from the left edge, clear of the badge, which is 0.9 wide and set 0.2 in and so ends
        // at 1.1.
        auto& heading = node.addChild("achievementUlnockedText",
                                      Anchors{{{0, 0.5f}, {1, 1}}, {{1.3f, 0}, {-0.2f, -0.12f}}});
        heading.add<Text>(
            "ACHIEVEMENT UNLOCKED:", TextStyle{0.24f, Typeface::Bold, align::kLeft, false, 0.4f}, kit::kTeal);
        heading.add<AchievementPanelSortingLayer>();
        auto& name =
            node.addChild("nameOfAchievement", Anchors{{{0, 0}, {1, 0.5f}}, {{1.3f, 0.12f}, {-0.2f, 0}}});
        name.add<Text>("", TextStyle{0.32f, Typeface::Bold, align::kLeft, false, 0.4f}, kit::kInk);
        name.add<AchievementPanelSortingLayer>();
    });
}

// Makes one child with an AudioSource for each sound. It runs before buildInterface, which needs
// the click sound's node to exist.
void buildSounds(Scene& scene, Parts& parts) {
    Node& holder = scene.add("SoundOrbix");
    // The first of each pair is a node name that serves as a key: the brick template looks up
    // "brickHitSound" and buildInterface looks up "buttonClickSound". The second is the path of
    // the clip. Keep the array's size equal to the list, since a shorter list would leave pairs of
    // null pointers at the end.
    static constexpr std::array<std::pair<const char*, const char*>, 8> kSounds{{
        {"brickHitSound", "Sounds/hit"},
        {"ballCollectSound", "Sounds/pop"},
        {"starCollectedSound", "Sounds/coin"},
        {"buttonClickSound", "Sounds/click"},
        {"pauseButtonSound", "Sounds/tick"},
        {"gameOverSound", "Sounds/lose"},
        {"deniedSound", "Sounds/wrong"},
        {"shopBallsSound", "Sounds/unlock"},
    }};
    for (const auto& [name, clip] : kSounds)
        holder.addChild(name).add<AudioSource>().clip = resources().clip(clip);
    // Added after the loop, when all the sound nodes are already in place below the holder.
    holder.add<SoundOrbix>();
    parts.sounds = holder;
}

// Builds what lives in world units: camera, field, walls, launcher, ball count and the menu's
// ball. It stores handles in `parts` for buildInterface, which adds the components that need the
// interface's labels.
void buildWorld(Scene& scene, Parts& parts) {
    Node& cameraNode = scene.add("Main Camera");
    cameraNode.position = {0, 0.95f};
    auto& camera = cameraNode.add<Camera>();
    camera.orthographicSize = 4.2f;
    // The camera stands at x 0, midway between the walls, so the extra 0.3 leaves 0.15 in view
    // outside each wall when the window is narrow.
    camera.minimumWidth = 2 * kWallX + 0.3f;
    parts.camera = camera;

    // The field reaches from the launch line to the ceiling and is centred on their mean. Were
    // they at -3 and 5, it would be 8 high around y 1.
    const float fieldHeight = kCeilingY - kLaunchY;
    worldNode(scene, "Field", {0, (kCeilingY + kLaunchY) / 2}, {2 * kWallX, fieldHeight})
        .add<Image>(kField, Box{0.12f});
    // The strip is 0.04 high and its middle is 0.02 lower than a resting ball's underside, so its
    // top edge just touches a ball whose centre is at kLaunchY.
    worldNode(scene, "LaunchLine", {0, kLaunchY - kBallRadius - 0.02f}, {2 * kWallX, 0.04f})
        .add<Image>(kLaunchLine);
    // Each wall is 1 thick with its middle 0.5 beyond the edge, which puts the inner face exactly
    // at kWallX. The height of 20 around y 1 covers -9 to 11.
    addWall(scene, "WallLeft", {-kWallX - 0.5f, 1}, {1, 20});
    addWall(scene, "WallRight", {kWallX + 0.5f, 1}, {1, 20});
    // Two units wider than the field, so it reaches the outer faces of the walls and closes both
    // upper corners.
    addWall(scene, "Ceiling", {0, kCeilingY + 0.5f}, {2 * kWallX + 2, 1});
    // The floor is a trigger, so balls enter it and do not bounce. It is 0.5 high around kLaunchY
    // - 0.4, which puts its top edge 0.15 below kLaunchY.
    Node& bottom = worldNode(scene, "borderBottom", {0, kLaunchY - 0.4f}, {2 * kWallX + 2, 0.5f});
    bottom.add<Body>(Body::Settings{.size = {2 * kWallX + 2, 0.5f}, .trigger = true});

    parts.placement = scene.add("ObjectPlacement").add<ObjectPlacement>();

    // The launcher shares the name "ball" with the template but gets no tag here, while the
    // template tags its balls "ball". Its MainBall component is added in buildInterface, once the
    // labels it writes to exist.
    Node& launcher = worldNode(scene, "ball", {0, kLaunchY}, Vec2{2 * kBallRadius});
    launcher.sortingOrder = kBallsOrder;
    launcher.add<Image>(parts.sprites[0]);
    launcher.add<Body>(kBall);
    Node& lines = launcher.addChild("lines", Anchors::centered(Vec2{0}));
    // The guide's field goes down to the underside of a ball at rest on the launch line, one
    // radius lower than the field the layouts use.
    lines.add<AimGuide>().field = {{-kWallX, kLaunchY - kBallRadius}, {kWallX, kCeilingY}};
    parts.launcher = launcher;

    // The count is an outer node with its text on a child named "Text". Moving or hiding the outer
    // node takes the text along, and buildInterface finds the child by that name.
    Node& count = scene.add("ballNumberText");
    count.position = {0, kBallCountY};
    count.sortingOrder = kTextOrder;
    worldText(count, "Text", 0.3f, {1.2f, 0.4f});
    parts.ballCount = count;

    // Twice as large as a ball in play: the rectangle is 4 radii wide to fit a body with a radius
    // of 2. It has its own settings, without the passThroughGroup of the other balls.
    Node& menuBall = worldNode(scene, "mainMenuBouncingBall", {0.4f, 1.2f}, Vec2{4 * kBallRadius});
    menuBall.sortingOrder = kBallsOrder;
    menuBall.add<Image>(parts.sprites[0]);
    menuBall.add<Body>(Body::Settings{.motion = Body::Motion::Dynamic,
                                      .radius = 2 * kBallRadius,
                                      .mass = 1,
                                      .bounciness = 1,
                                      .gravityScale = 0});
    menuBall.add<StartMenuBall>().ballSprites = parts.sprites;
    parts.menuBall = menuBall;
}

Text& caption(Node& parent, std::string name, std::string text, float size = 22) {
    return kit::label(parent, std::move(name), std::move(text), {size, Typeface::Bold}, kWhite);
}

/// The bar shown during play: pause, best, score and stars.
Node& buildUpperMenu(Node& canvas, MenusOrbix& menus) {
    // The names given to the texts in this bar are keys: buildInterface finds them by "scoreText",
    // "bestScoreText" and "Stars/numberOfStarsText" to hand them to the launcher.
    Node& bar = kit::row(canvas, "upperMenu", kit::kGap, Insets::all(12));
    bar.anchors = Anchors::top(kit::kTopBarHeight);
    bar.add<Image>(kit::kSlate);
    kit::iconButton(bar, "Pause", kit::icon::kPause).onClick(menus, &MenusOrbix::ShowPauseMenu);
    kit::sized(kit::label(bar, "bestScoreText", "best\n0", {18, Typeface::SemiBold}, kit::kMutedOnInk), 110);
    // No fixed length but a share of 1, so the score takes the width that the entries of fixed
    // length leave over.
    kit::sized(caption(bar, "scoreText", "0", 40), 0, 1);
    Node& stars = kit::sized(kit::row(bar, "Stars", 6), 110);
    kit::sized(kit::glyph(stars, "Star", "⭐", 26), 34);
    kit::sized(caption(stars, "numberOfStarsText", "0", 26), 0, 1).style.alignment = align::kLeft;
    // Hidden at the start, when the main menu is the screen on show.
    bar.setActive(false);
    return bar;
}

/// The field, from the walls and the launch line to the ceiling, in the space of `node`'s rectangle.
Rect fieldIn(const Node& node, const Camera& camera) {
    // Pixels are the common ground of the two spaces. The camera takes the world rectangle to
    // pixels, and the inverse of the node's own way to pixels brings it back into the node's
    // space.
    const Affine toPixels = Canvas::toPixels() * node.toScene();
    const Rect world{{-kWallX, kLaunchY}, {kWallX, kCeilingY}};
    return toPixels.inverse().bounds(camera.toPixels().bounds(world));
}

/// Puts the speed-up beside the field where there is room, or else below the launch line at the right,
/// within thumb reach, or just above the line where the band below is too low for it.
class SpeedUpLayout : public Component {
public:
    // Must be set after the component is added; until then onLayout leaves the button where it is.
    Handle<Camera> camera;

protected:
    // Works from the parent's rectangle and the camera's present view at each layout, so the place
    // follows a change in the window's shape.
    void onLayout() override {
        Node* parent = node().parent();
        if (!camera || !parent) return;
        const Rect field = fieldIn(*parent, *camera);
        const Rect whole = parent->rect();
        // Room means the button's width with a margin on both sides. If kMargin were 20, the space
        // right of the field would have to be at least 160.
        if (whole.max.x - field.max.x >= kSize.x + 2 * kit::kMargin) {
            // Beside the field, level with the launch line.
            const Vec2 corner{field.max.x + kit::kMargin, field.min.y};
            node().anchors = Anchors::exactly({corner, corner + kSize}, whole);
            return;
        }
        // The height between the launch line and the lower edge of the parent. The button is
        // centred in it if a gap fits above and below. With a kGap of 12 that takes 88; a band of
        // 100 would then put the button 18 above the lower edge.
        const float band = field.min.y - whole.min.y;
        const float bottom =
            band >= kSize.y + 2 * kit::kGap ? whole.min.y + (band - kSize.y) / 2 : field.min.y + kit::kGap;
        const Rect place{{field.max.x - kSize.x, bottom}, {field.max.x, bottom + kSize.y}};
        node().anchors = Anchors::exactly(place, whole);
    }

private:
    // Used both to test for room and to place the button, so the two cannot disagree.
    static constexpr Vec2 kSize{120, 64};
};

// The layout sits on the button itself and places it within the canvas. The button starts hidden,
// and buildInterface passes its node to the launcher as speedUpButton.
Node& buildSpeedUp(Node& canvas, MenusOrbix& menus, const Parts& parts) {
    Button& button = kit::button(canvas, "speedUpButton", {"5x", "\uE01F", kit::Emphasis::Primary});
    button.node().add<SpeedUpLayout>().camera = parts.camera;
    button.onClick(menus, &MenusOrbix::SpeedUpGame);
    button.node().setActive(false);
    return button.node();
}

// The picture starts empty and is filled by ChangeLanguage::showFlags, which looks for a child
// named "Flag". That child is smaller than the button, 72 wide within 84.
Button& flagButton(Node& parent, std::string name) {
    Node& node = kit::sized(kit::area(parent, std::move(name)), 84);
    auto& button = node.add<Button>();
    node.add<kit::ControlFeedback>(10);
    node.addChild("Flag", Anchors::centered({72, 46})).add<Image>(Sprite{});
    return button;
}

// The first button stays in view and opens or closes the choice, while the other two start hidden
// and pick a language. ChangeLanguage tells the languages apart by comparing sprites, so the three
// flags must be different pictures.
void buildLanguageButtons(Node& row, ChangeLanguage& language) {
    Button& first = flagButton(row, "langButton1");
    first.onClick(language, &ChangeLanguage::ShowOrHideLanguageSprites);
    Button& second = flagButton(row, "langButton2");
    second.onClick(language, &ChangeLanguage::LanguageButton2);
    Button& third = flagButton(row, "langButton3");
    third.onClick(language, &ChangeLanguage::LanguageButton3);
    second.node().setActive(false);
    third.node().setActive(false);
    language.langButton1 = first.node();
    language.langButton2 = second.node();
    language.langButton3 = third.node();
    language.americanFlag = resources().sprite("Images/flags/flags_0");
    language.italicanFlag = resources().sprite("Images/flags/flags_1");
    language.serbianFlag = resources().sprite("Images/flags/flags_2");
}

/// Keeps the main menu's figures and buttons clear of the field's edges and its launch line: inside the
/// field in portrait, at either side of it in landscape.
class MainMenuLayout : public Component {
public:
    // All three handles must be set before the layout does anything.
    Handle<Camera> camera;
    Handle<Node> figures;
    Handle<Node> actions;

protected:
    void onLayout() override {
        if (!camera || !figures || !actions) return;
        const Rect whole = node().rect();
        const Rect field = fieldIn(node(), *camera);
        // The height of the buttons' column is asked for at each layout, so adding a button needs
        // no change here. The node in `actions` must carry a Stack.
        const float actionsHeight = actions->get<Stack>()->neededLength();
        // Only the left side is measured. The camera is centred on the field and its view spans
        // the canvas, so the right side is as wide.
        const float side = field.min.x - whole.min.x - 2 * kit::kMargin;
        // In landscape the figures go left of the field and the buttons right, both centred on its
        // height. With the field from 400 to 900 and a kMargin of 20, the side is 360 and passes;
        // a field starting at 250 would leave 210 and fall through to the layout inside the field.
        if (Canvas::landscape() && side >= kLeastSide) {
            const float middle = field.center().y;
            place(*figures, {{whole.min.x + kit::kMargin, middle - kFiguresHeight / 2},
                             {field.min.x - kit::kMargin, middle + kFiguresHeight / 2}});
            place(*actions, {{field.max.x + kit::kMargin, middle - actionsHeight / 2},
                             {whole.max.x - kit::kMargin, middle + actionsHeight / 2}});
            return;
        }
        const float left = field.min.x + kit::kGap;
        const float right = field.max.x - kit::kGap;
        // Inside the field the figures hang from the ceiling, from 48 to 158 below it, while the
        // buttons stand a gap above the launch line and grow upwards.
        place(*figures,
              {{left, field.max.y - kFiguresTop - kFiguresHeight}, {right, field.max.y - kFiguresTop}});
        place(*actions, {{left, field.min.y + kit::kGap}, {right, field.min.y + kit::kGap + actionsHeight}});
    }

private:
    static constexpr float kFiguresHeight = 110;
    static constexpr float kFiguresTop = 48;
    /// Narrower than this, the side of the field cannot hold the buttons.
    static constexpr float kLeastSide = 240;

    // The rectangle is in this node's space, so `part` has to be a direct child of it.
    void place(Node& part, const Rect& rect) { part.anchors = Anchors::exactly(rect, node().rect()); }
};

// Some node names here are also keys for ChangeLanguage, which finds "shopButton" and
// "mainMenuBestScoreText" by name to set their texts.
Node& buildMainMenu(Node& canvas, MenusOrbix& menus, const Parts& parts) {
    Node& menu = kit::area(canvas, "mainMenu");
    Node& top = kit::row(menu, "Top", kit::kGap, Insets::all(12));
    top.anchors = Anchors::top(kit::kTopBarHeight);
    kit::iconButton(top, "Leave", kit::icon::kArrowBack).onClick(menus, &MenusOrbix::ExitToHome);
    Text& title = kit::sized(caption(top, "Title", "Balls vs Blocks", 28), 0, 1);
    title.style.alignment = align::kLeft;
    Button& stars = kit::button(top, "numberOfStarsMainMenu", {"0", "⭐"});
    kit::sized(stars.node(), 130);
    stars.onClick(menus, &MenusOrbix::BallsShop);
    auto& sound = kit::iconButton(top, "Sound", kit::icon::kVolumeUp);
    // Fills the whole button in the colour of the background, so while it is active it covers the
    // volume glyph beneath.
    Node& off = sound.node().addChild("off", Anchors::fill());
    off.add<Image>(kit::kInk, Box{28});
    kit::glyph(off, "Icon", kit::icon::kVolumeOff, 32, kit::kMutedOnInk);
    sound.onClick(sound.node().add<SoundOnOffOrbix>(), &SoundOnOffOrbix::TurnOnOffSound);

    Node& figures = kit::column(menu, "Figures");
    kit::sized(
        kit::label(figures, "mainMenuBestScoreText", "best\n0", {32, Typeface::Bold}, kit::kMutedOnInk), 0,
        1);

    Node& buttons = kit::column(menu, "Buttons", kit::kGap);
    kit::sized(kit::button(buttons, "playButton", {"play", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::StartTheGame);
    // The shop's button carries the shop's own name, in the language of its title.
    kit::sized(kit::button(buttons, "shopButton", {"orbix shop", kit::icon::kStar}), kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::BallsShop);
    kit::sized(kit::button(buttons, "achevementsButton", {"achievements", kit::icon::kEmojiEvents}),
               kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::AchievementsMenu);
    // In spite of its name, this button leaves the game just as the arrow in the top bar does. The
    // shop opens from "shopButton" and from the star count.
    kit::sized(kit::button(buttons, "ballShopButton", {"Exit", kit::icon::kHome}), kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::ExitToHome);
    Node& flags = kit::sized(kit::row(buttons, "Languages", 8), 60);
    flags.get<Stack>()->settings.alignment = 0.5f;
    buildLanguageButtons(flags, menu.add<ChangeLanguage>());

    auto& layout = menu.add<MainMenuLayout>();
    layout.camera = parts.camera;
    layout.figures = figures;
    layout.actions = buttons;
    menus.bestScoreMainMenu = figures.find("mainMenuBestScoreText")->get<Text>();
    menus.numberOfStarsMainMenu = kit::labelOf(stars);
    return menu;
}

// The common frame of the shop and the achievements: a hidden page with a title bar. The back
// button has no action yet, so each caller finds it as "Bar/Back" and adds its own. `titleTarget`
// names the title's node, by which the translation finds it.
Node& panel(Node& canvas, std::string name, std::string titleTarget, std::string title) {
    Node& page =
        kit::column(canvas, std::move(name), kit::kGap, Insets{kit::kMargin, 16, kit::kMargin, kit::kMargin});
    page.add<PointerTarget>();
    page.add<Image>(kit::kInk);
    Node& bar = kit::sized(kit::row(page, "Bar", kit::kGap), 64);
    kit::iconButton(bar, "Back", kit::icon::kArrowBack);
    kit::sized(caption(bar, std::move(titleTarget), std::move(title), 28), 0, 1).style.alignment =
        align::kLeft;
    page.setActive(false);
    return page;
}

// Builds one cell of the shop, with the ball above, its name below and the price and star in the
// upper corners. `label` must belong to the same skin, since nothing here compares them.
void buildSkinButton(Node& grid, const Skin& skin, const Translation& label, ChangeBall& shop,
                     const Parts& parts) {
    Node& button = kit::area(grid, std::string(skin.name));
    button.tag = "ballColorsUI";
    button.add<Image>(kWhite.withAlpha(0.2f), Box{14});
    // Both captures refer to the objects behind the references and not to this function's
    // variables, so the action stays valid after the return for as long as the node and the shop
    // live.
    button.add<Button>().onClick(shop, [&shop, &button] { shop.ChangeBallColorAndSpirte(button); });
    button.add<kit::ControlFeedback>(14);
    Node& ball = button.addChild("Ball", Anchors{{{0.5f, 0.62f}, {0.5f, 0.62f}}, {{-26, -26}, {26, 26}}});
    // The picture number is used as an unchecked index, so it must be from 0 to 6. Skins may share
    // a picture and differ only in the colour set on the next line.
    auto& look = ball.add<Image>(parts.sprites[static_cast<std::size_t>(skin.picture)]);
    look.color = skin.color;
    Node& name = button.addChild(std::string(label.target), Anchors{{{0, 0}, {1, 0.32f}}, {{4, 4}, {-4, 0}}});
    name.add<Text>(std::string(label.texts[0]), TextStyle{16, Typeface::SemiBold}, kit::kMutedOnInk);
    Node& price = button.addChild("price", Anchors::pinned({1, 1}, {56, 24}, {-6, -6}));
    price.add<Text>(std::to_string(skin.price), TextStyle{16, Typeface::Bold, align::kRight}, kit::kAmber);
    Node& star = button.addChild("star", Anchors::pinned({0, 1}, {24, 24}, {6, -6}));
    star.add<Text>("⭐", TextStyle{16, Typeface::Bold}, kWhite);
}

/// The labels of the skins, in the order of the skins.
constexpr std::array<std::string_view, 18> kSkinLabels{
    "whiteBall",    "greenBall",      "blueBall", "pinkBall",   "redBall",        "yellowBall",
    "brownBall",    "silverBall",     "aquaBall", "purpleBall", "oliveBall",      "violetBall",
    "footballBall", "baskteballBall", "golfBall", "beachBall",  "volleyballBall", "tennisBall"};

// An unknown name gives the first translation, so a misspelt label shows the wrong text and raises
// no error. The list must not be empty, or front() has nothing to return.
const Translation& translationOf(std::string_view target) {
    for (const Translation& each : translations()) {
        if (each.target == target) return each;
    }
    return translations().front();
}

Node& buildShop(Node& canvas, MenusOrbix& menus, const Parts& parts) {
    Node& shop = panel(canvas, "ballsShop", "ballShopTittle", "orbix shop");
    shop.find("Bar/Back")->get<Button>()->onClick(menus, &MenusOrbix::ExitBallsShop);
    Node& stars = kit::sized(kit::row(shop, "Stars", 6), 40);
    kit::sized(kit::glyph(stars, "Star", "⭐", 26), 34);
    Text& count = kit::sized(caption(stars, "numberOfStarsShop", "0", 26), 0, 1);
    count.style.alignment = align::kLeft;
    Node& grid = kit::sized(kit::area(shop, "Grid"), 0, 1);
    grid.add<Grid>(Grid::Settings{.columns = 3, .gap = 5, .cellAspect = 1});
    grid.add<FlexibleGridLayout>();
    auto& changer = shop.add<ChangeBall>();
    changer.numberOfStars = count;
    const auto list = skins();
    // Skins and labels are paired by position, so a new skin needs a label at the same place. The
    // catalogue may hold at most 18 skins, the length of kSkinLabels.
    for (std::size_t i = 0; i < list.size(); ++i) {
        buildSkinButton(grid, list[i], translationOf(kSkinLabels[i]), changer, parts);
    }
    // The same text is given to ChangeBall and to the menus, so both write to one star count.
    menus.numberOfStarsShop = count;
    return shop;
}

/// The badges in as many columns as the shop's skins.
class BadgeGridLayout : public Component {
protected:
    void onLayout() override {
        if (auto* grid = node().get<Grid>()) grid->settings.columns = shopColumns();
    }
};

Node& buildAchievements(Node& canvas, MenusOrbix& menus) {
    Node& screen = panel(canvas, "achievementsUI", "achievementsMenuTittle", "achievements");
    screen.find("Bar/Back")->get<Button>()->onClick(menus, &MenusOrbix::ExitAchievementsMenu);
    Node& grid = kit::sized(kit::area(screen, "Badges"), 0, 1);
    grid.add<Grid>(Grid::Settings{.columns = 3, .gap = 10, .cellAspect = 0.85f});
    grid.add<BadgeGridLayout>();
    // In the order of achievements(), with which the loop pairs them by position. An achievement
    // beyond the twelfth would read past the end.
    static constexpr std::array<std::string_view, 12> kLabels{
        "play10games",      "play100games",       "play1000games",     "collect1000balls",
        "collect1000stars", "destroy100bricks",   "destroy1000bricks", "destroy10000bricks",
        "score100points",   "unlockFootballBall", "unlockGolfBall",    "unlockAllBalls"};
    const auto list = achievements();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Node& badge = kit::area(grid, std::string(list[i].badge));
        const Translation& text = translationOf(kLabels[i]);
        Node& name = badge.addChild(std::string(text.target), Anchors{{{0, 0}, {1, 0.34f}}, {}});
        name.add<Text>(std::string(text.texts[0]), TextStyle{16, Typeface::SemiBold}, kit::kMutedOnInk);
        Node& disc =
            badge.addChild("Picture", Anchors{{{0.5f, 0.66f}, {0.5f, 0.66f}}, {{-40, -40}, {40, 40}}});
        // Each badge starts out dimmed, whatever has been earned. The disc is 80 across with
        // corners of 40, which makes it a full circle.
        disc.opacity = 0.35f;
        disc.add<Image>(kit::kSlate, Box{40});
        disc.addChild("Symbol", Anchors::fill())
            .add<Text>(badgeLook(list[i].key).symbol, TextStyle{40}, kWhite);
    }
    // Added after the loop, when the badges it belongs with are already below the screen.
    screen.add<AchievementMenuOrbix>();
    return screen;
}

// Makes both the pause and the game over dialog. The suffix completes the button names and picks
// the action of the first button: "PauseMenu" gives "continueButtonPauseMenu" and HidePauseMenu,
// while any other suffix gives ContinueGame.
Node& buildEndMenu(Node& canvas, MenusOrbix& menus, std::string name, const std::string& suffix,
                   std::string title, std::string titleTarget) {
    kit::Dialog& dialog = kit::dialog(canvas, std::move(name));
    Node& body = dialog.body();
    kit::sized(kit::label(body, std::move(titleTarget), std::move(title), kit::kTitle), 48);
    kit::sized(kit::button(body, "continueButton" + suffix,
                           {"continue", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(menus, suffix == "PauseMenu" ? &MenusOrbix::HidePauseMenu : &MenusOrbix::ContinueGame);
    kit::sized(kit::button(body, "restartButton" + suffix, {"restart", kit::icon::kRefresh}),
               kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::RestartGame);
    kit::sized(kit::button(body, "exitButton" + suffix, {"exit", kit::icon::kHome}), kit::kButtonHeight)
        .onClick(menus, &MenusOrbix::ExitToMainMenu);
    return dialog.node();
}

// Runs last, as it reads the camera, launcher, ball count, placement and menu ball from `parts`.
// MenusOrbix is created before the panels, because their buttons are bound to it, and gets its
// handles to them as they are built.
void buildInterface(Scene& scene, Parts& parts) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    scene.background = kit::kInk;
    // The field is shown below the bar, whatever the shape of the window.
    Node& view = kit::area(canvas, "FieldView");
    view.anchors = Anchors::fill({0, kit::kTopBarHeight + 6, 0, 6});
    // The camera draws into this area, so its insets also decide where fieldIn finds the field on
    // the canvas.
    parts.camera->viewport = view;
    auto& menus = canvas.add<MenusOrbix>();
    auto& banner = canvas.add<AchievementUnlocked>();
    banner.setEnabled(false);

    Node& upper = buildUpperMenu(canvas, menus);
    Node& speedUp = buildSpeedUp(canvas, menus, parts);
    menus.mainMenu = buildMainMenu(canvas, menus, parts);
    menus.ballsShop = buildShop(canvas, menus, parts);
    menus.achievementsUI = buildAchievements(canvas, menus);
    menus.pauseMenuUI = buildEndMenu(canvas, menus, "pauseMenuUI", "PauseMenu", "pause", "pauseMenuText");
    menus.gameoverMenuUI =
        buildEndMenu(canvas, menus, "gameoverMenuUI", "GameOverMenu", "game over", "gameoverMenuText");
    menus.upperMenu = upper;
    menus.mainBall = parts.launcher;
    menus.mainMenuBouncingBall = parts.menuBall;
    // The sounds kept from an earlier visit come first, and this visit's copy goes.
    menus.buttonClickSound = scene.find("buttonClickSound")->get<AudioSource>();

    // MainBall is added only now because it needs the texts of the upper bar and the speed-up
    // button. The lookups below are not checked, so a node renamed in its builder must be renamed
    // here too.
    auto& launcher = parts.launcher->add<MainBall>();
    launcher.rb = parts.launcher->get<Body>();
    launcher.ballSprites = parts.sprites;
    launcher.lines = parts.launcher->find("lines");
    launcher.ballNumberText = parts.ballCount;
    launcher.numberOfBalls = parts.ballCount->find("Text")->get<Text>();
    launcher.score = upper.find("scoreText")->get<Text>();
    launcher.bestScore = upper.find("bestScoreText")->get<Text>();
    launcher.numberOfStarsText = upper.find("Stars/numberOfStarsText")->get<Text>();
    launcher.speedUpButton = speedUp;
    launcher.placement = parts.placement;
    launcher.camera = parts.camera;
    // Hidden once they are fully wired; until play begins, the menu's own ball is the one on show.
    parts.launcher->setActive(false);
    parts.ballCount->setActive(false);
}

}  // namespace

// The sprites come first and the interface last. `parts` ends with this function, so whatever is
// needed later must have been copied into components or templates.
void buildBallsVsBlocksScene(Scene& scene) {
    Parts parts{.sprites = loadBallSprites()};
    buildSounds(scene, parts);
    buildWorld(scene, parts);
    defineTemplates(scene, parts);
    buildInterface(scene, parts);
}

}  // namespace qh::balls
