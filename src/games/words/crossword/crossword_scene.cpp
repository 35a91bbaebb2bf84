/*
 * Builds the crossword scene's node tree in code and hands its parts to a CrosswordController,
 * which the buttons call back. The scene entry point makes the canvas, the screen controller and
 * the game controller first, because the three screen builders write widgets and prefab functions
 * into that shared game object. Grid cells, clue rows, section cards and puzzle buttons are not
 * built here directly: the controller receives functions that make one under a given parent. The
 * game screen is positioned by a layout callback that recomputes the rectangles from the page
 * size, the orientation, the keyboard's visibility and how far the clue banner is shown. The help
 * overlay comes last, since it is wired to a button that the main screen must already contain.
 */
#include "games/words/crossword/crossword_scene.h"

#include "core/scene_names.h"
#include "games/words/crossword/crossword_controller.h"
#include "games/words/screens/screen_parts.h"
#include "kit/help_overlay.h"
#include "kit/key_rows.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/resources.h"
#include "platform/ui/scroll_view.h"

namespace qh::crossword {
namespace {

constexpr float kBannerHeight = 64;
constexpr float kControlsHeight = 56;
constexpr float kKeyHeight = 46;
// Beside a landscape grid the keys are a little lower, so that two whole clues show above them.
constexpr float kLandscapeKeyHeight = 40;
constexpr float kKeyGap = 5;
// Counts three key rows and the two gaps between them: 3 * 46 + 2 * 5 = 148 in portrait and 3 * 40
// + 2 * 5 = 130 in landscape. The three must match the number of strings in kKeys.
float keyboardHeight(float keyHeight) {
    return 3 * keyHeight + 2 * kKeyGap;
}
constexpr float kSectionHeight = 396;
// The least width kept for everything to the right of a landscape grid; the grid shrinks before
// this column does.
constexpr float kSideWidth = 420;
constexpr float kClueHeight = 52;
constexpr float kClueHeadingHeight = 26;
constexpr float kClueGap = 6;
constexpr float kClueListBottom = 8;
/// The controls as a column beside a portrait grid, where the screen is wide enough for both.
constexpr float kSideControlsWidth = 200;
constexpr float kTurnButtonWidth = 72;
constexpr float kClearButtonWidth = 130;
/// The letter stands in the square below this share of its height.
constexpr float kLetterTop = 0.72f;
// The number and the best time of a solved puzzle's button, side by side.
constexpr float kNumberWidth = 34;
constexpr float kTimeWidth = 76;
constexpr float kTimeGap = 6;
// One string per row. A name in square brackets is a single special key, other characters are one
// letter key each; buildGame compares against the exact bracketed names.
constexpr std::string_view kKeys[] = {"QWERTYUIOP", "ASDFGHJKL", "[back]ZXCVBNM[done]"};

// The texts refer to the arrow button and the Show incorrect button by look and label, so a change
// to those controls in buildGame needs a change here too.
const kit::Help kHelp{
    {{kit::icon::kTouchApp, "Tap a square: its word lights up and its clue shows above the grid."},
     {"↕", "Type the answer. The arrow button turns the word between across and down."},
     {kit::icon::kCheck,
      "Fill every square correctly to solve it. Show incorrect marks wrong letters in red."}}};

// Fixes the last argument of the shared helper to this controller's switcher, so that all three
// screens are added to the same one.
template <class Screen>
Screen& addScreen(Node& canvas, const char* id, UIScreenController& controller) {
    return wordgame::addScreen<Screen>(canvas, id, controller.switcher);
}

Node& body(Node& screen) {
    return wordgame::screenBody(screen);
}

// Makes one square with the parts of both kinds, letter and block, so the same cell can serve as
// either. The view keeps references to the parts that change later, along with the colours to
// change them to.
Node& gridCell(Node& parent) {
    Node& node = kit::area(parent, "GridCell");
    auto& view = node.add<GridCell>();
    view.bkgImage = node.add<Image>(kit::kCard, Box{4});
    view.cellButton = node.add<Button>();
    Node& block = kit::area(node, "Block");
    block.add<Image>(kit::kInk, Box{4});
    view.blockObj = block;
    Node& frame = kit::area(node, "Selected");
    frame.add<Image>(kit::kTeal, Box{5, 3});
    view.selectedObj = frame;
    view.characterText = kit::label(node, "Letter", "", {32, Typeface::Bold});
    // The lower part of the square, so that a letter keeps clear of the clue number in the corner.
    view.characterText->node().anchors = {{{0, 0}, {1, kLetterTop}}, {}};
    view.numberText = kit::label(node, "Number", "", kit::aligned({13, Typeface::SemiBold}, align::kTopLeft));
    // Pinned by its own top left corner, 3 in from the left edge and 1 below the top. In a square
    // 60 high the number covers heights 43 to 59, while the letter's area ends at 60 * 0.72 =
    // 43.2, so the two barely touch.
    view.numberText->node().anchors = Anchors::pinned({0, 1}, {26, 16}, {3, -1});
    view.numberText->node().pivot = {0, 1};
    view.bkgNormalColor = kit::kCard;
    view.bkgHighlightedColor = blend(kit::kCard, kit::kTeal, 0.22f);
    view.textNormalColor = kit::kInk;
    view.textHighlightedColor = kit::kInk;
    view.textIncorrectColor = kit::kRed;
    return node;
}

// Makes one clue row as a button. The item colours the button's own image, so selecting a clue
// changes the whole row and not just a patch behind the text.
Node& clueItem(Node& parent) {
    Button& button = kit::sized(kit::button(parent, "ClueListItemUI", {}), kClueHeight);
    // The button comes with one label, but a clue needs a number and a text side by side. The
    // label is switched off and the row below takes its place.
    kit::labelOf(button).node().setActive(false);
    auto& item = button.node().add<ClueListItemUI>();
    item.backgroundImage = button.node().get<Image>();
    Node& line = kit::row(button.node(), "Line", 10, Insets::symmetric(14, 4));
    // The fixed width of 34 makes the clue texts start at the same place whether the number has
    // one digit or two.
    item.numberText =
        kit::sized(kit::label(line, "Number", "", kit::aligned({20, Typeface::Bold}, align::kLeft)), 34);
    item.clueText = kit::label(line, "Clue", "",
                               kit::aligned({18, Typeface::Medium, align::kLeft, true, 0.7f}, align::kLeft));
    item.normalBkgColor = kit::kCard;
    item.selectedBkgColor = kit::kTeal;
    item.normalTextColor = kit::kInk;
    item.selectedTextColor = kWhite;
    return button.node();
}

// Makes one puzzle button with picture, number, lock cover and best time. The controller's side
// only has to set contents and switch nodes on or off; the layout at the end adapts to that.
Node& puzzleButton(Node& parent) {
    Button& button = kit::button(parent, "CrosswordButtonUI", {});
    kit::labelOf(button).node().setActive(false);
    auto& view = button.node().add<CrosswordButtonUI>();
    view.crosswordButton = button;
    // AspectFit needs a parent that already leaves out the number strip. The bottom inset of 36
    // clears the strip, which is 30 high and raised by 4, so it ends at 34.
    Node& room = kit::area(button.node(), "IconRoom");
    room.anchors = Anchors::fill({12, 10, 12, 36});
    Node& icon = kit::area(room, "Icon");
    icon.add<AspectFit>(1);
    view.crosswordIcon = icon.add<Image>(Sprite{});
    view.levelNumberText = kit::label(button.node(), "Number", "", kit::kLabel);
    view.levelNumberText->node().anchors = Anchors::bottom(30, {4, 0, 4, 4});
    Node& lock = kit::area(button.node(), "Locked");
    lock.add<Image>(kit::kInk.withAlpha(0.55f), Box{kit::kRadius});
    kit::glyph(lock, "Icon", kit::icon::kLock, 30, kWhite);
    view.lockedIndicator = lock;
    Node& time = button.node().addChild("Time");
    time.add<Image>(kit::kGreen, Box{12});
    view.completeTimeContainer = time;
    view.completeTimeText = kit::label(time, "Text", "", kit::kCaption, kWhite);
    // A solved puzzle's best time stands beside its number, below the picture of its grid.
    Handle<Node> number = view.levelNumberText->node();
    // The callback holds handles, not references, and does nothing if either node is gone. It
    // decides by whether the time node is active, so showing or hiding that node is enough to
    // switch between the two arrangements.
    button.node().add<CustomLayout>([number, timeNode = Handle<Node>(time)](Node&) {
        if (!number || !timeNode) return;
        if (!timeNode->active()) {
            // With no time shown the number gets the full-width strip back. Without this step a
            // button that had shown a time would keep its number off centre.
            number->anchors = Anchors::bottom(30, {4, 0, 4, 4});
            return;
        }
        // Centres number, gap and time as one group 34 + 6 + 76 = 116 wide. The left edge is at
        // -58 from the middle, so the number's centre falls at -58 + 17 = -41 and the time's at
        // -58 + 34 + 6 + 38 = 20.
        const float left = -(kNumberWidth + kTimeGap + kTimeWidth) / 2;
        number->anchors = Anchors::pinned({0.5f, 0}, {kNumberWidth, 30}, {left + kNumberWidth / 2, 4});
        timeNode->anchors = Anchors::pinned({0.5f, 0}, {kTimeWidth, 24},
                                            {left + kNumberWidth + kTimeGap + kTimeWidth / 2, 7});
    });
    return button.node();
}

// One page of a section has room for 3 * 2 = 6 puzzle buttons. Code that splits puzzles into pages
// has to agree with this.
Node& buttonPage(Node& parent) {
    Node& page = kit::area(parent, "Page");
    page.add<Grid>(Grid::Settings{.columns = 3, .rows = 2, .gap = kit::kGap});
    return page;
}

// Builds the start screen. Continue goes through the controller, while Puzzles needs no handler
// because its UIScreenButton names the screen to show.
void buildMain(Node& canvas, UIScreenController& screens, CrosswordController& game) {
    auto& main = addScreen<wordgame::UIScreen>(canvas, UIScreenController::MainScreenId, screens);
    kit::TopBar bar = kit::topBar(main.node(), "Crossword");
    bar.back.onClick(game, [] { scenes().load(scene_name::kHome); });
    // The button gets no handler here, since the help dialog does not exist yet.
    // buildCrosswordScene finds it later by the name Help.
    kit::iconButton(bar.node, "Help", kit::icon::kHelpOutline);
    const wordgame::ProgressPanel panel = wordgame::progressPanel(body(main.node()), "SOLVED");
    game.mainScreenProgressRing = panel.ring;
    Node& buttons = panel.buttons;
    Button& resume = kit::sized(
        kit::button(buttons, "Continue", {"Continue", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
        kit::kButtonHeight);
    resume.onClick(game, &CrosswordController::OnContinueButtonClicked);
    game.mainScreenContinueButton = resume.node();
    Button& puzzles =
        kit::sized(kit::button(buttons, "Puzzles", {"Puzzles", kit::icon::kGridOn, kit::Emphasis::Strong}),
                   kit::kButtonHeight);
    puzzles.node().add<UIScreenButton>().screenIdToShow = UIScreenController::SectionsScreenId;
}

// Builds the puzzle list's screen as an empty scrolling container and gives the controller the
// three functions that fill it: a section card, a page and a puzzle button.
void buildSections(Node& canvas, UIScreenController& screens, CrosswordController& game) {
    auto& sections = addScreen<wordgame::UIScreen>(canvas, UIScreenController::SectionsScreenId, screens);
    kit::TopBar bar = kit::topBar(sections.node(), "Puzzles");
    auto& back = bar.back.node().add<UIScreenButton>();
    back.screenIdToShow = UIScreenController::MainScreenId;
    back.isBackButton = true;
    Node& list = kit::scrollList(body(sections.node()), "Sections", kit::kWideGap, {0, 4, 0, 4});
    game.sectionUIContainer = list;
    game.sectionUIPrefab = [](Node& parent) -> Node& {
        Node& block = kit::sized(kit::card(parent, "SectionUI", kit::kGap, Insets::all(16)), kSectionHeight);
        auto& section = block.add<SectionUI>();
        Node& head = kit::sized(kit::row(block, "Head", 8), kit::kSmallestButton);
        Button& left = kit::iconButton(head, "Left", kit::icon::kChevronLeft);
        Node& names = kit::column(head, "Names", 0);
        section.headerText = kit::label(names, "Header", "", kit::kTitle);
        section.completedText = kit::label(names, "Completed", "", kit::kCaption, kit::kMuted);
        Button& right = kit::iconButton(head, "Right", kit::icon::kChevronRight);
        // The lambdas read SectionIndex when the arrow is tapped, not when the card is made, so an
        // index assigned after the prefab has returned is the one used.
        left.onClick(section, [&section] { section.OnArrowClicked(section.SectionIndex, "left"); });
        right.onClick(section, [&section] { section.OnArrowClicked(section.SectionIndex, "right"); });
        Node& marker = kit::area(block, "Pages");
        // Pages that reach past this area are cut off at its edge, which keeps them inside the
        // card.
        marker.clipsChildren = true;
        section.crosswordParentMarker = marker;
        return block;
    };
    game.crosswordButtonParentPrefab = buttonPage;
    game.crosswordButtonUIPrefab = puzzleButton;
}

/// The controls in a row under the grid, or in a column beside it.
void arrangeControls(Node& controls, bool column) {
    auto* stack = controls.get<Stack>();
    if (!stack) return;
    // The same stack serves both arrangements; only its axis and the extents of its children
    // change, so the buttons and their handlers stay as they are.
    stack->settings.axis = column ? Axis::Vertical : Axis::Horizontal;
    const auto& buttons = controls.children();
    // In the order in which buildGame adds the buttons: turn, show incorrect, clear. The 0 marks
    // the button that takes the width left over by the other two, so reordering the buttons means
    // reordering this list.
    const std::array<float, 3> rowLengths{kTurnButtonWidth, 0, kClearButtonWidth};
    for (std::size_t index = 0; index < buttons.size() && index < rowLengths.size(); ++index) {
        auto* extent = buttons[index]->get<Extent>();
        if (!extent) continue;
        // An extent's length runs along the stack's axis. In a column it is therefore a height, 56
        // for each button, and no button gets a share of the spare room; in a row it is a width
        // again.
        extent->length = column ? kControlsHeight : rowLengths[index];
        extent->share = column || rowLengths[index] > 0 ? 0 : 1;
    }
}

/// Portrait: banner, grid, controls, clues and keyboard from the top. Landscape: the grid at the left.
void arrangeGame(Node& self, Node& bar, Node& banner, Node& grid, Node& controls, Node& clues, Node& keys,
                 float bannerShown) {
    const Rect whole = self.rect();
    // Turns a rectangle in the page's coordinates into anchors relative to the page. Heights grow
    // upward here, so the code below starts at max.y and subtracts each part's height from top as
    // it goes.
    const auto put = [&](Node& part, Rect rect) { part.anchors = Anchors::exactly(rect, whole); };
    const float keyHeight = Canvas::landscape() ? kLandscapeKeyHeight : kKeyHeight;
    // The rows were built with the portrait key height, so they are set again on each layout to
    // follow a turn of the screen.
    for (Node* line : keys.children())
        if (auto* extent = line->get<Extent>()) extent->length = keyHeight;
    const float keyboardSide = keyboardHeight(keyHeight);
    // The space taken from the clues, not the height of the keys: it is 0 while the keyboard is
    // hidden, and the clue list then reaches down to the margin. The keys keep their full
    // rectangle either way.
    const float keyboard = keys.active() ? keyboardSide + kit::kGap : 0;
    if (Canvas::landscape()) {
        // The largest square that fits the height and still leaves 420 for the right side. The
        // three margins are left of the grid, between the two sides and at the right edge. With a
        // margin of 16, a page of 1000 by 600 gives min(568, 532) = 532, and 1000 - 48 - 532 = 420
        // remains.
        const float gridSide =
            std::min(whole.size().y - 2 * kit::kMargin, whole.size().x - kSideWidth - 3 * kit::kMargin);
        const Vec2 gridMin{whole.min.x + kit::kMargin, whole.center().y - gridSide / 2};
        put(grid, {gridMin, gridMin + Vec2{gridSide}});
        const float left = gridMin.x + gridSide + kit::kMargin;
        const float right = whole.max.x - kit::kMargin;
        put(bar, {{left - kit::kMargin, whole.max.y - kit::kTopBarHeight}, {whole.max.x, whole.max.y}});
        float top = whole.max.y - kit::kTopBarHeight - 4;
        put(banner, {{left, top - kBannerHeight}, {right, top}});
        // Beside the grid the controls and the clues give way to the banner as it slides in.
        top -= (kBannerHeight + kit::kGap) * bannerShown;
        // Placed after the shift, so at 0 the controls lie where the banner would be and at 1 just
        // below it. The clues start under the controls and lose the same height, while the keys
        // stay put.
        put(controls, {{left, top - kControlsHeight}, {right, top}});
        top -= kControlsHeight + kit::kGap;
        const float bottom = whole.min.y + kit::kMargin;
        put(keys, {{left, bottom}, {right, bottom + keyboardSide}});
        put(clues, {{left, bottom + keyboard}, {right, top}});
        arrangeControls(controls, false);
        return;
    }
    put(bar, {{whole.min.x, whole.max.y - kit::kTopBarHeight}, whole.max});
    const float left = whole.min.x + kit::kMargin;
    const float right = whole.max.x - kit::kMargin;
    float top = whole.max.y - kit::kTopBarHeight - 4;
    put(banner, {{left, top - kBannerHeight}, {right, top}});
    // Portrait keeps the banner's height reserved even when no clue is shown, so the grid does not
    // move; the prompt fills the space meanwhile.
    top -= kBannerHeight + kit::kGap;
    const float bottom = whole.min.y + kit::kMargin;
    put(keys, {{left, bottom}, {right, bottom + keyboardSide}});
    // The clue list keeps room for its heading and two whole clues.
    const float minimumClues = kClueHeadingHeight + 2 * kClueHeight + 3 * kClueGap + kClueListBottom;
    // The height left for the grid once the keyboard and the clue minimum of 26 + 2 * 52 + 3 * 6 +
    // 8 = 156 are taken off. Hiding the keyboard raises it, so the grid can grow.
    const float room = top - bottom - keyboard - kit::kGap - minimumClues;
    // The grid's side if the controls go below it, limited by the width or by the height that
    // remains after their row.
    const float sideUnder = std::min(right - left, room - kControlsHeight - kit::kGap);
    // A wide portrait screen, a tablet's, gives the grid the controls' row as well.
    const bool column = right - left - sideUnder >= kSideControlsWidth + kit::kGap;
    arrangeControls(controls, column);
    if (column) {
        const float side = std::min(right - left - kSideControlsWidth - kit::kGap, room);
        put(grid, {{left, top - side}, {left + side, top}});
        const float controlsHeight = 3 * kControlsHeight + 2 * kit::kGap;
        put(controls, {{left + side + kit::kGap, top - controlsHeight}, {right, top}});
        top -= side + kit::kGap;
        // Since the side is at most room, the list keeps at least the minimum height.
        put(clues, {{left, bottom + keyboard}, {right, top}});
        return;
    }
    put(grid, {{whole.center().x - sideUnder / 2, top - sideUnder}, {whole.center().x + sideUnder / 2, top}});
    top -= sideUnder + kit::kGap;
    put(controls, {{left, top - kControlsHeight}, {right, top}});
    top -= kControlsHeight + kit::kGap;
    put(clues, {{left, bottom + keyboard}, {right, top}});
}

// Builds the game screen's parts first, then the layout callback that places them, and last the
// popup. The popup hangs on the canvas, not on this screen's page, so arrangeGame does not touch
// it.
void buildGame(Node& canvas, UIScreenController& screens, CrosswordController& game) {
    auto& screen = addScreen<wordgame::UIScreen>(canvas, UIScreenController::GameScreenId, screens);
    Node& page = screen.node();
    kit::TopBar bar = kit::topBar(page, "Crossword");
    bar.back.onClick(game, &CrosswordController::OnGameScreenBackButtonClicked);
    game.titleText = bar.title;
    Node& timer = kit::sized(kit::row(bar.node, "Timer", 4), 96);
    kit::sized(kit::glyph(timer, "Icon", kit::icon::kTimer, 24, kit::kMuted), 26);
    game.timerText = kit::label(timer, "timerText", "0:00", kit::aligned(kit::kLabel, align::kLeft));

    Node& holder = kit::area(page, "ClueBanner");
    holder.clipsChildren = true;
    // Until a square is chosen the banner's place says how to begin.
    Text& prompt = kit::label(holder, "Prompt", "Tap a square to see its clue", kit::kBody, kit::kMuted);
    // The controller gets this inner row, while the layout places only the holder around it.
    // Moving the banner inside the holder is thus not undone by the next layout, and the holder
    // cuts off what slides out.
    Node& banner = kit::row(holder, "selectedClueContainer", 4, Insets::symmetric(4, 4));
    banner.add<Image>(kit::kTeal, Box{kit::kRadius});
    Button& previous = kit::iconButton(banner, "PreviousClue", kit::icon::kChevronLeft);
    game.selectedClueText = kit::label(banner, "selectedClueText", "",
                                       {19, Typeface::SemiBold, align::kCenter, true, 0.6f}, kWhite);
    Button& next = kit::iconButton(banner, "NextClue", kit::icon::kChevronRight);
    kit::labelOf(previous).color = kWhite;
    kit::labelOf(next).color = kWhite;
    previous.onClick(game, [&game] { game.OnSelectedClueArrowClicked("left"); });
    next.onClick(game, [&game] { game.OnSelectedClueArrowClicked("right"); });
    game.selectedClueContainer = banner;

    Node& frame = kit::area(page, "Grid");
    // The gaps between the cells show the frame, which draws the grid's lines.
    kit::raise(frame, 8).color = Color::hex(0xB9B3A5);
    Node& cells = kit::area(frame, "gridCellParent");
    cells.anchors = Anchors::fill(Insets::all(4));
    cells.add<Grid>(Grid::Settings{.columns = 5, .gap = 2, .cellAspect = 1});
    game.gridCellParent = cells;
    game.gridCellPrefab = gridCell;

    Node& controls = kit::row(page, "Controls", kit::kGap);
    Button& turn = kit::sized(kit::button(controls, "SwitchDirection", {"↔"}), kTurnButtonWidth);
    // Despite the names, the icon is the button's text label and the two icons are arrow
    // characters, so turning the word means changing a string.
    game.switchDirectionIconImage = kit::labelOf(turn);
    game.switchDirectionAcrossIcon = "↔";
    game.switchDirectionDownIcon = "↕";
    kit::labelOf(turn).style = {30, Typeface::Bold};
    turn.onClick(game, &CrosswordController::OnSwitchDirectionsButtonClicked);
    Button& incorrect = kit::button(controls, "ShowIncorrect",
                                    {"SHOW INCORRECT", {}, kit::Emphasis::Secondary, {18, Typeface::Bold}});
    // No length of its own and a share of 1: it fills the row between the two fixed buttons. These
    // values must agree with the row lengths in arrangeControls, which writes them again.
    kit::sized(incorrect, 0, 1);
    incorrect.onClick(game, &CrosswordController::OnShowIncorrectButtonClicked);
    game.showIncorrectButtonText = kit::labelOf(incorrect);
    Button& clear =
        kit::sized(kit::button(controls, "Clear", {"Clear", kit::icon::kBackspace}), kClearButtonWidth);
    clear.onClick(game, &CrosswordController::OnClearButtonClicked);

    Node& clueFrame = kit::area(page, "ClueList");
    Node& clues = kit::scrollList(clueFrame, "Clues", kClueGap, {0, 0, 0, kClueListBottom});
    kit::sized(
        kit::label(clues, "AcrossHeading", "ACROSS", kit::aligned(kit::kCaption, align::kLeft), kit::kMuted),
        kClueHeadingHeight);
    kit::sized(
        kit::label(clues, "DownHeading", "DOWN", kit::aligned(kit::kCaption, align::kLeft), kit::kMuted),
        kClueHeadingHeight);
    // Looked up by the name passed to scrollList above, so the two strings have to change
    // together.
    game.clueListContainer = clueFrame.find("Clues");
    game.clueListContent = clues;
    // Both directions share one scrolling list that already holds the two headings. The order of
    // the children, not their parent, decides under which heading a clue appears.
    game.acrossClueListParent = clues;
    game.downClueListParent = clues;
    game.clueListItemUIPrefab = clueItem;

    std::vector<Keyboard::KeyboardButton> keyButtons;
    // The callback runs once for each key and collects the entries in keyButtons, which must be
    // complete before it is moved into the Keyboard component below.
    Node& keys = kit::keyRows(
        page, "Keyboard", kKeys, {kKeyHeight, kKeyGap}, [&keyButtons](Node& line, std::string_view key) {
            // A bracketed name is longer than one character. Its brackets are dropped for the
            // node's name, so [back] becomes Keyback while Q becomes KeyQ.
            const bool named = key.size() > 1;
            const std::string face = key == "[back]"   ? kit::icon::kBackspace
                                     : key == "[done]" ? kit::icon::kCheck
                                                       : std::string(key);
            Button& button =
                kit::keyButton(line, "Key" + std::string(named ? key.substr(1, key.size() - 2) : key), face);
            Keyboard::KeyboardButton entry{.button = button};
            if (key == "[back]")
                entry.keyId = Keyboard::KeyId::Backspace;
            else if (key == "[done]")
                entry.keyId = Keyboard::KeyId::CloseKeyboard;
            else
                entry.character = char(std::tolower(static_cast<unsigned char>(key.front())));
            keyButtons.push_back(entry);
        });
    auto& keyboard = keys.add<Keyboard>();
    keyboard.keyboardButtons = std::move(keyButtons);
    game.keyboard = keyboard;

    // The nodes are captured by reference because they belong to the page that owns the callback.
    // The controller is a separate object in the scene, so it is held by a handle and checked.
    page.add<CustomLayout>([&barNode = bar.node, &holder, &frame, &controls, &clueFrame, &keys, &prompt,
                            controller = Handle<CrosswordController>(game)](Node& self) {
        // Without a controller the layout treats the banner as fully shown, which also hides the
        // prompt.
        const float shown = controller ? controller->clueBannerShown() : 1;
        arrangeGame(self, barNode, holder, frame, controls, clueFrame, keys, shown);
        // Beside a landscape grid the controls take the banner's place instead.
        prompt.node().setActive(!Canvas::landscape());
        // The prompt fades out as the clue arrives: at 0.25 shown it still has an opacity of 0.75.
        prompt.node().opacity = 1 - shown;
    });

    Node& popupNode = kit::area(canvas, "completedPopup");
    popupNode.add<PointerTarget>();
    auto& popup = popupNode.add<wordgame::Popup>();
    Node& dim = kit::area(popupNode, "Background");
    // Starts fully transparent, and the popup receives the image so that it can change it.
    popup.background = dim.add<Image>(kit::kInk.withAlpha(0));
    Node& card = kit::card(popupNode, "Card", kit::kGap, Insets::all(24));
    card.anchors = Anchors::centered({420, 300});
    kit::sized(kit::glyph(card, "Icon", "🎉", 48), 60);
    kit::sized(kit::label(card, "Title", "Puzzle solved!", kit::kTitle), 40);
    game.completedTimeText = kit::sized(kit::label(card, "Time", "", kit::kBody, kit::kMuted), 30);
    Node& row = kit::sized(kit::row(card, "Buttons", kit::kGap), kit::kButtonHeight);
    // Uses the same handler as the back button in the top bar, so both ways out of a puzzle take
    // the same path.
    kit::button(row, "Puzzles", {"Puzzles"})
        .onClick(game, &CrosswordController::OnGameScreenBackButtonClicked);
    kit::button(row, "NextPuzzle", {"Next", kit::icon::kChevronRight, kit::Emphasis::Primary})
        .onClick(game, &CrosswordController::OnCompletedNextButtonClicked);
    popup.uiContainer = card;
    // The popup starts hidden, switched off only after its parts are built and handed over.
    popupNode.setActive(false);
    game.completedPopup = popup;
}

}  // namespace

// Assembles the whole scene. The controller is filled in steps, with the settings and section data
// first and the widgets after them.
void buildCrosswordScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    auto& screens = scene.add("UIScreenController").add<UIScreenController>();
    screens.switcher.animationSpeed = 350;
    auto& game = scene.add("CrosswordController").add<CrosswordController>();
    // Clue numbers stay readable in the small squares of the larger grids.
    game.minNumberTextScale = 0.9f;
    // If the file cannot be read, the parser gets an empty list as text, so the scene is still
    // built, with no sections.
    game.sectionInfos = parseSections(resources().text(kSectionsFile).value_or("[]"));
    game.crosswordIconSettings.blockCellColor = kit::kInk;
    game.crosswordIconSettings.borderLineColor = kit::kInk;
    game.crosswordIconSettings.gridLineColor = kit::kLine;
    buildMain(canvas, screens, game);
    buildSections(canvas, screens, game);
    buildGame(canvas, screens, game);
    const auto help = kit::helpOverlay(canvas, "CrosswordTutorial", kHelp);
    // The path joins the main screen's id, the top bar's node name and the name given to the help
    // button in buildMain. The result is used directly, so renaming one of them means changing
    // this string too.
    canvas.find("main/TopBar/Help")->get<Button>()->onClick(help.dialog, &kit::Dialog::show);
}

}  // namespace qh::crossword
