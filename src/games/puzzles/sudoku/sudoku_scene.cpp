/*
 * Builds the sudoku page in code and binds it to one Sudoku component on the board node.
 * buildSudoku registers the square template first, then makes the page, the stat tiles, the keypad
 * and the action buttons, and hands the component the nodes that it changes later; addPanels and
 * addHelp add the dialogs. The board has no squares yet at this point, since Sudoku adds them when
 * it starts. Presses go from the widgets to methods of Sudoku or SudokuTutorial, and Sudoku relies
 * on the child order set here for the squares and the digit bar.
 */
#include "games/puzzles/sudoku/sudoku_scene.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/puzzles/sudoku/drag_number.h"
#include "games/puzzles/sudoku/sudoku_tutorial.h"
#include "kit/fields.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/layout.h"

namespace qh::sudoku {
namespace {

constexpr float kKeypadGap = 10;
// Shared by numberBar and the page's controls height, which must agree: two rows and a gap make 2
// * 56 + 10 = 122.
constexpr float kKeyHeight = 56;

/// Under a portrait board the three action buttons are of one width. Beside a landscape board they share a
/// narrow column, each as wide as its label needs, so that all three keep one line at one size.
class ActionShares : public Component {
protected:
    void onLayout() override {
        // In the order in which buildSudoku adds the buttons: New game, Answers, Check. Of a total
        // of 3.3, New game takes 1.3, about 39 percent.
        static constexpr std::array kBeside{1.3f, 1.1f, 0.9f};
        const auto& buttons = node().children();
        for (std::size_t index = 0; index < buttons.size() && index < kBeside.size(); ++index) {
            if (auto* extent = buttons[index]->get<Extent>())
                extent->share = Canvas::landscape() ? kBeside[index] : 1;
        }
    }
};

// Sudoku::loadGrid finds the children by position: text 0, cover 1, outline 2. A child added
// between them would hand it the wrong node.
void defineCell(Scene& scene) {
    scene.defineTemplate("Sudoku/cell", [](Node& square) {
        square.tag = "cell";
        square.add<Image>(kWhite, Box{6});
        kit::label(square, "Text", "", {.size = 26, .face = Typeface::SemiBold, .wraps = false});
        kit::area(square, "Cover").add<Image>(kit::kPaper, Box{6});
        Node& outline = kit::area(square, "Outline");
        outline.add<Image>(kit::kTeal, Box{6, 3});
        outline.setActive(false);
    });
}

Node& digitTile(Node& pad, std::string name, std::string digit) {
    Node& tile = kit::area(pad, std::move(name));
    tile.add<Image>(kit::kInk, Box{14});
    tile.add<DragArea>();
    tile.add<kit::ControlFeedback>(14.0f);
    kit::label(tile, "Text", digit, {.size = 26, .face = Typeface::Bold, .wraps = false}, kWhite);
    // The string is moved only here, after the label has used it.
    tile.add<DragNumber>(std::move(digit));
    return tile;
}

/// Digits 1 to 9 in two rows. The bar's first child, which shows last, is the sign that says how the digits
/// are played, in the place after the 9.
Node& numberBar(Node& parent) {
    Node& pad = kit::area(parent, "numbers");
    Node& sign = kit::area(pad, "DragSign");
    kit::glyph(sign, "Icon", kit::icon::kTouchApp, 30, kit::kMuted);
    for (int digit = 1; digit <= 9; ++digit)
        digitTile(pad, "Digit" + std::to_string(digit), std::to_string(digit));
    // The width is worked out at layout from the bar's own size: 390 units less four gaps of 10
    // leave five columns of 70.
    pad.add<CustomLayout>([](Node& self) {
        const Rect whole = self.rect();
        const float width = (whole.size().x - 4 * kKeypadGap) / 5;
        const auto tiles = self.children();
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            // Child 0 goes to place 9, the last of the second row, and child 1, the digit 1, to
            // place 0.
            const std::size_t place = index == 0 ? 9 : index - 1;
            // y grows upwards, so rows are measured down from max.y: the bottom of the first lies
            // 56 below it, that of the second 2 * 56 + 10 = 122 below. place / 5 divides whole
            // numbers and gives the row.
            const Vec2 min{whole.min.x + static_cast<float>(place % 5) * (width + kKeypadGap),
                           whole.max.y - static_cast<float>(place / 5 + 1) * kKeyHeight -
                               static_cast<float>(place / 5) * kKeypadGap};
            tiles[index]->anchors = Anchors::exactly({min, min + Vec2{width, kKeyHeight}}, whole);
        }
    });
    return pad;
}

Node& exampleBox(Node& parent) {
    Node& holder = kit::sized(kit::area(parent, "Example"), 180);
    Node& box = holder.addChild("Box", Anchors::centered(Vec2{180}));
    box.add<qh::Grid>(qh::Grid::Settings{.columns = 3, .rows = 3, .gap = 4});
    // Lists the digits row by row, all of 1 to 9 but the 5. The square for the 5 gets its own tint
    // and a blue digit to set it apart.
    for (const char* digit : {"4", "9", "2", "3", "", "7", "8", "1", "6"}) {
        Node& square = kit::area(box, digit[0] != 0 ? digit : "Missing");
        square.add<Image>(digit[0] != 0 ? Color::hex(0xDDE2EC) : blend(kWhite, kit::kTeal, 0.15f), Box{6});
        kit::label(square, "Text", digit[0] != 0 ? digit : "5", {.size = 28, .face = Typeface::Bold},
                   digit[0] != 0 ? kit::kInk : kit::kBlue);
    }
    return holder;
}

void addPanels(Node& canvas, Sudoku& sudoku) {
    kit::Dialog& options = kit::dialog(canvas, "NewGamePanel", "New game");
    sudoku.NewGamePanel = options.node();
    sudoku.maxCluesText =
        kit::sized(kit::label(options.body(), "maxCluesText", "Most clues: 50", kit::kLabel), 30);
    Slider& slider =
        kit::sized(kit::slider(options.body(), "maxCluesSlider",
                               {.min = kLowestClueLimit, .max = kHighestClueLimit, .wholeNumbers = true}),
                   kit::kSmallestButton);
    sudoku.maxCluesSlider = slider;
    // The path has to match the names that kit::slider gives its nodes, because Sudoku recolours
    // this image as the limit changes.
    sudoku.maxCluesHandle = slider.node().find("HandleSlideArea/Handle")->get<Image>();
    // The value passed is ignored, since updateMaxClues reads the slider itself.
    slider.changed.subscribe(sudoku, [&sudoku](float) { sudoku.updateMaxClues(); });
    sudoku.puzzleCluesText =
        kit::sized(kit::paragraph(options.body(), "Hint", kLimitMeaning, kit::kCaption), 0);
    // Built on, and it has to be: Sudoku::onStart flips it when the stored setting is off, without
    // setting a state outright.
    Toggle& keepGreen = kit::sized(
        kit::toggle(options.body(), "IsCheckCorrectLabelsONToggle", "Keep correct squares green", true),
        kit::kSmallestButton);
    sudoku.IsCheckCorrectLabelsONToggle = keepGreen;
    keepGreen.changed.subscribe(sudoku, &Sudoku::Toggle_CheckCorrectLabelsON);
    Node& buttons = kit::sized(kit::row(options.body(), "Buttons"), kit::kButtonHeight);
    kit::button(buttons, "Close", {"Close"}).onClick(sudoku, &Sudoku::CloseNewGamePanel);
    Button& start = kit::button(buttons, "Start", {"Start", kit::icon::kRefresh, kit::Emphasis::Primary});
    start.onClick(sudoku, &Sudoku::restart);
    // Sudoku also uses this button's opacity as a lock: restart reloads only at full opacity.
    sudoku.newButton = start.node();

    kit::Dialog& won = kit::dialog(canvas, "newGameWinPanel", "Solved!");
    sudoku.newGameWinPanel = won.node();
    kit::paragraph(won.body(), "Message", "Every square is right. Well done!");
    Node& winButtons = kit::sized(kit::row(won.body(), "Buttons"), kit::kButtonHeight);
    // Only hides the dialog, so the finished board stays as it is; New game goes through restart.
    kit::button(winButtons, "Close", {"Close"}).onClick(won, &kit::Dialog::hide);
    kit::button(winButtons, "NewGame", {"New game", kit::icon::kRefresh, kit::Emphasis::Primary})
        .onClick(sudoku, &Sudoku::restart);
}

void addHelp(Node& canvas, Button& open) {
    const kit::HelpOverlay help = kit::helpOverlay(
        canvas, "Sudokututorial",
        {.lines = {
             {kit::icon::kTouchApp, "Drag a number onto an empty square. Drop another on it to change it."},
             {kit::icon::kGridOn, "Each row, column and box holds 1 to 9 once."},
             {kit::icon::kCheck, "Check colours your squares: green is right, red is wrong."}}});
    auto& tutorial = canvas.add<SudokuTutorial>();
    tutorial.overlay = help.dialog.node();
    help.close.onClick(tutorial, &SudokuTutorial::CloseSudokututorial);
    open.onClick(tutorial, &SudokuTutorial::OpenSudokututorial);
    Button& example =
        kit::sized(kit::button(help.dialog.body(), "ShowExample", {"See an example"}), kit::kButtonHeight);
    // Taking the close button's index moves the example button in before it.
    example.node().setSiblingIndex(help.close.node().siblingIndex());
    example.onClick(tutorial, &SudokuTutorial::OpenZoomHelpImage);

    kit::Dialog& zoom = kit::dialog(canvas, "ZoomImageSoduku", "Example");
    tutorial.ZoomImageSoduku = zoom.node();
    exampleBox(zoom.body());
    kit::paragraph(zoom.body(), "Caption", "This box lacks only a 5, so the 5 goes in the empty square.");
    kit::sized(kit::button(zoom.body(), "Close", {"Close", {}, kit::Emphasis::Primary}), kit::kButtonHeight)
        .onClick(tutorial, &SudokuTutorial::CloseZoomHelpImage);
}

}  // namespace

