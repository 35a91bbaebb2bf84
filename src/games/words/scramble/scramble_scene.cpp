/*
 * Assembles the word scramble's scene: the screen controller, the game manager, the screens, a
 * layer for flying tiles and the help overlay. buildWordScrambleScene makes the controller and the
 * manager first, because the screen builders attach to the one and the game screen hands its board
 * and word grid to the other. The builders create nodes with the kit and store handles to them in
 * the screen's component, so that texts and marks can be changed later. Buttons either call a
 * component's method or carry a UIScreenButton that names the screen to show.
 */
#include "games/words/scramble/scramble_scene.h"

#include "core/scene_names.h"
#include "games/words/scramble/scramble_screens.h"
#include "games/words/screens/screen_parts.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/resources.h"
#include "platform/ui/layout.h"

namespace qh::scramble {
namespace {

const kit::Help kHelp{{{"👆", "Drag across touching letters, in any direction, to spell a hidden word."},
                       {"🧩", "Every letter belongs to one word: find them all to clear the board."},
                       {"💡", "Stuck? A hint fills in one more letter of the hidden words."}},
                      "TutorialScramble"};

constexpr float kListItemHeight = 84;
/// How much of the daily button's height its countdown takes from the face, at the bottom.
constexpr float kCountdownRoom = 20;

template <class Screen>
Screen& addScreen(Node& canvas, const char* id, UIScreenController& controller) {
    // The id also names the screen's node: the help button is later found under "main".
    return wordgame::addScreen<Screen>(canvas, id, controller.switcher);
}

Node& body(Node& screen) {
    return wordgame::screenBody(screen);
}

// Builds one tile for the manager's pool: a card with a letter on it, and the colours LetterTile
// needs for its normal, selected and found looks.
Node& letterTile(Node& parent) {
    Node& node = kit::area(parent, "LetterTile");
    auto& surface = node.add<Image>(kit::kCard, Box{14});
    surface.shadow = {kit::kInk.withAlpha(0.18f), {0, -3}, 6};
    Text& letter = kit::label(node, "Letter", "", {30, Typeface::Bold});
    letter.node().anchors = Anchors::fill(Insets::all(2));
    // The letter is half as high as the tile but never under 14: a tile of 40 gives 20, one of 24
    // gives 14 and not 12. The captured reference holds because the letter is a child of the node
    // that owns this layout.
    node.add<CustomLayout>(
        [&letter](Node& self) { letter.style.size = std::max(14.0f, self.size().y * 0.5f); });
    auto& tile = node.add<LetterTile>();
    tile.backgroundImage = surface;
    tile.letterText = letter;
    tile.backgroundNormalColor = kit::kCard;
    tile.backgroundSelectedColor = kit::kAmber;
    tile.letterNormalColor = kit::kInk;
    // The same ink as the normal letter, so selecting a tile changes its background alone.
    tile.letterSelectedColor = kit::kInk;
    tile.backgroundFoundColor = kit::kTeal;
    tile.letterFoundColor = kWhite;
    return node;
}

void buildMain(Node& canvas, UIScreenController& controller) {
    auto& main = addScreen<UIScreenMain>(canvas, UIScreenController::MainScreenId, controller);
    kit::TopBar bar = kit::topBar(main.node(), "Word Scramble");
    bar.back.onClick(main, [] { scenes().load(scene_name::kHome); });
    kit::iconButton(bar.node, "Help", kit::icon::kHelpOutline);

    const wordgame::ProgressPanel panel = wordgame::progressPanel(body(main.node()), "COMPLETE");
    main.progressRing = panel.ring;
    Node& buttons = panel.buttons;
    Button& play = kit::sized(kit::button(buttons, "Play", {{}, {}, kit::Emphasis::Primary}), 96);
    // The button's built-in label makes way for the face below, which has an icon and two lines of
    // text where the label has one.
    kit::labelOf(play).node().setActive(false);
    Node& face = kit::row(play.node(), "Face", kit::kWideGap, Insets::symmetric(24, 10));
    main.playIcon = kit::sized(kit::glyph(face, "Icon", "", 44), 56);
    Node& words = kit::column(face, "Words", 0);
    main.playTopText =
        kit::label(words, "Top", "PLAY", kit::aligned({28, Typeface::ExtraBold}, align::kLeft), kit::kInk);
    main.playBottomText =
        kit::label(words, "Bottom", "", kit::aligned(kit::kCaption, align::kLeft), kit::kInk);
    play.onClick(main, &UIScreenMain::Play);

    Node& row = kit::sized(kit::row(buttons, "More", kit::kGap), kit::kButtonHeight);
    Button& categories = kit::button(row, "Categories", {"Categories", kit::icon::kGridOn});
    // Moving between screens is left to this component, so the button gets no click handler here.
    auto& toCategories = categories.node().add<UIScreenButton>();
    toCategories.screenIdToShow = UIScreenController::CategoriesScreenId;
    Button& daily = kit::button(row, "Daily", {"Daily", "📅"});
    auto& dailyButton = daily.node().add<DailyPuzzleButton>();
    dailyButton.button = daily;
    Text& countdown = kit::label(daily.node(), "Countdown", "", kit::kCaption, kit::kTeal);
    countdown.node().anchors = Anchors::bottom(18, {0, 0, 0, 5});
    dailyButton.countdownText = countdown;
    // While it counts down, the face gives the bottom of the button to the time, which stays easy to read.
    daily.node().get<kit::ControlFeedback>()->disabledOpacity = 0.75f;
    // Raises the lower edge of the label and the icon by 20 while the countdown is active, and
    // leaves them alone otherwise. The captured parts sit under the same button as this layout and
    // have to stay there as long as it does. Finding "Icon" relies on the button having been made
    // with one.
    daily.node().add<CustomLayout>(
        [&countdown, &face = kit::labelOf(daily), &icon = *daily.node().find("Icon")](Node&) {
            if (!countdown.node().active()) return;
            for (Node* part : {&face.node(), &icon}) part->anchors.offsets.min.y += kCountdownRoom;
        });
}

// Builds the look shared by the items of both lists and hands its parts back through the pointers.
// A null `info` leaves out the second line, as the level list wants.
Node& listItemButton(Node& parent, const char* name, Text*& icon, Text*& text, Text** info) {
    Button& button = kit::sized(kit::button(parent, name, {}), kListItemHeight);
    kit::labelOf(button).node().setActive(false);
    Node& face = kit::row(button.node(), "Face", kit::kWideGap, Insets::symmetric(20, 10));
    icon = &kit::sized(kit::glyph(face, "Icon", "", 36), 48);
    Node& words = kit::column(face, "Words", 2);
    text = &kit::label(words, "Name", "", kit::aligned(kit::kLabel, align::kLeft));
    if (info) *info = &kit::label(words, "Info", "", kit::aligned(kit::kCaption, align::kLeft), kit::kMuted);
    return button.node();
}

// Carries the bar along with the list, because the levels screen also needs the bar's title; the
// categories screen takes the list alone.
struct ListFrame {
    kit::TopBar bar;
    Node& list;
};

/// A list screen's frame: a top bar whose back button shows `backTo`, and the scrolling list below it.
ListFrame listFrame(Node& screen, std::string title, const char* backTo) {
    kit::TopBar bar = kit::topBar(screen, std::move(title));
    auto& back = bar.back.node().add<UIScreenButton>();
    back.screenIdToShow = backTo;
    back.isBackButton = true;
    return {bar, kit::scrollList(body(screen), "List", kit::kGap, {0, 4, 0, 4})};
}

void buildCategories(Node& canvas, UIScreenController& controller) {
    auto& screen = addScreen<UIScreenCategories>(canvas, UIScreenController::CategoriesScreenId, controller);
    Node& list = listFrame(screen.node(), "Categories", UIScreenController::MainScreenId).list;
    screen.listContainer = list;
    // The pool keeps this lambda and can call it after this function has returned, so it captures
    // nothing and works from the parent it is given.
    screen.pool = std::make_unique<wordgame::ObjectPool>(
        [](Node& parent) -> Node& {
            // All three are set by listItemButton before they are read, as a place for the info
            // line is passed in too.
            Text* icon = nullptr;
            Text* text = nullptr;
            Text* info = nullptr;
            Node& node = listItemButton(parent, "CategoryListItem", icon, text, &info);
            auto& item = node.add<CategoryListItem>();
            item.iconText = *icon;
            item.categoryText = *text;
            item.infoText = *info;
            // Only the button's node comes back from listItemButton, so the row that takes the
            // mark is looked up by the name given there.
            Node& face = *node.find("Face");
            item.completedMark =
                kit::sized(kit::glyph(face, "Completed", kit::icon::kCheckCircle, 30, kit::kGreen), 32)
                    .node();
            node.get<Button>()->onClick(item, &CategoryListItem::Click);
            return node;
        },
        10, list, wordgame::ObjectPool::Idle::Inactive);
}

void buildCategoryLevels(Node& canvas, UIScreenController& controller) {
    auto& screen =
        addScreen<UIScreenCategoryLevels>(canvas, UIScreenController::CategoryLevelsScreenId, controller);
    const ListFrame frame = listFrame(screen.node(), "Levels", UIScreenController::CategoriesScreenId);
    // Keeps the heading within the screen's reach, so that "Levels" can be replaced.
    screen.titleText = frame.bar.title;
    Node& list = frame.list;
    screen.listContainer = list;
    screen.pool = std::make_unique<wordgame::ObjectPool>(
        [](Node& parent) -> Node& {
            Text* icon = nullptr;
            Text* text = nullptr;
            Node& node = listItemButton(parent, "LevelListItem", icon, text, nullptr);
            // These items have no info line, so the column holding the lone name gets a stack with
            // settings of its own. The path follows the node names in listItemButton, and a change
            // there has to be made here as well.
            node.find("Face/Words")->add<Stack>(Stack::Settings{.alignment = 0.5f});
            auto& item = node.add<LevelListItem>();
            item.iconText = *icon;
            item.levelText = *text;
            Node& face = *node.find("Face");
            item.completedMark =
                kit::sized(kit::glyph(face, "Completed", kit::icon::kCheckCircle, 30, kit::kGreen), 32)
                    .node();
            // Both marks are made for every item, because a pooled item is used again for other
            // levels and may need either.
            item.lockedMark =
                kit::sized(kit::glyph(face, "Locked", kit::icon::kLock, 28, kit::kMuted), 32).node();
            node.get<Button>()->onClick(item, &LevelListItem::Click);
            return node;
        },
        10, list, wordgame::ObjectPool::Idle::Inactive);
}

void buildGame(Node& canvas, UIScreenController& controller, GameManager& manager) {
    auto& screen = addScreen<UIScreenGame>(canvas, UIScreenController::GameScreenId, controller);
    const auto page = kit::gamePage(screen.node(), {.title = "", .controlsHeight = 200});
    // The page's title serves as the category text, which is why the page is made with an empty
    // one.
    screen.categoryText = page.bar.title;
    // Goes through the screen's own method, unlike the back buttons of the lists, which simply
    // name a screen to show.
    page.bar.back.onClick(screen, &UIScreenGame::Back);

    Node& iconTile = kit::sized(kit::card(page.stats, "CategoryIcon", 0, Insets::all(8)), 80);
    screen.categoryIcon = kit::glyph(iconTile, "Icon", "", 40);
    screen.levelText = kit::statTile(page.stats, "Level", "PLAYING", "LEVEL 1");

    Node& boardFrame = page.board.addChild("LetterBoard");
    // Keeps the frame square, as boards have as many rows as columns.
    boardFrame.add<AspectFit>(1);
    Node& tiles = kit::area(boardFrame, "Tiles");
    Node& lines = kit::area(boardFrame, "Line");
    auto& board = boardFrame.add<LetterBoard>();
    board.letterTileContainer = tiles;
    board.lineContainer = lines;
    auto& line = lines.add<SelectionLine>();
    line.board = board;
    line.color = kit::kTeal.withAlpha(0.85f);
    // The manager reaches the board, and further down the word grid, through handles that are set
    // only in this function, so it has to run before a level can be shown.
    manager.letterBoard = board;

    Node& controls = kit::column(page.controls, "Words", 6);
    screen.selectedWordText =
        kit::sized(kit::label(controls, "SelectedWord", "", {28, Typeface::ExtraBold}, kit::kTeal), 36);
    Node& gridNode = kit::area(controls, "WordGrid");
    auto& grid = gridNode.add<WordGrid>();
    grid.tileContainer = kit::area(gridNode, "Tiles");
    grid.tileSize = 40;
    manager.wordGrid = grid;
    // The board does not know the screen: it announces the word being spelled, and this handler
    // puts it into the text above the grid.
    board.OnSelectedWordChanged.subscribe(
        screen, [&screen](const std::string& word) { screen.selectedWordText->text = word; });

    // Restart and Hint call the manager directly, since it holds the active board state and the
    // count of hints.
    kit::button(page.actions, "Restart", {"Restart", kit::icon::kRefresh})
        .onClick(manager, &GameManager::RestartBoard);
    Button& hint =
        kit::button(page.actions, "Hint", {"HINT (3)", kit::icon::kLightbulb, kit::Emphasis::Primary});
    hint.onClick(manager, &GameManager::DisplayNextHint);
    // Kept so that the label can follow the count; the 3 it is made with equals the manager's
    // default startingHints.
    screen.hintButtonText = kit::labelOf(hint);
}

void buildComplete(Node& canvas, UIScreenController& controller) {
    auto& screen =
        addScreen<UIScreenCompleteOverlay>(canvas, UIScreenController::CompleteScreenId, controller);
    // Leaves the background partly see-through, so that the finished board still shows behind the
    // card.
    screen.node().get<Image>()->color = kit::kInk.withAlpha(0.55f);
    Node& card = kit::card(screen.node(), "Card", kit::kGap, Insets::all(28));
    card.anchors = Anchors::centered({400, 360});
    screen.categoryIcon = kit::sized(kit::glyph(card, "Icon", "", 72), 90);
    kit::sized(kit::label(card, "Title", "Board complete!", kit::kTitle), 40);
    screen.categoryText = kit::sized(kit::label(card, "Category", "", kit::kLabel, kit::kMuted), 30);
    screen.levelText = kit::sized(kit::label(card, "Level", "", kit::kBody, kit::kMuted), 30);
    Node& hint = kit::sized(kit::area(card, "HintGained"), 52);
    Node& pill = hint.addChild("Pill", Anchors::centered({200, 48}));
    pill.add<Image>(kit::kAmber, Box{24});
    kit::label(pill, "Text", "💡 +1 HINT", kit::kLabel, kit::kInk);
    // The whole row is kept, not just the pill, since hiding the row is what takes its height out
    // of the card.
    screen.hintGained = hint;
    // Without the hint the card closes up round what it says.
    Handle<Node> gained = hint;
    // The height is 360 with the hint row and 360 - 52 - kGap without it: the row's own height and
    // the one gap that came with it. The handle is tested first, so a row that no longer exists
    // counts as hidden.
    screen.node().add<CustomLayout>([&card, gained](Node&) {
        card.anchors = Anchors::centered({400, gained && gained->active() ? 360 : 360 - 52 - kit::kGap});
    });
}

}  // namespace

void buildWordScrambleScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    auto& controller = scene.add("UIScreenController").add<UIScreenController>();
    controller.switcher.animationSpeed = 350;

