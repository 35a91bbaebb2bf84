/*
 * Builds the word search scene and connects it to the `WordSearch` component, which holds the
 * game's rules and state. The helpers each add one part of the screen and hand the component the
 * handles it updates, along with factories for the category buttons, word labels and letter cells
 * it creates later. Layout callbacks run the other way, reading cell positions and sizes from the
 * component. Buttons call back into it to start a level, move on or return to the list.
 */
#include "games/words/wordsearch/word_search_scene.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/words/wordsearch/line_drawer.h"
#include "games/words/wordsearch/word_search.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::wordsearch {
namespace {

const kit::Help kHelp{{{"🔎", "Find the listed words hidden in the grid of letters."},
                       {"☝️", "Drag from a word's first letter to its last, in any of eight directions."},
                       {"🏁", "Find them all to open the category's next, larger puzzle."}},
                      kFirstLaunchKey};

constexpr float kLabelHeight = 34;

/// Greys a word out once its tick shows.
class FoundWordLabel : public Component {
public:
    FoundWordLabel(Text& text, Node& tick) : text_(text), tick_(tick) {}

protected:
    // Checks the tick on each update instead of being told, so an undone word gets its normal
    // colour back too.
    void onUpdate() override {
        if (text_ && tick_) text_->color = tick_->active() ? kit::kMuted : kit::kInk;
    }

private:
    Handle<Text> text_;
    Handle<Node> tick_;
};

/// The list of categories, over the game until one is chosen.
Node& addCategoryPanel(Node& canvas, WordSearch& search) {
    Node& panel = kit::area(canvas, "startLevelUI");
    panel.add<Image>(kit::kPaper);
    panel.add<PointerTarget>();
    kit::TopBar bar = kit::topBar(panel, "Word Search");
    bar.back.onClick(search, [] { scenes().load(scene_name::kHome); });
    Node& body = kit::area(panel, "Body");
    body.anchors = Anchors::fill({kit::kMargin, kit::kTopBarHeight + 4, kit::kMargin, 0});
    Node& list = kit::scrollList(body, "categoryList", kit::kGap, {0, 4, 0, kit::kMargin});
    search.categoryList = list;
    search.startLevelUI = panel;
    search.categoryButton = [&search](Node& parent, const category& choice, int index) -> Node& {
        Button& button = kit::sized(kit::button(parent, "Category", {}), 84);
        // The button's own label is hidden because the row below supplies its face.
        kit::labelOf(button).node().setActive(false);
        Node& line = kit::row(button.node(), "Face", kit::kWideGap, Insets::symmetric(20, 10));
        kit::sized(kit::glyph(line, "Icon", choice.icon, 40), 52);
        Node& words = kit::column(line, "Words", 2);
        kit::label(words, "Name", choice.name, kit::aligned(kit::kLabel, align::kLeft));
        const int count = int(choice.wordPuzzles.size());
        // Turns the stored index into a number counted from 1 and keeps it within the category.
        // With six puzzles, 0 shows as 1, 5 as 6, and a stray 9 is clamped to 6, becomes 7 and is
        // cut back to 6. A category without puzzles shows 0 of 0.
        const int puzzle = std::min(std::clamp(prefs().getInt(levelKey(index)), 0, count) + 1, count);
        kit::label(words, "Progress",
                   "Puzzle " + std::to_string(puzzle) + " of " + std::to_string(choice.wordPuzzles.size()),
                   kit::aligned(kit::kCaption, align::kLeft), kit::kMuted);
        kit::sized(kit::glyph(line, "Go", kit::icon::kChevronRight, 32, kit::kMuted), 32);
        button.onClick(search, [&search, index] {
            if (auto* sound = SoundManagerMS::Instance()) sound->MakeClickSound();
            // Starts the level in this same scene without storing the choice; the category is
            // stored when `newGame` runs.
            search.startLevel(index);
        });
        return button.node();
    };
    return panel;
}

Node& addLetterGrid(Node& board, WordSearch& search) {
    Node& frame = board.addChild("Frame");
    // The frame is kept square because cell size is derived from the grid's width alone.
    frame.add<AspectFit>(1);
    kit::raise(frame, kit::kCardRadius);
    Node& lines = kit::area(frame, "Lines");
    Node& grid = kit::area(frame, "Grid");
    search.grid = grid;
    grid.add<CustomLayout>([&search](Node& self) {
        const float cell = search.width;
        for (Node* child : self.children()) {
            // Each child of the grid must be named by its cell index, since `std::stoi` throws on
            // a name that does not start with a number.
            const int index = std::stoi(child->name);
            child->anchors =
                Anchors::exactly(Rect::around(search.cellCentre(index), Vec2{cell}), self.rect());
        }
    });
    // The letter must sit directly inside its cell: `buildGrid` names the letter's parent, and
    // that name is what the layout above reads.
    search.characterCellTemplate = [](Node& parent, int index) -> Text& {
        Node& cell = kit::area(parent, std::to_string(index));
        return kit::label(cell, "Letter", "", {28, Typeface::SemiBold});
    };
    auto& drawer = frame.add<DrawLinesTouchInput>();
    drawer.wordSearch = search;
    drawer.lineLayer = lines;
    return frame;
}

/// Word labels in rows of three, or two beside a landscape board.
void addWordList(Node& controls, WordSearch& search) {
    Node& list = kit::area(controls, "wordLabelList");
    list.add<CustomLayout>([](Node& self) {
        const Rect rect = self.rect();
        const int columns = Canvas::landscape() ? 2 : 3;
        const int count = int(self.children().size());
        // Rounds up, so ten words in three columns take four rows. An empty list still counts as
        // one row, which keeps the division below from meeting a zero.
        const int rows = std::max(1, (count + columns - 1) / columns);
        // Rows are at most `kLabelHeight` high and shrink together once there are too many for the
        // space.
        const float height =
            std::min(kLabelHeight, (rect.size().y - kit::kGap * float(rows - 1)) / float(rows));
        const float width = (rect.size().x - kit::kGap * float(columns - 1)) / float(columns);
        int index = 0;
        for (Node* child : self.children()) {
            const int column = index % columns;
            const int row = index / columns;
            // This is the label's lower left corner, as height grows upwards. Row 0 therefore
            // starts one label height below the top edge, and each further row adds a height and a
            // gap.
            const Vec2 min{rect.min.x + float(column) * (width + kit::kGap),
                           rect.max.y - float(row + 1) * height - float(row) * kit::kGap};
            child->anchors = Anchors::exactly({min, min + Vec2{width, height}}, rect);
            ++index;
        }
    });
    search.wordLabelList = list;
    search.wordLabel = [](Node& parent, const std::string& word) -> Node& {
        // The tick stands before its word, so that it cannot be read as the next word's.
        Node& label = kit::row(parent, "WordLabel", 4);
        // This box stays active while the tick inside it is hidden, so the word does not move when
        // the tick appears.
        Node& mark = kit::sized(kit::area(label, "Mark"), 26);
        Text& text = kit::label(label, "Text", word, kit::aligned({20, Typeface::SemiBold}, align::kLeft));
        Node& tick = kit::glyph(mark, "labelCheckmark", kit::icon::kCheckCircle, 24, kit::kGreen).node();
        label.add<FoundWordLabel>(text, tick);
        return tick;
    };
}

void addEndPanel(Node& canvas, WordSearch& search) {
    kit::Dialog& done = kit::dialog(canvas, "endPanelForDone", "Puzzle complete");
    search.endMessage =
        kit::paragraph(done.body(), "Message", "Every word found. The next puzzle is larger.");
    Button& next = kit::sized(kit::button(done.body(), "Next", {"Next puzzle", {}, kit::Emphasis::Primary}),
                              kit::kButtonHeight);
    search.endNextLabel = kit::labelOf(next);
    // Leads to the category's next puzzle, or to the list after its last one, when `endLevel` has
    // set `backToMenu` and changed this button's text.
    next.onClick(search, [&search] { search.newGame(false); });
    Button& categories =
        kit::sized(kit::button(done.body(), "Categories", {"Categories"}), kit::kButtonHeight);
    categories.onClick(search, [&search] { search.newGame(true); });
    search.endCategoriesButton = categories.node();
    search.endPanelForDone = done.node();
}

}  // namespace

