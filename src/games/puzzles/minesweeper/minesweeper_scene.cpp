/*
 * Builds the node trees of the playing screen and the title screen and connects their parts. The
 * builders create the widgets, hand them to GameUIMS, TopUIMS or MSTutorial as handles, and attach
 * some of the click handlers; those components attach the rest and set the starting state in their
 * onStart. Both screens share one help dialog, and the two end panels share one builder. The
 * handles must be filled before onStart runs, as most are used there or later without a check.
 */
#include "games/puzzles/minesweeper/minesweeper_scene.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/puzzles/minesweeper/game_ui_ms.h"
#include "kit/dialog.h"
#include "kit/page.h"
#include "kit/paged_scroller.h"
#include "platform/scene/scene_manager.h"

namespace qh::minesweeper {
namespace {

struct HelpPage {
    const char* symbol;
    const char* title;
    const char* text;
};

// Each entry becomes one page to swipe, in this order, so a new page needs only a new entry.
constexpr HelpPage kHelpPages[] = {
    {"👆", "Tap to dig",
     "Tap a square to open it. A number tells how many mines touch it, diagonals included."},
    {"🚩", "Flag the mines", "Switch flag mode on, then tap the squares that you think hide a mine."},
    {"🏆", "Clear the field", "Open every square without a mine to win. Your best time is kept."},
};

/// A dialog of help pages to swipe through, with its close button.
std::pair<kit::Dialog&, Button&> helpDialog(Node& parent, std::string name) {
    kit::Dialog& dialog = kit::dialog(parent, std::move(name), "How to play");
    Node& holder = kit::sized(kit::area(dialog.body(), "Help"), 300);
    const kit::PagedScroller pages = kit::pagedScroller(holder, "HelpPages");
    for (const HelpPage& page : kHelpPages) {
        Node& column = kit::column(pages.pages, page.title, kit::kGap, Insets::symmetric(8, 8));
        kit::sized(kit::glyph(column, "Symbol", page.symbol, 72, kit::kInk), 96);
        kit::sized(kit::label(column, "Title", page.title, kit::kTitle), 40);
        kit::paragraph(column, "Text", page.text);
    }
    kit::addDots(pages);
    Button& close = kit::sized(kit::button(dialog.body(), "Close", {"Got it", {}, kit::Emphasis::Primary}),
                               kit::kButtonHeight);
    // The close button goes back unconnected, because the playing screen closes the dialog through
    // MSTutorial and the title screen through TopUIMS.
    return {dialog, close};
}

kit::Dialog& endPanel(Node& canvas, std::string name, std::string title, GameUIMS& display) {
    kit::Dialog& panel = kit::dialog(canvas, std::move(name), std::move(title));
    // The node name picks the contents, so renaming the panel in buildMinesweeper means changing
    // it here too. Only this branch fills timeGameOver and bestTime, which GameUIMS writes to; a
    // lost game shows a message and no figures.
    if (panel.node().name == "gameClearPanel") {
        Node& figures = kit::sized(kit::row(panel.body(), "Figures"), 80);
        display.timeGameOver = kit::statTile(figures, "TimeGameOver", "TIME", "00:00");
        display.bestTime = kit::statTile(figures, "BestTimeGameOver", "BEST", "00:00");
    } else {
        kit::paragraph(panel.body(), "Message", "You opened a mine. Try another field!");
    }
    Node& buttons = kit::sized(kit::row(panel.body(), "Buttons"), kit::kButtonHeight);
    kit::button(buttons, "Home", {"Home", kit::icon::kHome}).onClick(display, &GameUIMS::GoTop);
    kit::button(buttons, "NewGame", {"New game", kit::icon::kRefresh, kit::Emphasis::Primary})
        .onClick(display, &GameUIMS::Restart);
    return panel;
}

}  // namespace

void buildMinesweeper(Scene& scene, const SceneSettings& settings) {
    Node& canvas = kit::themedCanvas(scene);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "Minesweeper"});
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });
    addGameSound(page.bar.node);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);
    // Tiles, clock and buttons find the hub through Instance(). Without it they skip their
    // registration, and taps do nothing.
    scene.add("GameManagerMS").add<GameManagerMS>();

    Node& boardNode = kit::area(page.board, "Board");
    auto& board = boardNode.add<Board>();
    // Must be set before the board's onCreate runs InitBoard, which otherwise rolls a random
    // field. Empty settings leave it unset, and the field is then random.
    board.chosenField = settings.field;

    auto& display = canvas.add<GameUIMS>();
    display.board = board;
    display.mineText = kit::statTile(page.stats, "Mines", "MINES", "00");
    display.time = kit::statTile(page.stats, "Time", "TIME", "00:00");
    const int best = GameManagerMS::BestTime();
    // The limit equals the value that BestTime returns when nothing is stored, so the two must
    // change together. A stored 75000 shows as "01:15", no stored time as "--:--".
    display.bestFigure =
        kit::statTile(page.stats, "Best", "BEST", best < 999999999 ? GameUIMS::clockText(best) : "--:--");

    kit::button(page.actions, "Pause", {"Pause", kit::icon::kPause}).onClick(display, &GameUIMS::Pause);
    // Neither flag button gets a handler here: GameUIMS::onStart connects both and leaves just one
    // of them active.
    display.flagOff = kit::button(page.actions, "flagOff", {"Flag", "🚩"});
    display.flagOn = kit::button(page.actions, "flagOn", {"Flagging", "🚩", kit::Emphasis::Primary});

    kit::Dialog& paused = kit::dialog(canvas, "pausePanel", "Paused");
    display.pausePanel = paused.node();
    Node& pauseButtons = kit::column(paused.body(), "Buttons");
    // Room for three buttons and the two gaps between them; a fourth button needs this sum
    // changed.
    kit::sized(pauseButtons, 3 * kit::kButtonHeight + 2 * kit::kGap);
    kit::button(pauseButtons, "Resume", {"Resume", kit::icon::kPlayArrow, kit::Emphasis::Primary})
        .onClick(display, &GameUIMS::Resume);
    kit::button(pauseButtons, "Restart", {"New game", kit::icon::kRefresh})
        .onClick(display, &GameUIMS::Restart);
    kit::button(pauseButtons, "Home", {"Home", kit::icon::kHome}).onClick(display, &GameUIMS::GoTop);
    display.gameClearPanel = endPanel(canvas, "gameClearPanel", "Field cleared!", display).node();
    display.gameOverPanel = endPanel(canvas, "gameOverPanel", "Boom!", display).node();

    auto [overlay, close] = helpDialog(canvas, "MStutorial");
    auto& tutorial = canvas.add<MSTutorial>();
    tutorial.overlay = overlay.node();
    // The same node that the tutorial opens and closes, which lets GameUIMS see that the help is
    // open and hold the clock.
    display.helpOverlay = overlay.node();
    close.onClick(tutorial, &MSTutorial::CloseMStutorial);
    help.onClick(tutorial, &MSTutorial::OpenMStutorial);
}