    Node& managerNode = scene.add("GameManager");
    auto& manager = managerNode.add<GameManager>();
    manager.letterTilePrefab = letterTile;
    // A missing file reads as an empty list, so the scene still opens, only without categories or
    // daily puzzles.
    auto categories = parseCategories(resources().text(kCategoriesFile).value_or("[]"));
    for (CategoryInfo& category : categories) {
        // The daily puzzle is listed in the file like any category but kept apart here: its levels
        // become dailyPuzzles, and the manager's CategoryInfos() puts it back at the end.
        if (category.name == GameManager::dailyPuzzleId) {
            manager.dailyPuzzles = category.levelInfos;
            manager.dailyPuzzleIcon = category.icon;
            manager.dailyPuzzleDisplayName = category.displayName;
        } else {
            manager.categoryInfos.push_back(std::move(category));
        }
    }

    buildMain(canvas, controller);
    buildCategories(canvas, controller);
    buildCategoryLevels(canvas, controller);
    buildGame(canvas, controller, manager);
    buildComplete(canvas, controller);
    // A child of the canvas and not of the game screen, so flying tiles are not tied to the area
    // of the board or the grid. The next line uses the word grid handle, which is empty until
    // buildGame has run.
    Node& flights = kit::area(canvas, "Flights");
    manager.wordGrid->animationContainer = flights;

    const auto overlay = kit::helpOverlay(canvas, "ScrambleTutorial", kHelp);
    // Comes last because it joins two finished parts: the help button made by buildMain and the
    // dialog of the overlay. The path depends on the main screen's id and on the button's name
    // "Help".
    canvas.find("main/TopBar/Help")->get<Button>()->onClick(overlay.dialog, &kit::Dialog::show);
}

}  // namespace qh::scramble
