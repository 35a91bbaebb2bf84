/*
 * Puts the block game's scene together: templates, the world of board, tray and slots, and the
 * page with its cards and dialogs. The world is built first and returns handles, which the page's
 * framing component later uses to place tray, slots and camera for the window's orientation. The
 * game's own rules live in other components; the code here creates them, fills in their handles
 * and connects the buttons to them. Small components add the behaviour that belongs to this scene,
 * such as blur, shake, pop-in and centring. The order of building matters where one part needs a
 * handle to another.
 */
#include "games/arcade/colour_blocks/colour_blocks_scene.h"

#include "core/scene_names.h"
#include "games/arcade/colour_blocks/camera_controller_blocks.h"
#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/player_controller_blocks.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "games/arcade/colour_blocks/skins.h"
#include "games/arcade/colour_blocks/ui_manager_blocks.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/animation/tween.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/resources.h"

namespace qh::colour_blocks {
namespace {

constexpr const char* kCellTemplate = "ColourBlocks/GridUnit";
constexpr const char* kPieceTemplate = "ColourBlocks/PentominoHolder";

constexpr Color kBoardBack = Color::hex(0x0E1630);
constexpr Color kCell = Color::hex(0x2A3760);
constexpr Color kShadow = Color::hex(0x6E7FB8);
constexpr Color kTray = Color::hex(0x1D2848);

/// Half the board's side, from the centre to the outer edge of its backing.
constexpr float kBoardHalf = 10.4f;

// Made anew at each call, so the title card's illustration can read the same colours as the game
// without sharing an object.
GameManagerBlocks::Settings gameSettings() {
    return {
        .rotateSpeed = 18,
        .dragSpeed = 22,
        .touchOrDragThresHold = 0.6f,
        .movingOffset = {0, 2.5f},
        .colorList = kBlockColours,
        .gridShadowColor = kShadow,
        .gridDefaultColor = kCell,
        .targetFrameRate = 60,
    };
}

// The size is left at zero for nodes that just mark a place, such as the slots and the grid's
// position.
Node& worldNode(Node& parent, std::string name, Vec2 at, Vec2 size = Vec2{0}) {
    Node& node = parent.addChild(std::move(name), Anchors::centered(size));
    node.position = at;
    return node;
}

/// Where the pieces wait, and where the camera looks, in each orientation. The board stays put.
struct Framing {
    std::array<Vec2, 3> slots;
    Vec2 tray;
    Vec2 traySize;
    Vec2 camera;
    float orthographicSize;
    float minimumWidth;
};

// The tray spans -15 ± 4.3, so its top at -10.7 leaves a gap of 0.3 below the board's edge at
// -10.4. With 14.9 as half the view's height, the view runs from -19.4 to 10.4 and just holds the
// tray's foot at -19.3 and the board's top.
constexpr Framing kPortrait{
    {{{-7, -15}, {0, -15}, {7, -15}}}, {0, -15}, {21.4f, 8.6f}, {0, -4.5f}, 14.9f, 21.6f};
// The tray keeps a gap from the board, lines up with its foot and ends where the figures above it end;
// on a squarer window the view widens so that board and tray both stay whole.
constexpr Framing kLandscape{{{{14.8f, -0.1f}, {23.6f, -0.1f}, {19.2f, -6.5f}}},
                             {19.2f, -3.3f},
                             {16.6f, 14.2f},
                             {8.8f, 0},
                             10.6f,
                             38.4f};

/// Lays the play area out for the window's orientation: the board's page part in portrait, the whole page
/// below the bar in landscape, with the bar's slots moved beside the board.
class BlocksFraming : public Component {
public:
    Handle<Node> board;
    Handle<Node> camera;
    Handle<Node> tray;
    std::vector<Handle<Node>> slots;

protected:
    void onLayout() override {
        const bool landscape = Canvas::landscape();
        if (board) {
            // In portrait the board's own anchors are copied, which lays the play area exactly
            // over it. This is done at each layout, before the early return, so a change of the
            // board's anchors is picked up without a turn of the window.
            node().anchors = landscape ? Anchors::fill(Insets::all(12)) : board->anchors;
        }
        // The rest is needed when the orientation changes. The second flag lets the first layout
        // through in portrait too, where the orientation equals its initial value.
        if (landscape == landscape_ && framed_) return;
        framed_ = true;
        landscape_ = landscape;
        const Framing& framing = landscape ? kLandscape : kPortrait;
        // Bounded by both lists, so a different number of slots leaves the extra ones where they
        // are.
        for (std::size_t i = 0; i < slots.size() && i < framing.slots.size(); ++i) {
            if (slots[i]) slots[i]->position = framing.slots[i];
        }
        if (tray) {
            tray->position = framing.tray;
            tray->anchors = Anchors::centered(framing.traySize);
        }
        if (camera) {
            if (auto* view = camera->get<Camera>()) {
                view->orthographicSize = framing.orthographicSize;
                view->minimumWidth = framing.minimumWidth;
            }
            if (Node* target = camera->get<CameraControllerBlocks>()
                                   ? camera->get<CameraControllerBlocks>()->playerTransform.get()
                                   : nullptr) {
                // The followed node is moved and not the camera, which the controller would
                // otherwise pull back. FixPosition then jumps there at once, since the spring runs
                // only while the game is being played.
                target->position = framing.camera;
                camera->get<CameraControllerBlocks>()->FixPosition();
            } else {
                // With nothing to follow, the camera itself is placed.
                camera->position = framing.camera;
            }
        }
        // Comes after the slots have moved, so the bar works with their new positions.
        if (auto* bar = pentominoBar::Instance()) bar->placeOnSlots();
    }

private:
    bool landscape_ = false;
    bool framed_ = false;
};

/// The scene's use of the camera's effects: the board blurs while the pause panel covers it, and the view
/// gives a small shake when no piece fits any more.
class CameraCues : public Component {
public:
    Handle<CameraControllerBlocks> camera;
    Handle<Node> pausePanel;

protected:
    void onUpdate() override {
        if (!camera) return;
        const bool covered = pausePanel && pausePanel->active();
        // The camera is told just when the panel opens or closes, not on each frame in between.
        if (covered != blurred_) {
            if (covered) {
                camera->EnableBlur();
            } else {
                camera->DisableBlur();
            }
            blurred_ = covered;
        }
        const auto* game = GameManagerBlocks::Instance();
        const bool stuck = game && game->NoMoreMovesGO;
        // The shake starts on the frame the flag rises. Without the remembered state a new shake
        // would start on each frame while the flag stays set.
        if (stuck && !stuck_) camera->ShakeCamera();
        // Following the flag down again lets a later dead end shake the view as well.
        stuck_ = stuck;
    }

private:
    bool blurred_ = false;
    bool stuck_ = false;
};

/// Grows a panel in each time it is shown.
class PopIn : public Component {
protected:
    void onEnable() override {
        // The scale is set back first, because the last showing left it at full size and there
        // would be nothing to grow.
        node().scale = Vec2{0.8f};
        animate(node()).scaleTo(Vec2{1}, {0.25f, Ease::OutBack, true});
    }
};

void defineTemplates(Scene& scene) {
    defineSkinTemplates(scene);
    // The function is a recipe that fills in the node of a cell, so changes here apply to the
    // whole grid.
    scene.defineTemplate(kCellTemplate, [](Node& cell) {
        cell.anchors = Anchors::centered(Vec2{kUnitSize});
        cell.sortingOrder = PentominoUnit::kCellOrder;
        cell.add<Image>(kCell, Box{.radius = 0.3f});
        cell.add<GridUnitBlocks>();
    });
    scene.defineTemplate(kPieceTemplate, [](Node& piece) {
        // The tag marks the whole piece; its units are not added here.
        piece.tag = PentominoHolder::kTag;
        piece.add<PentominoHolder>();
    });
}

// The nodes that the framing component moves when the window turns, handed from the world's
// builder to the page's.
struct World {
    Handle<Node> camera;
    Handle<Node> tray;
    std::vector<Handle<Node>> slots;
};

World buildWorld(Scene& scene) {
    World world;
    // An empty node for the camera to follow. The framing moves it, and the camera controller
    // keeps its distance to it.
    Node& target = scene.add("CameraTarget");
    Node& cameraNode = scene.add("Main Camera");
    cameraNode.add<Camera>();
    cameraNode.add<CameraControllerBlocks>().playerTransform = target;
    world.camera = cameraNode;
    // The pause panel does not exist yet; the scene's builder adds it to this component later.
    scene.add("CameraCues").add<CameraCues>().camera = cameraNode.get<CameraControllerBlocks>();

    Node& back = worldNode(scene.root(), "BoardBack", {0, 0}, Vec2{2 * kBoardHalf});
    back.add<Image>(kBoardBack, Box{.radius = 0.7f});
    // Starts at its place for portrait; the framing corrects it at the first layout.
    Node& tray = worldNode(scene.root(), "BarBack", kPortrait.tray, kPortrait.traySize);
    tray.add<Image>(kTray, Box{.radius = 0.9f});
    world.tray = tray;

    Node& gridPosition = worldNode(scene.root(), "GridPosition", {0, 0});
    Node& controller = scene.add("GameManager");
    auto& game = controller.add<GameManagerBlocks>(gameSettings());
    game.gridUnitPreFab = kCellTemplate;
    game.gridPosition = gridPosition;

    Node& pieces = scene.add("Pieces");
    // Starts inactive, so the pieces put under it stay hidden until it is switched on.
    pieces.setActive(false);
    game.polyominoHolder = pieces;

    Node& barNode = scene.add("PentominoBar");
    auto& bar = barNode.add<pentominoBar>();
    // Three slots, as many as each Framing has positions for.
    for (int i = 0; i < 3; ++i) {
        Node& slot =
            worldNode(barNode, "Slot" + std::to_string(i), kPortrait.slots[static_cast<std::size_t>(i)]);
        // The bar and the framing hold the same nodes in the same order, so moving a slot also
        // moves the place the bar knows.
        bar.defaultPositionList.emplace_back(slot);
        world.slots.emplace_back(slot);
    }
    bar.pentominoHoderPreFab = kPieceTemplate;
    // Pieces get this parent and not a slot, so hiding it hides them all while the slots stay.
    bar.piecesParent = pieces;
    return world;
}

Node& overlayCard(Node& parent, std::string name, Vec2 size) {
    Node& card = kit::card(parent, std::move(name), kit::kGap, Insets::all(24));
    card.anchors = Anchors::centered(size);
    card.add<PopIn>();
    return card;
}

// Adds the click sound before the caller adds the button's own action, and returns the button so
// that actions can be chained on.
Button& cardButton(Node& card, std::string name, const kit::ButtonFace& face, UIManagerBlocks& ui) {
    Button& button = kit::sized(kit::button(card, std::move(name), face), kit::kButtonHeight);
    button.onClick(ui, &UIManagerBlocks::ButtonClickSound);
    return button;
}

/// Three units of one colour, as the tagline says, to show what is joined.
void illustration(Node& parent) {
    Node& row = kit::sized(kit::row(parent, "Illustration", 6), 52);
    kit::sized(kit::area(row, "Left"), 0, 1);
    const auto colours = gameSettings().colorList;
    for (int i = 0; i < 3; ++i) {
        Node& unit = kit::sized(kit::area(row, "Unit" + std::to_string(i)), 48);
        // All three units take the first colour and the first skin's picture, whatever skin is in
        // use.
        unit.add<Image>(resources().sprite(kSkins[0].picture), colours[0]);
    }
    kit::sized(kit::area(row, "Right"), 0, 1);
}

void buildScreens(UIManagerBlocks& ui, const kit::GamePage& page, BlockTutorial& tutorial) {
    Node& board = page.board;
    // Added before the cards, so they stand in front of the dimmed board.
    Node& dim = kit::area(board, "backGround");
    dim.add<Image>(kit::kInk.withAlpha(0.72f), Box{.radius = kit::kCardRadius});
    ui.backGround = dim;

    Node& title = overlayCard(board, "title", {420, 400});
    kit::sized(kit::label(title, "Heading", "Colour Blocks", kit::kTitle), 44);
    kit::sized(kit::paragraph(title, "Tagline", "Join three blocks of one colour to clear them.", kit::kBody),
               60);
    illustration(title);
    ui.playBtn = cardButton(title, "playBtn", {"Play", kit::icon::kPlayArrow, kit::Emphasis::Primary}, ui)
                     .onClick(ui, &UIManagerBlocks::StartGame)
                     .node();
    cardButton(title, "Skins", {"Skins", kit::icon::kStar}, ui).onClick(ui, [] {
        // Names this scene as the one to return to; without it the carousel would lead back to its
        // default scene.
        openSkins(scene_name::kColourBlocks);
    });
    cardButton(title, "HowToPlay", {"How to play", kit::icon::kHelpOutline, kit::Emphasis::Plain}, ui)
        .onClick(tutorial, &BlockTutorial::OpenSlidingtutorial);
    ui.title = title;

    // Tall enough for a new best; without one the content stays in the card's middle.
    Node& over = overlayCard(board, "gameOverTitle", {420, 416});
    over.get<Stack>()->settings.alignment = 0.5f;
    kit::sized(kit::label(over, "Heading", "Game over", kit::kTitle), 44);
    kit::sized(kit::label(over, "Caption", "SCORE", kit::kCaption, kit::kMuted), 20);
    ui.finalScore = kit::sized(kit::label(over, "FinalScore", "0", {56, Typeface::ExtraBold}), 72);
    // The label sits in an area of its own, so the handle shows or hides the whole line.
    Node& best = kit::sized(kit::area(over, "newBestScore"), 36);
    kit::label(best, "Text", "New best score!", kit::kLabel, kit::kTeal);
    ui.newBestScore = best;
    ui.restartBtn =
        cardButton(over, "restartBtn", {"Play again", kit::icon::kRefresh, kit::Emphasis::Primary}, ui)
            .onClick(ui, &UIManagerBlocks::RestartGame)
            .node();
    cardButton(over, "Home", {"Home", kit::icon::kHome}, ui).onClick(ui, [] {
        scenes().load(scene_name::kHome);
    });
    // Hidden from the start, while the title card stays active as the first thing shown.
    over.setActive(false);
    ui.gameOverTitle = over;
}

/// Keeps its node's size, centred on another node wherever that one is laid out.
class CentredOn : public Component {
public:
    Handle<Node> target;
    Vec2 size{0};

protected:
    void onLayout() override {
        const Node* parent = node().parent();
        if (!target || !parent) return;
        // The target may hang under another parent, so its rectangle is taken to scene coordinates
        // and from there into the coordinates of this node's parent. The anchors set below are
        // measured in those.
        const Rect place = (parent->toScene().inverse() * target->toScene()).bounds(target->rect());
        node().anchors = Anchors::exactly(Rect::around(place.center(), size), parent->rect());
    }
};

/// The dead-end notice, last on the canvas: once set it stands over the board and over any panel, the
/// pause panel included, until the game-over card takes its place.
void buildNotice(Node& canvas, Node& board, UIManagerBlocks& ui) {
    constexpr Vec2 kNoticeSize{360, 96};
    Node& notice = canvas.addChild("NoMoreMovesBlockUI", Anchors::centered(kNoticeSize));
    auto& centred = notice.add<CentredOn>();
    centred.target = board;
    centred.size = kNoticeSize;
    notice.add<Image>(kit::kRed, Box{.radius = kit::kCardRadius}).shadow = {
        kBlack.withAlpha(0.35f), {0, -4}, 16};
    kit::label(notice, "Text", "No more moves", kit::kTitle, kWhite);
    notice.add<PopIn>();
    // Switched off after PopIn is added, so switching it on later plays the growing effect.
    notice.setActive(false);
    ui.NoMoreMovesBlockUI = notice;
}

void buildPauseDialog(Node& canvas, UIManagerBlocks& ui) {
    kit::Dialog& pause = kit::dialog(canvas, "pauseDialog", "Paused");
    pause.node().add<PauseDialog>();
    Node& body = pause.body();
    cardButton(body, "Resume", {"Resume", kit::icon::kPlayArrow, kit::Emphasis::Primary}, ui)
        .onClick(ui, &UIManagerBlocks::ClosePauseDialog);
    // Two buttons stand for the two states of the music. Both call the same toggle, and the
    // manager holds a handle to each.
    ui.musicOnBtn = cardButton(body, "musicOnBtn", {"Music on", kit::icon::kVolumeUp}, ui)
                        .onClick(ui, &UIManagerBlocks::ToggleMusic)
                        .node();
    ui.musicOffBtn = cardButton(body, "musicOffBtn", {"Music off", kit::icon::kVolumeOff}, ui)
                         .onClick(ui, &UIManagerBlocks::ToggleMusic)
                         .node();
    cardButton(body, "EndGame", {"End this game", kit::icon::kClose}, ui)
        .onClick(ui, &UIManagerBlocks::BackToMainMenu);
    ui.pauseDialog = pause.node();
}

}  // namespace

void buildColourBlocksScene(Scene& scene) {
    Tessellix::addServices(scene);
    defineTemplates(scene);
    // Built before the page, because the framing and the viewport below need its nodes.
    const World world = buildWorld(scene);

    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const auto page = kit::gamePage(canvas, {.title = "Colour Blocks"});
    auto& ui = canvas.add<UIManagerBlocks>();
    ui.mainCanvas = canvas;

    page.bar.back.onClick(ui, &UIManagerBlocks::ButtonClickSound).onClick(ui, [] {
        scenes().load(scene_name::kHome);
    });
    Node& bar = page.bar.node;
    ui.soundOnBtn = kit::iconButton(bar, "soundOnBtn", kit::icon::kVolumeUp)
                        .onClick(ui, &UIManagerBlocks::ToggleSound)
                        .node();
    ui.soundOffBtn = kit::iconButton(bar, "soundOffBtn", kit::icon::kVolumeOff)
                         .onClick(ui, &UIManagerBlocks::ToggleSound)
                         .node();
    ui.pauseBtn = kit::iconButton(bar, "pauseBtn", kit::icon::kPause)
                      .onClick(ui, &UIManagerBlocks::ButtonClickSound)
                      .onClick(ui, &UIManagerBlocks::OpenPauseDialog)
                      .node();
    // Runs after all three handles are set, since each pointer is dereferenced here.
    for (Node* icon : {ui.soundOnBtn.get(), ui.soundOffBtn.get(), ui.pauseBtn.get()})
        kit::sized(*icon, kit::kSmallestButton);

    ui.header = page.stats;
    ui.score = kit::statTile(page.stats, "Score", "SCORE");
    // The text's parent is the tile around it, so the manager can reach the tile as well as the
    // number.
    ui.scoreTile = *ui.score->node().parent();
    ui.bestScore = kit::statTile(page.stats, "Best", "BEST");

    // A node of its own rather than the board's page part, so that it can spread over the page in
    // landscape without moving the board's cards.
    Node& playArea = page.node.addChild("PlayArea");
    auto& framing = playArea.add<BlocksFraming>();
    framing.board = page.board;
    framing.camera = world.camera;
    framing.tray = world.tray;
    framing.slots = world.slots;
    // The world is drawn inside the play area, so the camera's picture follows whatever anchors
    // the framing gives it.
    world.camera->get<Camera>()->viewport = playArea;
    // The play area draws the world only; the page's parts stay in front of it.
    playArea.setSiblingIndex(0);

    // Created before the cards because the title card's help button calls it. Its overlay is
    // filled in further down, once the help dialog exists.
    auto& tutorialHolder = canvas.addChild("Tutorial").add<BlockTutorial>();
    buildScreens(ui, page, tutorialHolder);
    buildPauseDialog(canvas, ui);
    // The world was built before the pause dialog, so the component is found by name and given the
    // panel now.
    scene.find("CameraCues")->get<CameraCues>()->pausePanel = ui.pauseDialog;

    const kit::HelpOverlay help = kit::helpOverlay(
        canvas, "BlocksTutorial",
        {{{kit::icon::kSwipe, "Drag a piece from the tray onto the board."},
          {kit::icon::kTouchApp, "Tap a piece to turn it a quarter turn."},
          {kit::icon::kGridOn, "Join three or more blocks of one colour to clear them and score."}}});
    help.close.onClick(tutorialHolder, &BlockTutorial::CloseSlidingtutorial);
    tutorialHolder.overlay = help.dialog.node();
    buildNotice(canvas, page.board, ui);
}

}  // namespace qh::colour_blocks
