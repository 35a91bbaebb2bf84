/*
 * Builds the 2048 scene: the page with its bar, the sound and style holders, the score tiles, the
 * board, the end panel and the help overlay. Much of the work is wiring. Some parts get handles or
 * click handlers here, while others are looked up at run time by component type, by node name or
 * through a static instance, so names and nesting matter as much as the handles do.
 */
#include "games/puzzles/twofold/twofold_scene.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "games/puzzles/twofold/auto_grid_layout.h"
#include "games/puzzles/twofold/game_manager_2048.h"
#include "games/puzzles/twofold/score_tracker_2048.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/resources.h"

namespace qh::twofold {
namespace {

constexpr float kTileRadius = 12;

// The order is part of the contract, since ApplyStyle finds a style by its power of two. Twelve
// entries, doubling from 2, end at 4096; a colour put in the middle would shift all the later ones
// to other numbers.
std::vector<TileStyle> tileStyles() {
    const Color dark = kit::kInk;
    const Color light = kWhite;
    const std::array<std::pair<int, Color>, 12> colours{{{0xF1F4FA, dark},
                                                         {0xBFD3F2, dark},
                                                         {0xFFD08A, dark},
                                                         {0xFFB068, dark},
                                                         {0xFF8B5E, dark},
                                                         {0xF2645A, light},
                                                         {0xFFE07A, dark},
                                                         {0xFFD34E, dark},
                                                         {0xFFC21F, dark},
                                                         {0x4CC3A6, dark},
                                                         {0x1FA587, light},
                                                         {0x7B6CF6, light}}};
    std::vector<TileStyle> styles;
    int number = 2;
    for (const auto& [tile, text] : colours) {
        styles.push_back({number, Color::hex(tile), text});
        number *= 2;
    }
    return styles;
}

/// Lays out the board's children as its four by four cells.
Node& grid(Node& board, std::string name) {
    Node& node = kit::area(board, std::move(name));
    auto& layout = node.add<AutoGridLayout>();
    // m_IsColumn stays false, so the rows are fixed at four and the sixteen children work out to
    // four columns. Slots and cells both use this grid, so their places match exactly.
    layout.m_Row = kSide;
    layout.spacing = 10;
    layout.padding = Insets::all(10);
    return node;
}

void addCell(Node& board, int row, int column) {
    Node& cell = kit::area(board, fmt::format("Cell{}{}", row, column));
    // Tile2048C looks for this name to find its image. It scales and slides this inner node, so
    // the cell can stay under the control of the grid.
    Node& numbered = kit::area(cell, "NumberedCell");
    numbered.add<Image>(kWhite, Box{kTileRadius});
    kit::label(numbered, "Text", "",
               {.size = 34, .face = Typeface::ExtraBold, .wraps = false, .smallestScale = 0.4f});
    // The tile is told its row and column, which the manager uses to file it. They must agree with
    // the order in which the cells are added, or the tile would show at another place than the
    // board means.
    cell.add<Tile2048C>(row, column);
}

// One panel serves both endings. The manager chooses the heading, fills in the score and shows the
// panel.
void addEndPanel(Node& canvas, GameManager2048C& manager) {
    kit::Dialog& panel = kit::dialog(canvas, "gameOverPanel");
    manager.gameOverPanel = panel.node();
    manager.youWinText =
        kit::sized(kit::label(panel.body(), "youWinText", "You made 2048!", kit::kTitle), 44).node();
    // Hidden from the start, because lose leaves both headings as they are and only win swaps
    // them.
    manager.youWinText->setActive(false);
    manager.gameOverText =
        kit::sized(kit::label(panel.body(), "gameOverText", "No moves left", kit::kTitle), 44).node();
    manager.gameOverScoreText =
        kit::sized(kit::label(panel.body(), "gameOverScoreText", "", kit::kFigure), 48);
    Node& buttons = kit::sized(kit::row(panel.body(), "Buttons"), kit::kButtonHeight);
    kit::button(buttons, "Home", {"Home", kit::icon::kHome}).onClick(panel, [] {
        scenes().load(scene_name::kHome);
    });
    // Starts over through the same handler as the button on the page, by loading the scene again.
    kit::button(buttons, "PlayAgain", {"New game", kit::icon::kRefresh, kit::Emphasis::Primary})
        .onClick(manager, &GameManager2048C::NewGameButtonHandler);
}

}  // namespace

void buildTwofold(Scene& scene, const SceneSettings& settings) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "2048"});
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });
    Button& soundOn = kit::iconButton(page.bar.node, "btSoundOn", kit::icon::kVolumeUp);
    Button& soundOff = kit::iconButton(page.bar.node, "btSoundOff", kit::icon::kVolumeOff);
    // Exactly one of the two sound buttons must show, because CheckSoundFxHandler flips each of
    // them on its own.
    soundOff.node().setActive(false);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    Node& sound = scene.add("SoundManager2048C");
    // The manager is given no handle to this; it searches the scene for the component when it
    // starts.
    auto& sounds = sound.add<SoundManager2048C>();
    sounds.source = sound.add<AudioSource>();
    sounds.mergeTile = resources().clip("Sounds/slide");
    sounds.clickButton = resources().clip("Sounds/click");
    sounds.gameWin = resources().clip("Sounds/win");
    sounds.gameOver = resources().clip("Sounds/lose");
    // The tiles reach the styles through the holder's static Instance, so one holder serves all
    // sixteen.
    scene.add("TileStyleHolder2048C").add<TileStyleHolder2048C>().TileStyles = tileStyles();

    auto& score = page.stats.add<ScoreTracker2048C>();
    score.scoreText = kit::statTile(page.stats, "Score", "SCORE");
    score.highScoreText = kit::statTile(page.stats, "Best", "BEST");

    Node& board = page.board.addChild("GameBoardObj");
    // A square board with equal padding and spacing gives square cells: a side of 430 makes them
    // 95 by 95.
    board.add<AspectFit>(1);
    board.add<Image>(kit::kSlate, Box{kit::kRadius});
    // The empty places lie beneath every tile, so that a tile glides over them.
    Node& slots = grid(board, "Slots");
    // These are plain backgrounds that the manager never touches, one for each of the sixteen
    // places.
    for (int slot = 0; slot < kSide * kSide; ++slot)
        kit::area(slots, "Slot" + std::to_string(slot))
            .add<Image>(kit::kInk.withAlpha(0.55f), Box{kTileRadius});
    // The manager searches for this name below its own node, so the cells must stay inside the
    // board node.
    Node& cells = grid(board, "Cells");
    // The grid fills row by row, so the rows have to be the outer loop for each cell to land at
    // its own row and column.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) addCell(cells, row, column);
    auto& manager = board.add<GameManager2048C>();
    // With 0 or less, moves are carried out at once, without a slide.
    manager.delay = settings.delay;
    manager.GameBoardObj = board;
    manager.btSoundOn = soundOn.node();
    manager.btSoundOff = soundOff.node();
    // Both buttons share one handler, which works out from their visibility which way to switch.
    soundOn.onClick(manager, &GameManager2048C::CheckSoundFxHandler);
    soundOff.onClick(manager, &GameManager2048C::CheckSoundFxHandler);
    // Keys and swipes work side by side. Each component finds the manager afresh when it has
    // something to check, so neither needs a handle.
    board.add<InputManager2048C>();
    board.add<TouchInputManager2048C>();

    kit::button(page.actions, "NewGame", {"New game", kit::icon::kRefresh, kit::Emphasis::Primary})
        .onClick(manager, &GameManager2048C::NewGameButtonHandler);
    addEndPanel(canvas, manager);

    const kit::HelpOverlay overlay = kit::helpOverlay(
        canvas, "Classic2048Tutorial",
        {.lines = {{kit::icon::kSwipe, "Swipe or press an arrow key: every tile slides as far as it can."},
                   {"➕", "Two equal tiles that meet become one of twice the value."},
                   {kit::icon::kEmojiEvents,
                    "Make a 2048 tile to win. A full board with no pair ends the game."}}});
    auto& tutorial = canvas.add<Tutorial2048Classic>();
    // The tutorial and the manager hold the same node: one opens and closes it, the other reads
    // whether it is active and takes no moves while it is.
    tutorial.overlay = overlay.dialog.node();
    manager.helpOverlay = overlay.dialog.node();
    overlay.close.onClick(tutorial, &Tutorial2048Classic::CloseSlidingtutorial);
    help.onClick(tutorial, &Tutorial2048Classic::OpenSlidingtutorial);
}

}  // namespace qh::twofold
