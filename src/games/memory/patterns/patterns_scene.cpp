/*
 * Builds the scene of the game in code, with buildPatternsScene as the entry: services, page,
 * board, result circles and dialogs. The helpers return references to nodes and components that
 * the scene owns, and the entry stores them in the fields of UIManager, whose methods most buttons
 * call. A tap on a tile goes from its DragArea to CheckHit::press. CheckHit, PickRandom and SetUp
 * are joined by handles in addBoard; PickRandom uses its own unchecked once it starts, so they
 * must be set during the build.
 */
#include "games/memory/patterns/patterns_scene.h"

#include "core/scene_names.h"
#include "games/memory/patterns/change_pic.h"
#include "games/memory/patterns/check_hit.h"
#include "games/memory/patterns/game_manager.h"
#include "games/memory/patterns/pick_random.h"
#include "games/memory/patterns/screenshot_sharer.h"
#include "games/memory/patterns/set_up.h"
#include "games/memory/patterns/share_ui_controller.h"
#include "games/memory/patterns/ui_manager.h"
#include "games/memory/services/tolvo.h"
#include "kit/dialog.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/animation/tween.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/drag_area.h"

namespace qh::patterns {
namespace {

// addSettings looks for this among the registered scene names and leaves out the skins button when
// it is not there.
constexpr const char* kCharacterSelection = "CharacterSelection";

const kit::Help kHelp{{
    {kit::icon::kGridOn, "Watch the tiles that light up."},
    {kit::icon::kTouchApp, "Tap each of them, in any order."},
    {kit::icon::kEmojiEvents, "One wrong tile ends the game. The grid grows as you go."},
}};

// Makes one tile; SetUp calls it through the template given in addBoard. The press counts as soon
// as it begins, not on release.
Node& makeTile(Node& grid, CheckHit& checkHit) {
    Node& tile = grid.addChild("Tile");
    // PickRandom::pics and SetUp::onLayout take just the children with this tag, which keeps the
    // particle node in the same grid out of their count. A tile without it would get no place and
    // could not become a target.
    tile.tag = "FocusGameObject";
    tile.add<Image>(GameManager::Settings{}.defaultSpriteColor, Box{10});
    auto& pic = tile.add<ChangePic>();
    auto& area = tile.add<DragArea>();
    area.draggable = false;
    // CheckHit is held by a handle and tested at each press, so a tap after it is destroyed does
    // nothing.
    area.pressBegan.subscribe(pic, [&pic, hit = Handle<CheckHit>(checkHit)](const Pointer&) {
        if (hit) hit->press(pic);
    });
    return tile;
}

struct Board {
    Node& gamePlay;
    CheckHit& checkHit;
};

Board addBoard(Node& board) {
    // Between levels the grid slides out to x = 1000 and comes back from x = -1368; clipping keeps
    // it from being drawn beyond the board on the way.
    board.clipsChildren = true;
    Node& gamePlay = kit::area(board, "GamePlay");
    Node& tiles = gamePlay.addChild("GameTiles", Anchors::fill());
    // SetUp::onLayout works out the cell from the width alone and makes as many rows as columns,
    // so the grid must be square for the last row to end at its lower edge.
    tiles.add<AspectFit>(1);

    // CheckHit and PickRandom share this node, which UIManager receives as mouseCheck, so
    // switching it off affects both.
    Node& logic = board.addChild("Logic");
    auto& checkHit = logic.add<CheckHit>();
    auto& pickRandom = logic.add<PickRandom>();
    // The template runs whenever SetUp adds tiles, after this function has returned. The captured
    // reference is to a component on the Logic node, not to a local object, and must live as long
    // as the grid.
    auto& setUp = tiles.add<SetUp>([&checkHit](Node& grid) -> Node& { return makeTile(grid, checkHit); });
    setUp.checkHit = checkHit;
    pickRandom.groupObject = tiles;
    pickRandom.setUp = setUp;
    pickRandom.checkHit = checkHit;
    checkHit.pickRandom = pickRandom;
    checkHit.gameTiles = tiles;

    Node& sparks = tiles.addChild("CheckParticle", Anchors::centered(Vec2{0}));
    // Tiles are added to the grid after this node, so the sorting order keeps the sparks above
    // them.
    sparks.sortingOrder = 10;
    checkHit.checkParticle = sparks.add<Particles>(Particles::Settings{
        .rate = 0,
        .lifetime = {0.3f, 0.6f},
        .speed = {80, 220},
        .size = 8,
        .colors = {kWhite, Color::hex(0x7FE0D8), Color::hex(0xFFE58A)},
    });
    return {gamePlay, checkHit};
}

Node& addTitle(Node& board) {
    Node& title = kit::column(board, "Title", kit::kWideGap, Insets::symmetric(kit::kMargin, 0));
    // The unchecked get relies on kit::column having put a Stack on the node.
    title.get<Stack>()->settings.alignment = 0.5f;
    kit::sized(kit::glyph(title, "Icon", kit::icon::kGridOn, 120, kit::kAmber), 140);
    kit::sized(kit::label(title, "Name", "Patterns", {40, Typeface::ExtraBold}), 56);
    kit::paragraph(title, "Line", "Remember the tiles that light up, then tap them all.", kit::kBody).color =
        kit::kMutedOnInk;
    return title;
}

// References to what addCircles builds, valid only while the scene keeps those nodes;
// buildPatternsScene hands them to UIManager at once.
struct Circles {
    Node& node;
    Image& score;
    Image& track;
    Image& best;
    Text& figure;
    Text& verdict;
    Node& bestText;
    Text& bestFigure;
};

Circles addCircles(Node& board) {
    Node& node = kit::area(board, "ScoreCirlces");
    Node& ring = node.addChild("Ring", Anchors::fill(Insets::all(kit::kMargin)));
    ring.add<AspectFit>(1);
    constexpr Box kRing{1000, 22};
    auto& track = kit::area(ring, "ScoreCircleImageMaxValue").add<Image>(kit::kSlate, kRing);
    // Track and best score fill the same area. The best is added second so that it covers the
    // track as far as its own fill reaches.
    auto& best = kit::area(ring, "ScoreBestCircleImage").add<Image>(kit::kTeal, kRing);
    best.fill = Image::Fill::Radial;
    // The inset of 30 puts the current score in a smaller ring inside the other two, so that it
    // does not cover the best score.
    Node& inner = ring.addChild("ScoreRing", Anchors::fill(Insets::all(30)));
    auto& score = inner.add<Image>(kit::kAmber, Box{1000, 22});
    score.fill = Image::Fill::Radial;
    track.fill = Image::Fill::Radial;

    Node& texts = kit::column(ring, "Texts", 4, Insets::all(70));
    texts.get<Stack>()->settings.alignment = 0.5f;
    Text& verdict = kit::sized(kit::label(texts, "GameOverText", "GAME OVER", {30, Typeface::ExtraBold}), 40);
    Text& figure =
        kit::sized(kit::label(texts, "ScoreTextWhenGameOver", "0", {88, Typeface::ExtraBold}), 100);
    Node& bestText = kit::sized(kit::row(texts, "BestText", 8), 30);
    bestText.get<Stack>()->settings.alignment = 0.5f;
    kit::sized(kit::label(bestText, "Caption", "BEST", kit::kCaption, kit::kMutedOnInk), 48);
    Text& bestFigure = kit::sized(kit::label(bestText, "BestScoreText", "0", kit::kLabel), 48);
    return {node, score, track, best, figure, verdict, bestText, bestFigure};
}

/// Keeps the preview as high as its picture's shape asks at the width it has, or, scaled to the height,
/// as wide.
class PreviewHeight : public Component {
public:
    explicit PreviewHeight(ShareUIController& panel) : panel_(panel) {}

protected:
    void onLayout() override {
        if (panel_->scaleMode == ScaleMode::AutoWidth) {
            const Vec2 room = node().size();
            // previewAspect is width over height. In a room of 300 by 400, an aspect of 0.5 gives
            // a picture 200 wide, while 1.5 asks for 600 and is held to 300.
            const float width = std::min(room.y * panel_->previewAspect(), room.x);
            if (panel_->staticImage) panel_->staticImage->node().anchors = Anchors::centered({width, room.y});
            return;
        }
        // Undoes the centred anchors that an earlier pass in AutoWidth may have left.
        if (panel_->staticImage) panel_->staticImage->node().anchors = Anchors::fill();
        // A width of 360 gives a height of 240 at an aspect of 1.5; at 0.5 it asks for 720 and is
        // held to 520.
        const float height = std::min(node().size().x / panel_->previewAspect(), 520.0f);
        auto* extent = node().get<Extent>();
        // A changed length asks for another layout, which comes back to this method. Stopping when
        // the difference is under 0.5 ends that cycle once the height has settled.
        if (!extent || std::abs(extent->length - height) < 0.5f) return;
        extent->length = height;
        scene().layOutAgain();
    }

private:
    Handle<ShareUIController> panel_;
};

ShareUIController& addSharePanel(Node& canvas, UIManager& ui) {
    kit::Dialog& panel = kit::dialog(canvas, "ShareUI", "Your game");
    auto& share = panel.node().add<ShareUIController>();
    Node& container = kit::sized(kit::area(panel.body(), "Container"), 400);
    share.container = container;
    share.staticImage = kit::area(container, "StaticImage").add<Image>(Sprite{});
    share.noImageMsg = kit::label(container, "NoImageMsg", "No picture was taken of this game.").node();
    Node& clip = kit::area(container, "ClipPlayer");
    share.clipPlayer = clip;
    share.noClipMsg = kit::label(clip, "NoClipMsg", "No clip was recorded of this game.").node();
    // The clip and the still picture lie in the same container, so the clip starts hidden and the
    // picture shows first.
    clip.setActive(false);
    container.add<PreviewHeight>(share);
    // Closing through the same switch keeps it in step, so that the share button opens the panel every time.
    kit::sized(kit::button(panel.body(), "Close", {"Close", {}, kit::Emphasis::Primary}), kit::kButtonHeight)
        .onClick(ui, &UIManager::ShowShareUI);
    return share;
}

/// Holds the links and the skin scene; shown only with something in it.
Node& addSettings(Node& canvas, UIManager& ui) {
    kit::Dialog& panel = kit::dialog(canvas, "SettingsUI", "More");
    Node& body = panel.body();
    const auto names = scenes().names();
    if (std::ranges::find(names, kCharacterSelection) != names.end()) {
        // The balance is written into the label once, while the scene is built, so this text does
        // not follow later changes. Without a coin manager it shows the starting amount.
        auto* coins = Tolvo::CoinManager::Instance();
        const std::string label =
            "Skins · " + std::to_string(coins ? coins->Coins() : kInitialCoins) + " coins";
        kit::sized(kit::button(body, "CharacterSelection", {label, kit::icon::kStar}), kit::kButtonHeight)
            .onClick(ui, &UIManager::ShowCharacterSelectionScene);
    }
    if (Tolvo::UtilitiesP42::rateLink())
        kit::sized(kit::button(body, "Rate", {"Rate the app", kit::icon::kStar}), kit::kButtonHeight)
            .onClick(ui, &UIManager::RateApp);
    if (Tolvo::UtilitiesP42::facebookLink())
        kit::sized(kit::button(body, "Facebook", {"Facebook page", kit::icon::kOpenInNew}),
                   kit::kButtonHeight)
            .onClick(ui, &UIManager::OpenFacebookPage);
    if (Tolvo::UtilitiesP42::twitterLink())
        kit::sized(kit::button(body, "Twitter", {"Twitter page", kit::icon::kOpenInNew}), kit::kButtonHeight)
            .onClick(ui, &UIManager::OpenTwitterPage);
    kit::sized(kit::button(body, "Close", {"Close", {}, kit::Emphasis::Primary}), kit::kButtonHeight)
        .onClick(ui, &UIManager::HideSettingsUI);
    return panel.node();
}

}  // namespace

void buildPatternsScene(Scene& scene) {
    // Services come first because addSettings asks the coin manager for its balance during the
    // build.
    Tolvo::addServices(scene, kInitialCoins);
    scene.add("ScreenshotSharer").add<ScreenshotSharer>();

    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "Patterns"});
    auto& manager = page.node.add<GameManager>();
    auto& ui = page.node.add<UIManager>();
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });

    Button& soundOn = kit::iconButton(page.bar.node, "PatternSoundOnButton", kit::icon::kVolumeUp);
    Button& soundOff = kit::iconButton(page.bar.node, "PatternSoundOffButton", kit::icon::kVolumeOff);
    soundOn.onClick(ui, &UIManager::SoundButtonONFooterMenu);
    soundOff.onClick(ui, &UIManager::SoundButtonOFFFooterMenu);
    soundOn.onClick(ui, &UIManager::ButtonClickSound);
    soundOff.onClick(ui, &UIManager::ButtonClickSound);
    Button& help = kit::iconButton(page.bar.node, "HelpButton", kit::icon::kHelpOutline);
    Button& more = kit::iconButton(page.bar.node, "MenuButtons", kit::icon::kSettings);

    ui.score = kit::statTile(page.stats, "Score", "SCORE");
    ui.bestScore = kit::statTile(page.stats, "Best", "BEST");
    ui.countText = kit::statTile(page.stats, "ToFind", "TO FIND");
    ui.header = page.stats;

    const Board board = addBoard(page.board);
    ui.gamePlay = board.gamePlay;
    ui.mouseCheck = board.checkHit.node();
    ui.checkHit = board.checkHit;
    // The count fades out between levels but keeps its place, so that the figures beside it stay put.
    board.checkHit.showRemainedTiles = [tile = Handle<Node>(ui.countText->node().parent())](bool visible) {
        // CheckHit keeps this function, so the tile is held by a handle and a call after it is
        // destroyed does nothing. The node is the parent of the figure, so the two fade together.
        if (tile) animate(*tile).fadeTo(visible ? 1.0f : 0.0f, {0.2f});
    };
    ui.title = addTitle(page.board);
    const Circles circles = addCircles(page.board);
    ui.scoreCirlces = circles.node;
    ui.scoreCircleImage = circles.score;
    ui.scoreCircleImageMaxValue = circles.track;
    ui.scoreBestCircleImage = circles.best;
    ui.scoreTextWhenGameOver = circles.figure;
    ui.gameOverText = circles.verdict;
    ui.bestText = circles.bestText;
    ui.bestScoreText = circles.bestFigure;

    Button& startButton =
        kit::button(page.actions, "TapToStart", {"Start", kit::icon::kPlayArrow, kit::Emphasis::Primary});
    startButton.onClick(ui, &UIManager::ButtonClickSound);
    startButton.onClick(ui, &UIManager::StartGame);
    ui.tapToStart = startButton.node();
    Button& shareButton = kit::button(page.actions, "ShareBtn", {"Share", kit::icon::kShare});
    shareButton.onClick(ui, &UIManager::ButtonClickSound);
    shareButton.onClick(ui, &UIManager::ShowShareUI);
    ui.shareBtn = shareButton.node();
    Button& restart =
        kit::button(page.actions, "ReStartBtn", {"Play again", kit::icon::kRefresh, kit::Emphasis::Primary});
    restart.onClick(ui, &UIManager::ButtonClickSound);
    restart.onClick(ui, &UIManager::RestartGame);
    ui.reStartBtn = restart.node();
    Button& endGame =
        kit::button(page.actions, "EndGameBtn", {"End game", kit::icon::kClose, kit::Emphasis::Plain});
    endGame.onClick(ui, &UIManager::ButtonClickSound);
    endGame.onClick(ui, &UIManager::EndGame);
    ui.endGameBtn = endGame.node();

    // Both names of each button lead to the same node, so a change made through one field shows
    // through the other.
    ui.PatternSoundOnButton = ui.soundOnBtn = soundOn.node();
    ui.PatternSoundOffButton = ui.soundOffBtn = soundOff.node();
    ui.HelpButton = help.node();

    Node& settings = addSettings(canvas, ui);
    ui.settingsUI = settings;
    // Without a link or the skin scene the panel would hold only its close button.
    if (settings.find("Card")->children().size() > 2) {
        // The test counts the children of the card, so one more fixed row in addSettings would
        // pass it with no link or skin scene; the limit has to rise with such a row.
        ui.menuButtons = more.node();
        more.onClick(ui, &UIManager::ShowSettingsUI);
    } else {
        // menuButtons stays unset here, so UIManager gets no handle in that field with which to
        // show the button again.
        more.node().setActive(false);
    }
    ShareUIController& share = addSharePanel(canvas, ui);
    ui.shareUI = share.node();
    ui.shareUIController = share;

    const kit::HelpOverlay overlay = kit::helpOverlay(canvas, "BrainTraintutorial", kHelp);
    // The component goes on the dialog's parent, so it does not sit on the very node it is given
    // as its overlay.
    auto& tutorial = overlay.dialog.node().parent()->add<BrainTutorial>();
    tutorial.overlay = overlay.dialog.node();
    overlay.close.onClick(tutorial, &BrainTutorial::CloseBrainTraintutorial);
    help.onClick(tutorial, &BrainTutorial::OpenBrainTraintutorial);
    (void)manager;
}

}  // namespace qh::patterns