// The handles and factories set here are used as soon as `WordSearch::onStart` runs, so a part
// that is left out or connected later would fail there.
void buildWordSearchScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    // Room for four rows of word labels and the three gaps between them, which is twelve words at
    // full height in three columns.
    const auto page =
        kit::gamePage(canvas, {.title = "Word Search", .controlsHeight = 4 * kLabelHeight + 3 * kit::kGap});
    addGameSound(page.bar.node);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    auto& search = scene.add("WordSearch").add<WordSearch>(WordSearch::Settings{});
    // A file that cannot be read counts as an empty list, which gives a category panel without
    // buttons.
    search.categories = parseCategories(resources().text(kCategoriesFile).value_or("[]"));
    search.LowerPanelCntrl = page.node;
    search.levelLabel = page.bar.title;
    // Back from a puzzle returns to the category list, while the bar on the list itself leads
    // home.
    page.bar.back.onClick(search, [&search] { search.newGame(true); });

    // These starting texts last until `startLevel` writes the real numbers.
    search.puzzleLabel = kit::statTile(page.stats, "Puzzle", "PUZZLE", "1 / 6");
    search.foundLabel = kit::statTile(page.stats, "Found", "FOUND", "0 / 0");
    Node& frame = addLetterGrid(page.board, search);
    addWordList(page.controls, search);

    // `addLetterGrid` put the drawer on this frame, so it has to run first: the result is
    // dereferenced without a check.
    auto& drawer = *frame.get<LineDrawer>();
    kit::button(page.actions, "Undo", {"Undo", kit::icon::kUndo}).onClick(drawer, &LineDrawer::undo);
    kit::button(page.actions, "CategoriesButton", {"Categories", kit::icon::kGridOn})
        .onClick(search, [&search] { search.newGame(true); });

    Node& pill = page.board.addChild("WordEffect", Anchors::centered({400, 84}));
    kit::raise(pill, 42);
    Text& effect = kit::label(pill, "wordEffectLabel", "", {44, Typeface::ExtraBold});
    effect.node().anchors = Anchors::fill(Insets::symmetric(24, 6));
    pill.setActive(false);
    // `WordSearch` shows and hides only the pill, the label's parent, so the label itself has to
    // stay active.
    effect.node().setActive(true);
    search.wordEffectLabel = effect;

    addEndPanel(canvas, search);
    addCategoryPanel(canvas, search);
    const auto overlay = kit::helpOverlay(canvas, "WordSearchTutorial", kHelp);
    help.onClick(overlay.dialog, &kit::Dialog::show);
}

}  // namespace qh::wordsearch
