/*
 * Builds the scene in which a connect level is played. buildGame lays out the page and hands its
 * parts to MainScript, which runs the level; the helpers above it make the world with the board,
 * the dialogs, the help and the confetti. Interface parts sit on a canvas, while the board is made
 * of world nodes that a camera shows inside the page's board area. Components are created before
 * the buttons that call them, and most of them live on one holder node, "Main", apart from the
 * dialogs they control.
 */
#include "core/sound_manager_ms.h"
#include "games/connect/board.h"
#include "games/connect/drag_draw.h"
#include "games/connect/localization.h"
#include "games/connect/main_script.h"
#include "games/connect/panels.h"
#include "games/connect/scene_parts.h"
#include "games/connect/scenes.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/particles.h"

namespace qh::connect {
namespace {

using kit::Emphasis;
namespace icon = kit::icon;

// The parts of the world that buildGame passes on to MainScript and DragDraw. They are references
// to what the scene owns.
struct World {
    Camera& camera;
    Node& chessboard;
    Node& band;
    Node& container;
};

World buildWorld(Scene& scene, Node& viewport) {
    auto& camera = scene.add("gameCam").add<Camera>();
    // A little more than the board, so that hint labels over its top nodes stay in view.
    camera.orthographicSize = board::kSide / 2 + 0.2f;
    // The orthographic size is half the height, 3.6 + 0.2 = 3.8, so the view is at least 7.6 units
    // both ways and leaves the same margin of 0.2 around the board.
    camera.minimumWidth = board::kSide + 0.4f;
    // Ties the view to the page's board area, so that DragDraw's toWorld matches what is seen
    // under the finger.
    camera.viewport = viewport;

    Node& chessboard = scene.add("chessboard");
    chessboard.anchors = Anchors::centered(Vec2{board::kSide});
    chessboard.add<Image>(kit::kSlate.withAlpha(0.35f), Box{0.5f});

    // The rubber band, under the nodes and the links.
    Node& band = scene.add("white");
    band.sortingOrder = 1;
    // Runs from x = 0 to 1 and not from -0.5 to 0.5 as the links do, so that scaling and turning
    // the band keeps its start on the picked node. DragDraw finds it by the name "bar" and takes
    // its width as the unit of length.
    band.addChild("bar", {{}, {{0, -board::kLinkWidth / 2}, {1, board::kLinkWidth / 2}}})
        .add<Image>(kit::kAmber.withAlpha(0.85f));

    Node& container = scene.add("container");
    container.sortingOrder = 2;
    // Moves the origin from the board's centre to its corner at (-3.6, -3.6), so children placed
    // between 0 and 7.2 cover the board.
    container.position = Vec2{-board::kSide / 2};
    return {camera, chessboard, band, container};
}

/// For a solved level, in front of the win panel.
void addConfetti(Scene& scene) {
    Node& particle = addCanvas(scene, "Effects", 50).addChild("particle", Anchors::centered(Vec2{0}));
    particle.position = {0, 120};
    particle.add<Particles>(
        Particles::Settings{.rate = 0,
                            .lifetime = {0.7f, 1.3f},
                            .speed = {250, 650},
                            .direction = {20, 160},
                            .size = 12,
                            .gravity = {0, -900},
                            .colors = {kit::kAmber, kWhite, Color{0.2f, 0.6f, 0.8f, 1}, Color{0, 1, 0, 1}}});
}

Text& statCaption(Text& figure, std::string key) {
    // Reaches the caption through the figure's parent, so the tile must hold a child named
    // "Caption" with a Text; neither step is tested for null.
    return localized(*figure.node().parent()->find("Caption")->get<Text>(), std::move(key));
}

WinPanel& buildWinPanel(Node& canvas, Node& holder) {
    kit::Dialog& dialog = kit::dialog(canvas, "PanelWin");
    Node& body = dialog.body();
    kit::sized(localLabel(body, "Title", "winTitle", kit::kTitle), 44);
    // Added to the holder and not to the dialog, and before the buttons, since their handlers are
    // bound to it.
    auto& panel = holder.add<WinPanel>();
    panel.panel = dialog;
    // Four rows are made, for 0 to 3 stars, and pushed in that order, so the index in the list is
    // the number of stars: stars[2] is the row named "star2".
    for (int stars = 0; stars <= 3; ++stars)
        panel.stars.emplace_back(kit::sized(starRow(body, "star" + std::to_string(stars), stars, 64), 72));
    panel.lb_time = kit::sized(kit::label(body, "lb_time", "", kit::kBody, kit::kMuted), 32);
    Node& buttons = kit::sized(kit::row(body, "Buttons"), kit::kButtonHeight);
    panel.btnRetry = localButton(buttons, "btnRetry", "btnRetry", {.icon = icon::kRefresh})
                         .onClick(panel, &WinPanel::OnRetryEventHandler);
    panel.btnConti = localButton(buttons, "btnConti", "continue",
                                 {.icon = icon::kPlayArrow, .emphasis = Emphasis::Primary})
                         .onClick(panel, &WinPanel::OnContinueEventHandler);
    return panel;
}

TipPanel& buildTipPanel(Node& canvas, Node& holder) {
    kit::Dialog& dialog = kit::dialog(canvas, "PanelTip");
    Node& body = dialog.body();
    auto& panel = holder.add<TipPanel>();
    panel.panel = dialog;
    // Title and notice start empty and without a key, unlike the explanation, because their words
    // depend on the state of the hints.
    panel.tipTitle = kit::sized(kit::label(body, "tipTitle", "", kit::kTitle), 44);
    localized(kit::paragraph(body, "Explanation", "tipHelp"), "tipHelp");
    panel.lb_notip = kit::paragraph(body, "lb_notip", "", kit::kBody);
    Node& buttons = kit::sized(kit::row(body, "Buttons"), kit::kButtonHeight);
    panel.btnNo = localButton(buttons, "btnNo", "no", {}).onClick(panel, &TipPanel::noHandler);
    panel.btnYes =
        localButton(buttons, "btnYes", "yes", {.icon = icon::kLightbulb, .emphasis = Emphasis::Primary})
            .onClick(panel, &TipPanel::yesHandler);
    return panel;
}

kit::Dialog& buildGameOver(Node& canvas, MainScript& main) {
    kit::Dialog& dialog = kit::dialog(canvas, "GameOverPopUp");
    Node& body = dialog.body();
    kit::sized(localLabel(body, "Title", "timeUp", kit::kTitle), 44);
    localized(kit::paragraph(body, "Message", "timeUpHelp"), "timeUpHelp");
    kit::sized(localButton(body, "btnRetryGameOver", "btnRetry",
                           {.icon = icon::kRefresh, .emphasis = Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(main, &MainScript::OnRetryClickGameOver);
    Node& buttons = kit::sized(kit::row(body, "Buttons"), kit::kButtonHeight);
    localButton(buttons, "btnMenu", "levels", {.icon = icon::kGridOn}).onClick(main, [&main] {
        // The string chooses the action, so it must be one that buttonHandler knows. "btnMenu" is
        // also what the back button in the bar sends, and both lead the same way.
        main.buttonHandler("btnMenu");
    });
    localButton(buttons, "btnMain", "mainMenu", {.icon = icon::kHome}).onClick(main, [&main] {
        main.buttonHandler("btnMain");
    });
    return dialog;
}

void buildHelp(Node& canvas, Node& bar, Node& holder, MainScript& main) {
    const kit::HelpOverlay overlay =
        kit::helpOverlay(canvas, "Dotstutorial",
                         {.lines = {{icon::kTouchApp, Localization::Get("help1")},
                                    {icon::kSwipe, Localization::Get("help2")},
                                    {icon::kLightbulb, Localization::Get("help3")}}});
    auto& tutorial = holder.add<DotsTutorial>();
    tutorial.Dotstutorial = overlay.dialog;
    // MainScript and the tutorial share this one dialog: the tutorial opens and closes it from the
    // buttons, and MainScript holds it as well.
    main.help = overlay.dialog;
    overlay.close.onClick(tutorial, &DotsTutorial::CloseDotstutorial);
    kit::iconButton(bar, "btnHelp", icon::kHelpOutline).onClick(tutorial, &DotsTutorial::OpenDotstutorial);
}

}  // namespace

void buildGame(Scene& scene) {
    addServices(scene);
    // Only registers the recipes for nodes and links; the container made below starts out empty.
    defineBoardTemplates(scene);
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "", .controlsHeight = 60});
    Node& holder = scene.add("Main");
    // Made this early because the back button, the actions and the game-over dialog all bind their
    // handlers to it.
    auto& main = holder.add<MainScript>();
    main.lb_level = page.bar.title;
    page.bar.back.onClick(main, [&main] { main.buttonHandler("btnMenu"); });
    addGameSound(page.bar.node);

    main.timeTxt = kit::statTile(page.stats, "Time", "TIME", "120");
    // Renames only the figure's node. The caption is found through the parent, so the next line
    // still works.
    main.timeTxt->node().name = "timeTxt";
    statCaption(*main.timeTxt, "time");
    main.tipCount = kit::statTile(page.stats, "Hints", "HINTS", "3");
    statCaption(*main.tipCount, "hints");
    main.lb_ins =
        kit::label(page.controls, "lb_ins", "", kit::aligned(kit::kBody, align::kCenter), kit::kMutedOnInk);

    main.btnRetryB = kit::button(page.actions, "btnRetryB", {"Retry", icon::kRefresh})
                         .onClick(main, &MainScript::OnRetryClick);
    // Has no handler yet, because the hint panel that it opens is built further down.
    main.btnTip = localButton(page.actions, "btnTip", "hint",
                              {.icon = icon::kLightbulb, .emphasis = Emphasis::Primary});

    const World world = buildWorld(scene, page.board);
    main.chessboard = world.chessboard;
    main.container = world.container;
    // Sits on the page's board area and not on the world's board, because it takes presses through
    // a DragArea on its own node. Its band, camera and container are world parts and have to be
    // handed over here; the band is needed as soon as onCreate runs.
    auto& drawing = page.board.add<DragDraw>();
    drawing.linkLine = world.band;
    drawing.myCam = world.camera;
    drawing.container = world.container;

    main.winpanel = buildWinPanel(canvas, holder);
    TipPanel& tips = buildTipPanel(canvas, holder);
    // Completes the hint button now that its panel exists.
    main.btnTip->onClick(tips, &TipPanel::showTipPanel);
    main.GameOverPopUp = buildGameOver(canvas, main);
    buildHelp(canvas, page.bar.node, holder, main);
    addConfetti(scene);
    main.mask = addFadeMask(scene).node();
}

}  // namespace qh::connect
