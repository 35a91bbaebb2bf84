/*
 * Builds the Match-it page for the stored difficulty: the bar, the figures, a grid of empty cells,
 * the MemoryGame component and the dialogs. The cells are made here, and the game later calls
 * makeCard to put a card in each. Taps go from the buttons to methods of the game, which answers
 * through the label and panel handles it is given here. Choosing a level stores it and reloads the
 * scene rather than changing the page in place.
 */
#include "games/memory/matchit/matchit_scene.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/memory/matchit/memory_game.h"
#include "games/memory/matchit/memory_tile.h"
#include "kit/dialog.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/base/strings.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::matchit {
namespace {

constexpr float kCardAspect = 0.8f;

// Each differs from the others in colour and in outline, so that a glance tells them apart.
// clang-format off
const std::vector<std::string> kPictures = {"🍎", "🐸", "🌻", "🐳", "🚀", "🍩", "🎈", "🦊", "🐢",
                                            "⚽", "🍇", "🌵", "🦋", "🍋", "🐙", "🎸", "🐧", "🍄"};
// clang-format on

const kit::Help kHelp{{
    {kit::icon::kTouchApp, "Tap a card to turn it over."},
    {"🐸", "Turn two of a kind one after the other to take them off."},
    {kit::icon::kTimer, "Clear the board as fast as you can."},
}};

// MemoryGame gets this as its card template and calls it for each card it lays. The button sits on
// the card node, the parent of both sides, so a tap reaches flip whichever side is showing.
MemoryTile& makeCard(Node& cell, const std::string& picture) {
    Node& card = kit::area(cell, "Tile");
    auto& tile = card.add<MemoryTile>();
    card.add<Button>().onClick(tile, &MemoryTile::flip);

    Node& back = kit::area(card, "Back");
    back.add<Image>(kit::kTeal, Box{12}).shadow = {kit::kInk.withAlpha(0.18f), {0, -2}, 5};
    back.addChild("Edge", Anchors::fill(Insets::all(6))).add<Image>(kWhite.withAlpha(0.28f), Box{8, 2});
    kit::glyph(back, "Mark", kit::icon::kStar, 34, kWhite.withAlpha(0.55f));

    Node& face = kit::area(card, "Face");
    face.add<Image>(kit::kCard, Box{12}).shadow = {kit::kInk.withAlpha(0.15f), {0, -2}, 5};
    Text& symbol = kit::glyph(face, "Picture", picture, 64);
    symbol.node().anchors = Anchors::fill(Insets::all(10));
    // A new card shows its back, in step with faceUp_ starting as false. MemoryTile::turn later
    // swaps the sides through the two handles set below.
    face.setActive(false);

    tile.face = face;
    tile.back = back;
    return tile;
}

Node& addBoard(Node& parent, const Level& level) {
    Node& grid = kit::area(parent, "Grid");
    grid.add<qh::Grid>(
        qh::Grid::Settings{.columns = level.x, .rows = level.y, .gap = 10, .cellAspect = kCardAspect});
    // The cells are separate from the cards so that a removed card leaves its cell behind and the
    // others keep their places.
    for (int cell = 0; cell < level.x * level.y; ++cell) kit::area(grid, "Cell");
    return grid;
}

// The level dialog with the labels the game fills in. bests follows the order of levels(), from
// Easy at 0 to Expert at 3.
struct LevelPicker {
    kit::Dialog& dialog;
    std::array<Text*, 4> bests;
};

LevelPicker addLevelPicker(Node& canvas, MemoryGame& game) {
    kit::Dialog& dialog = kit::dialog(canvas, "PopUPRestartMemory", "New game");
    using Start = void (MemoryGame::*)();
    // The order must match levels() and kLevelNames, because one index picks the size, the name
    // and the action of a line. At index 2 the line says Hard, and newGameHard stores level 2.
    constexpr Start starts[] = {&MemoryGame::newGame, &MemoryGame::newGameMedium, &MemoryGame::newGameHard,
                                &MemoryGame::newGameExpert};
    LevelPicker picker{dialog, {}};
    for (int index = 0; index < 4; ++index) {
        const Level& level = levels()[static_cast<std::size_t>(index)];
        Node& line = kit::sized(kit::row(dialog.body(), MemoryGame::kLevelNames[index]), kit::kButtonHeight);
        const std::string name = std::string(MemoryGame::kLevelNames[index]) + "  " +
                                 std::to_string(level.x) + " × " + std::to_string(level.y);
        kit::button(line, "Start", {name}).onClick(game, starts[index]);
        picker.bests[static_cast<std::size_t>(index)] =
            &kit::sized(kit::label(line, "BestTime", "Best: 0.0", kit::kBody, kit::kMuted), 130);
    }
    kit::sized(kit::button(dialog.body(), "KeepPlaying", {"Keep playing", {}, kit::Emphasis::Plain}),
               kit::kButtonHeight)
        .onClick(game, &MemoryGame::keepPlaying);
    return picker;
}

}  // namespace