void buildMinesweeperTitle(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    Node& page = kit::area(canvas, "Page");
    const kit::TopBar bar = kit::topBar(page, "Minesweeper");
    bar.back.onClick(page, [] { scenes().load(scene_name::kHome); });
    addGameSound(bar.node);

    Node& middle = page.addChild("Title", Anchors::centered({492, 460}));
    Node& column = kit::column(middle, "Column", kit::kWideGap);
    kit::sized(kit::glyph(column, "Logo", "💣", 120, kit::kInk), 160);
    kit::sized(kit::label(column, "Name", "Minesweeper", {.size = 44, .face = Typeface::ExtraBold}), 60);
    kit::sized(kit::label(column, "Tagline", "Clear the field, flag the mines.", kit::kBody, kit::kMuted),
               36);
    // TopUIMS::onStart connects the three buttons and hides the help panel, so all four handles
    // have to be set by the end of this function.
    auto& title = page.add<TopUIMS>();
    title.newGame = kit::sized(
        kit::button(column, "newGame", {"New game", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
        kit::kButtonHeight);
    title.howToPlay = kit::sized(kit::button(column, "howToPlay", {"How to play", kit::icon::kHelpOutline}),
                                 kit::kButtonHeight);

    auto [panel, close] = helpDialog(canvas, "howToPlayPanel");
    title.howToPlayPanel = panel.node();
    title.htpClose = close;
}

}  // namespace qh::minesweeper
