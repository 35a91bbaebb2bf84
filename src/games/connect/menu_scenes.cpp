/*
 * Builds the start, main menu and level menu scenes and registers them by name together with the
 * game scene. The two menu builders lay out a top bar and a body, then fill the handles of a
 * controller component, PanelMain or LevelMenu, and route the buttons to it. Texts that depend on
 * the language are either tied to a key here or set by the controller when it starts.
 */
#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/connect/game_data.h"
#include "games/connect/localization.h"
#include "games/connect/menus.h"
#include "games/connect/scene_parts.h"
#include "games/connect/scenes.h"
#include "kit/fields.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/drag_area.h"

namespace qh::connect {
namespace {

namespace icon = kit::icon;

/// Two parts one above the other in portrait, side by side in landscape.
void arrangeTwo(Node& parent, Node& first, Node& second, float firstShare) {
    // Chosen inside the layout callback, so turning the window can switch the arrangement. With a
    // firstShare of 0.6, the first part takes x 0 to 0.6 in landscape and y 0.4 to 1, the upper
    // part, in portrait. The callback holds both nodes by reference, so they must live as long as
    // it does.
    parent.add<CustomLayout>([&first, &second, firstShare](Node&) {
        if (Canvas::landscape()) {
            first.anchors = {{{0, 0}, {firstShare, 1}}, {}};
            second.anchors = {{{firstShare, 0}, {1, 1}}, {}};
        } else {
            first.anchors = {{{0, 1 - firstShare}, {1, 1}}, {}};
            second.anchors = {{{0, 0}, {1, 1 - firstShare}}, {}};
        }
    });
}

struct MenuPage {
    kit::TopBar bar;
    Node& body;
};

MenuPage menuPage(Node& canvas, const std::string& titleKey) {
    Node& page = kit::area(canvas, "Page");
    const kit::TopBar bar = kit::topBar(page, titleKey);
    // The bar has been given the key itself as its title; this ties the title to the translated
    // text.
    localized(bar.title, titleKey);
    Node& body = kit::area(page, "Body");
    body.anchors = Anchors::fill({kit::kMargin, kit::kTopBarHeight, kit::kMargin, kit::kMargin});
    return {bar, body};
}

}  // namespace

void buildMainMenu(Scene& scene) {
    addServices(scene);
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const auto [bar, body] = menuPage(canvas, "title");
    const kit::TopBar* top = &bar;
    top->back.onClick(top->node, [] { scenes().load(scene_name::kHome); });
    addGameSound(top->node);

    Node& holder = scene.add("PanelMain");
    auto& panel = holder.add<PanelMain>();
    Node& logoArea = kit::area(body, "Logo");
    Node& logo = logoArea.addChild("title", Anchors::fill(Insets::all(kit::kMargin)));
    logo.add<AspectFit>(1.0f);
    // Starts without a picture. PanelMain::onStart sets it, because its name depends on the
    // language.
    panel.title = logo.add<Image>(Sprite{});

    Node& actions = kit::column(body, "Actions", kit::kWideGap);
    actions.get<Stack>()->settings.alignment = 0.5f;
    kit::sized(localLabel(actions, "Tagline", "tagline", kit::aligned(kit::kBody, align::kCenter)), 64);
    panel.btnStart =
        kit::sized(kit::button(actions, "btnStart", {"Play", icon::kPlayArrow, kit::Emphasis::Primary}),
                   kit::kButtonHeight);
    // PanelMain::OnClick compares this name and ignores others, so the two must be changed
    // together.
    panel.btnStart->onClick(panel, [&panel] { panel.OnClick("btnStart"); });
    Node& switches = kit::card(actions, "Switches", 4, Insets::symmetric(20, 8));
    // Room for two toggles of 56 plus 20 for the card itself: 8 above, 8 below and the gap of 4
    // between them, 132 in all.
    kit::sized(switches, 2 * 56 + 20);
    // PanelMain::OnToggle tells the two toggles apart by these node names, which decide the
    // setting that is saved.
    panel.toggleMusic = kit::sized(kit::toggle(switches, "ToggleMusic", "Music"), 56);
    panel.toggleSFX = kit::sized(kit::toggle(switches, "ToggleSfx", "Effects"), 56);
    localized(kit::labelOf(*panel.toggleMusic), "music");
    localized(kit::labelOf(*panel.toggleSFX), "effects");
    for (Toggle* toggle : {panel.toggleMusic.get(), panel.toggleSFX.get()})
        toggle->changed.subscribe(panel, [&panel, toggle](bool) { panel.OnToggle(*toggle); });
    arrangeTwo(body, logoArea, actions, 0.5f);
    panel.mask = addFadeMask(scene);
}

void buildLevelMenu(Scene& scene) {
    addServices(scene);
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const auto [bar, body] = menuPage(canvas, "levelsTitle");
    const kit::TopBar* top = &bar;
    addGameSound(top->node);

    Node& column = kit::column(body, "Menu", kit::kGap);
    column.anchors = Anchors::fill();
    auto& menu = column.add<LevelMenu>();
    // Goes through the menu so that the scene fades out, and therefore has to wait until the
    // LevelMenu exists.
    top->back.onClick(menu, &LevelMenu::backMain);

    menu.txtScore = kit::sized(
        kit::label(column, "txtScore", "", kit::aligned(kit::kLabel, align::kCenter), kit::kMutedOnInk), 36);
    Node& pagesArea = kit::sized(kit::area(column, "mainContainer"), 0, 1);
    // The pages lie side by side, each as wide as this area, so clipping is what hides the
    // neighbours.
    pagesArea.clipsChildren = true;
    pagesArea.add<DragArea>();
    menu.mainContainer = pagesArea;
    menu.pagesHolder = pagesArea.addChild("Pages", Anchors::fill());

    Node& paging = kit::sized(kit::row(column, "Paging", 4), kit::kSmallestButton);
    paging.get<Stack>()->settings.alignment = 0.5f;
    kit::iconButton(paging, "GoLeft", icon::kChevronLeft).onClick(menu, &LevelMenu::GoLeft);
    // One dot per page, rounded up, at the width of 11 that buildView gives a dot. For 20 levels
    // at 8 a page, (20 + 7) / 8 is 3 in whole numbers, so the row is 33 wide.
    Node& dots = kit::sized(kit::row(paging, "Dots", 0),
                            (totalLevel + LevelMenu::perpage - 1) / LevelMenu::perpage * 11.0f);
    kit::iconButton(paging, "GoRight", icon::kChevronRight).onClick(menu, &LevelMenu::GoRight);
    menu.dotsHolder = dots;

    menu.confirm =
        kit::sized(kit::button(column, "confirm", {"Continue", icon::kPlayArrow, kit::Emphasis::Primary}),
                   kit::kButtonHeight);
    menu.confirm->onClick(menu, &LevelMenu::continueLevel);
    // Looks for the LevelMenu under the canvas when it starts, and feeds it the drags made on the
    // page area.
    column.add<SwipeHandler>();
    menu.mask = addFadeMask(scene);
}

void defineScenes(SceneManager& manager) {
    manager.define(names::kStart, [](Scene& scene) {
        kit::themedCanvas(scene, kit::kOnInk);
        // This scene holds little more than the splash component, which loads the main menu after
        // one frame.
        scene.add("StartSplash").add<StartSplash>();
    });
    manager.define(names::kMainMenu, buildMainMenu);
    manager.define(names::kLevelMenu, buildLevelMenu);
    manager.define(names::kGame, buildGame);
}

}  // namespace qh::connect
