/*
 * Builds the sliding-picture screen: a square board, tiles for level and time, a Restart button,
 * one dialog that serves as both level menu and completion notice, and a help overlay. The game
 * component is added first and then given handles to the nodes it drives, because its onStart
 * writes through them. A table of difficulties supplies the pictures, the captions and the member
 * function behind each level button; that function stores the level and reloads the scene.
 */
#include "games/puzzles/slide_puzzle/slide_puzzle_scene.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "kit/fields.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::slide_puzzle {
namespace {

struct Difficulty {
    const char* name;
    const char* picture;
    int size;
    void (SlidingPuzzle::*start)();
};

// A row's index is the stored level number, so the order must match the numbers that the newGame
// functions pass and the order of the best-time keys. A fifth row would also need a larger
// bestTimeTexts, which addPanel fills by the same index.
constexpr Difficulty kDifficulties[] = {
    {"Easy 3×3", "Images/SlidePuzzle/harbour", 3, &SlidingPuzzle::newGamePS},
    {"Medium 4×4", "Images/SlidePuzzle/balloons", 4, &SlidingPuzzle::newGameMediumPS},
    {"Hard 5×5", "Images/SlidePuzzle/garden", 5, &SlidingPuzzle::newGameHardPS},
    {"Expert 6×6", "Images/SlidePuzzle/city", 6, &SlidingPuzzle::newGameExpertPS},
};

void addPanel(Node& canvas, SlidingPuzzle& game) {
    kit::Dialog& panel = kit::dialog(canvas, "CompleteGamePopUp", "RESTART");
    // The game keeps these handles because it switches the title, the icons and the Close button
    // between the menu and the completion notice.
    game.CompleteGamePopUp = panel.node();
    game.CompletedGamePopUPTitle = panel.body().find("Title")->get<Text>();
    Node& icons = kit::sized(kit::area(panel.body(), "Icons"), 64);
    game.WinnerIconPS = kit::glyph(icons, "WinnerIconPS", "🏆", 56).node();
    game.RestartIconPS = kit::glyph(icons, "RestartIconPS", kit::icon::kRefresh, 56, kit::kTeal).node();
    for (std::size_t level = 0; level < std::size(kDifficulties); ++level) {
        const Difficulty& difficulty = kDifficulties[level];
        Node& line = kit::sized(kit::row(panel.body(), difficulty.name), kit::kSmallestButton);
        kit::sized(kit::button(line, "Level", {difficulty.name}), 0, 3).onClick(game, difficulty.start);
        game.bestTimeTexts[level] =
            kit::sized(kit::label(line, "Best", "Best: 0.0", kit::kLabel, kit::kMuted), 0, 2);
    }
    // Built switched on; onStart flips it when the stored setting is off.
    Toggle& numbers = kit::sized(kit::toggle(panel.body(), "IsSliderEasyonToggle", "Show numbers", true),
                                 kit::kSmallestButton);
    game.IsSliderEasyonToggle = numbers;
    numbers.changed.subscribe(game, &SlidingPuzzle::Toggle_NumberLabelsOff);
    Node& buttons = kit::sized(kit::row(panel.body(), "Buttons"), kit::kButtonHeight);
    kit::button(buttons, "Home", {"Home", kit::icon::kHome}).onClick(panel, [] {
        scenes().load(scene_name::kHome);
    });
    Button& close = kit::button(buttons, "ClosePopUpPS", {"Close", {}, kit::Emphasis::Primary});
    close.onClick(game, &SlidingPuzzle::CloseLevelMenuPS);
    game.ClosePopUpPS = close.node();
}

}  // namespace

void buildSlidePuzzle(Scene& scene, const SlidingPuzzle::Settings& settings) {
    Node& canvas = kit::themedCanvas(scene);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "Slide puzzle"});
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });
    addGameSound(page.bar.node);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    Node& board = page.board.addChild("Board");
    // The board has to stay square: cellRect derives the cell size from the width alone and uses
    // it for the height too.
    board.add<AspectFit>(1);
    auto& game = board.add<SlidingPuzzle>(settings);
    game.tilesPanel = kit::area(board, "tilesPanel");
    for (const Difficulty& difficulty : kDifficulties)
        game.puzzles.push_back({resources().sprite(difficulty.picture), difficulty.size, difficulty.name});

    // Reads the same key that newGame writes, and clamps it so that a stray value cannot index
    // past the table.
    const int level = std::clamp(prefs().getInt("Sliding Puzzle Level"), 0, 3);
    std::string caption = kDifficulties[level].name;
    // Only ASCII letters change. The bytes of the multiplication sign lie outside a to z and pass
    // through, so "Easy 3×3" becomes "EASY 3×3".
    std::ranges::transform(caption, caption.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    // The value stays blank here; onStart fills in the level number.
    game.levelLabel = kit::statTile(page.stats, "levelLabel", caption, "");
    game.levelLabel->style.size = 26;
    game.timerLabel = kit::statTile(page.stats, "timerLabel", "TIME", "0.0");

    kit::button(page.actions, "Restart", {"Restart", kit::icon::kRefresh, kit::Emphasis::Primary})
        .onClick(game, &SlidingPuzzle::OpenLevelMenuPS);
    addPanel(canvas, game);

    const kit::HelpOverlay overlay = kit::helpOverlay(
        canvas, "Slidingtutorial",
        {.lines = {
             {kit::icon::kSwipe, settings.slide ? "Drag a piece into the empty square beside it."
                                                : "Tap a piece beside the empty square to slide it there."},
             {kit::icon::kGridOn, "Put every piece back where it belongs to finish the picture."},
             {kit::icon::kTimer, "The clock runs from the start. Beat your best time at each level."}}});
    auto& tutorial = canvas.add<SlidingPuzzleTutorial>();
    tutorial.overlay = overlay.dialog.node();
    // The game gets the overlay node as well, so that it can stop the clock and ignore the pointer
    // while the help is open.
    game.helpOverlay = overlay.dialog.node();
    overlay.close.onClick(tutorial, &SlidingPuzzleTutorial::CloseSlidingtutorial);
    help.onClick(tutorial, &SlidingPuzzleTutorial::OpenSlidingtutorial);
}

}  // namespace qh::slide_puzzle