void buildSudoku(Scene& scene, const Sudoku::Settings& settings) {
    // Has to come before Sudoku starts, because loadGrid instantiates the squares by this
    // template's name.
    defineCell(scene);
    Node& canvas = kit::themedCanvas(scene);
    const kit::GamePage page =
        kit::gamePage(canvas, {.title = "Sudoku", .controlsHeight = 2 * kKeyHeight + kKeypadGap});
    page.bar.back.onClick(page.node, [] { scenes().load(scene_name::kHome); });
    addGameSound(page.bar.node);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    Text& attempts = kit::statTile(page.stats, "Attempts", "ATTEMPTS");
    Text& wins = kit::statTile(page.stats, "Wins", "WINS");
    Text& percent = kit::statTile(page.stats, "Won", "WON", "0%");
    Text& clues = kit::statTile(page.stats, "Clues", "CLUES", "…");

    Node& board = page.board.addChild("Board");
    board.add<AspectFit>(1);
    // Lays out the nine boxes that loadGrid adds to this node; the gap of 8, against 3 inside a
    // box, sets the boxes apart.
    board.add<qh::Grid>(qh::Grid::Settings{.columns = 3, .rows = 3, .gap = 8});
    auto& sudoku = board.add<Sudoku>(settings);
    sudoku.SudokuAttemptScore = attempts;
    sudoku.SudokuWinScore = wins;
    sudoku.SudokuPercentScore = percent;
    sudoku.cluesCount = clues;
    // A child of page.board, not of board, whose grid would give it a place among the boxes.
    sudoku.loadingText =
        kit::label(page.board, "loadingText", "Making your puzzle…", kit::kLabel, kit::kMuted).node();

    Node& keypad = kit::area(page.controls, "Keypad");
    sudoku.numbers = numberBar(keypad);
    // The card sits on a backdrop of the page, so that no key shows past its rounded corners.
    Node& answeredBackdrop = kit::area(keypad, "SolutionGamePanel");
    answeredBackdrop.add<Image>(kit::kPaper);
    sudoku.SolutionGamePanel = answeredBackdrop;
    Node& answered = kit::card(answeredBackdrop, "Card", kit::kGap, Insets::all(12));
    kit::sized(kit::label(answered, "Text", "These are the answers.", kit::kLabel), 0, 1);
    Node& answeredButtons = kit::sized(kit::row(answered, "Buttons"), kit::kSmallestButton);
    // Hides the card only. The answers stay on the board, and Sudoku gives no win for this puzzle
    // any more.
    kit::button(answeredButtons, "KeepPlaying", {"Keep playing"}).onClick(answered, [&answeredBackdrop] {
        answeredBackdrop.setActive(false);
    });
    kit::button(answeredButtons, "NewGame", {"New game", {}, kit::Emphasis::Primary})
        .onClick(sudoku, [&sudoku] { sudoku.showNewGamePanel(); });

    // The three buttons are added in the order that ActionShares expects, and it replaces the
    // equal shares given here when the page is laid out.
    Button& newGame = kit::sized(kit::button(page.actions, "NewGame", {"New game"}), 0, 1);
    kit::labelOf(newGame).style.wraps = false;
    newGame.onClick(sudoku, &Sudoku::showNewGamePanel);
    kit::sized(kit::button(page.actions, "Answers", {"Answers"}), 0, 1)
        .onClick(sudoku, &Sudoku::showSolutionAnswers);
    kit::sized(kit::button(page.actions, "Check", {"Check", {}, kit::Emphasis::Primary}), 0, 1)
        .onClick(sudoku, &Sudoku::showSolution);
    page.actions.add<ActionShares>();

    addPanels(canvas, sudoku);
    addHelp(canvas, help);
}

}  // namespace qh::sudoku