// The list is built on the first call and kept, so references into it stay valid. Expert has 30
// cells and needs 15 of the 18 pictures; a grid of more than 36 cells would need a longer list, or
// deal would lay no cards.
const std::vector<Level>& levels() {
    static const std::vector<Level> all{
        {3, 4, kPictures}, {4, 4, kPictures}, {4, 5, kPictures}, {5, 6, kPictures}};
    return all;
}

void buildMatchItScene(Scene& scene) {
    // A stored value outside 0 to 3 moves to the nearest end, since it indexes both levels() and
    // kLevelNames. MemoryGame::onStart clamps the same key to the same list, so the cells made
    // here fit the cards it deals.
    const int index = std::clamp(prefs().getInt(MemoryGame::kLevelKey), 0, 3);
    const Level& level = levels()[static_cast<std::size_t>(index)];

    Node& canvas = kit::themedCanvas(scene);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "Match-it"});
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });
    addGameSound(page.bar.node);
    Button& pause = kit::iconButton(page.bar.node, "Pause", kit::icon::kPause);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    Text& time = kit::statTile(page.stats, "Time", "TIME", "0.0");
    Text& pairs = kit::statTile(page.stats, "Pairs", "PAIRS LEFT");
    const std::string bestCaption = "BEST · " + toUpper(MemoryGame::kLevelNames[index]);
    Text& best = kit::statTile(page.stats, "Best", bestCaption, "–");

    Node& grid = addBoard(page.board, level);
    // The game tests each of the handles set from here on before it uses it, so a label or panel
    // left unset is skipped.
    auto& game = page.node.add<MemoryGame>(BoardSettings{.levels = levels()}, makeCard);
    game.grid = grid;
    game.timerLabel = time;
    game.pairsLabel = pairs;
    game.bestLabel = best;

    kit::button(page.actions, "NewGame", {"New game", kit::icon::kRefresh})
        .onClick(game, &MemoryGame::RestartPopMenuMatch);

    const LevelPicker picker = addLevelPicker(canvas, game);
    game.PopUPRestartMemory = picker.dialog.node();
    // These four follow the order of the picker's lines; swapping two would show one difficulty's
    // best time beside another's name.
    game.EasyBestTime = *picker.bests[0];
    game.MediumBestTime = *picker.bests[1];
    game.HardBestTime = *picker.bests[2];
    game.ExpertBestTime = *picker.bests[3];

    kit::Dialog& solved = kit::dialog(canvas, "PopUPSolvedMemory", "Solved!");
    game.solvedTime = kit::paragraph(solved.body(), "SolvedTime", "");
    // replay stores the same level and reloads the scene, so the cards are dealt anew.
    kit::sized(
        kit::button(solved.body(), "PlayAgain", {"Play again", kit::icon::kRefresh, kit::Emphasis::Primary}),
        kit::kButtonHeight)
        .onClick(game, &MemoryGame::replay);
    // The handler is the one behind the New game button; it also hides this dialog, so the picker
    // takes its place.
    kit::sized(kit::button(solved.body(), "OtherLevel", {"Choose a level"}), kit::kButtonHeight)
        .onClick(game, &MemoryGame::RestartPopMenuMatch);
    game.PopUPSolvedMemory = solved.node();

    kit::Dialog& paused = kit::dialog(canvas, "StartLevelUI", "Paused");
    kit::paragraph(paused.body(), "Line", "The clock stands still until you carry on.").color = kit::kMuted;
    kit::sized(
        kit::button(paused.body(), "Resume", {"Resume", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
        kit::kButtonHeight)
        .onClick(game, &MemoryGame::startLevel);
    game.startLevelUI = paused.node();
    pause.onClick(game, &MemoryGame::openLevelUI);

    const kit::HelpOverlay overlay = kit::helpOverlay(canvas, "Memorytutorial", kHelp);
    auto& tutorial = canvas.add<memoryTutorial>();
    tutorial.overlay = overlay.dialog.node();
    overlay.close.onClick(tutorial, &memoryTutorial::CloseMemorytutorial);
    // Reading the help costs no time: a running clock waits behind the pause panel.
    help.onClick(game, [&game] {
        // timer is false until the first card has reported, so help opened before then brings up
        // no pause panel. Later the panel stays after the help is closed, and the clock runs again
        // once Resume is tapped.
        if (game.timer) game.openLevelUI();
    });
    help.onClick(tutorial, &memoryTutorial::OpenMemorytutorial);
}

}  // namespace qh::matchit
