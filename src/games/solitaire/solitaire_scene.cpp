/*
 * Builds the solitaire scene: the table, the buttons, the dialogs and the managers, joined by
 * handles and click handlers. buildSolitaire is the entry, and the helpers before it each build
 * one part and mostly return references to what it still has to wire. No move is decided here;
 * clicks are passed on to the card logic and the managers. Construction runs from the table
 * through the managers and the layers to the game controller, because later steps store handles to
 * what earlier ones made. Pile and card indices given to the nodes must match those of the rules
 * table.
 */
#include "games/solitaire/solitaire_scene.h"

#include <fmt/core.h>

#include "games/solitaire/card_logic.h"
#include "games/solitaire/card_shirt_manager.h"
#include "games/solitaire/game_manager_solitaire.h"
#include "games/solitaire/hint_manager.h"
#include "games/solitaire/statistics_controller.h"
#include "games/solitaire/undo_performer.h"
#include "kit/fields.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "kit/snap_pager.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/resources.h"

namespace qh::solitaire {
namespace {

using namespace kit;

// Also read by counter, whose captions lie on the felt; the captions inside the dialogs take
// kMuted instead.
constexpr Palette kFelt{Color::hex(0x17694D), kWhite, Color::hex(0xCDE5DA), Color::hex(0x0E4D37),
                        Color::hex(0x2C7F61)};

// picker uses these as node names and as sprite file names, and buildSolitaire passes the same
// list to CardShirtManager. The default back is written out there again, so a rename has to reach
// both places.
const std::vector<std::string> kShirts{"back_stripes",  "back_lattice", "back_dots",
                                       "back_chevrons", "back_rings",   "back_sunburst"};
// The default table is repeated as a string in buildSolitaire. Four names make two pages, the
// second with a single entry.
const std::vector<std::string> kBackgrounds{"table_green", "table_blue", "table_wine", "table_ink"};
constexpr int kEntriesPerPage = 3;
constexpr float kPickerHeight = 112;

// The 10 and the 30 repeat SCORE_MOVE_TO_ACE and SCORE_OVER_THIRTY_SECONDS_DECREASE by hand, so a
// change to either constant must be copied into this text.
const char* kRulesText =
    "Build four piles, one per suit, from ace up to king at the top of the table.\n\n"
    "On the seven lower piles, lay a card on one a rank higher of the other colour; "
    "only a king goes onto an empty pile. Drag a run to move it whole.\n\n"
    "Tap the stock to turn one card, or three in draw three; tap it again when it is empty to turn the waste "
    "over. A card sent to its suit scores 10; every 30 seconds costs 30, and a quick win earns a bonus.";

/// A caption and its figure side by side, as the table shows its counters.
Text& counter(Node& parent, std::string name, std::string caption) {
    Node& item = row(parent, std::move(name), 8);
    item.get<Stack>()->settings.alignment = 0.5f;
    // The caption is aligned right and the figure left, so the two read as one group around the
    // gap between them.
    sized(label(item, "Caption", std::move(caption), aligned(kCaption, align::kRight), kFelt.muted), 0, 1);
    return sized(label(item, "Text", "0", aligned({26, Typeface::Bold}, align::kLeft)), 0, 1);
}

Button& dialogButton(Node& parent, std::string name, std::string text,
                     Emphasis emphasis = Emphasis::Secondary) {
    // The empty middle field is the icon, which dialog buttons go without.
    return button(parent, std::move(name), {std::move(text), {}, emphasis});
}

/// Entries in pages of three, with arrows at the sides while there are more.
std::vector<Handle<VisualiseElement>> picker(Node& parent, std::string name,
                                             const std::vector<std::string>& pictures,
                                             std::string_view folder) {
    Node& strip = sized(row(parent, std::move(name), 4), kPickerHeight);
    // Each arrow has a slot of fixed size, so the pager between them keeps its width whether or
    // not an arrow is shown.
    Node& leftSlot = sized(area(strip, "LeftSlot"), 40);
    Node& view = area(strip, "Pager");
    Node& rightSlot = sized(area(strip, "RightSlot"), 40);
    // Content holds all the pages, and clipping keeps those outside the view from showing over the
    // arrow slots.
    view.clipsChildren = true;
    Node& content = area(view, "Content");
    auto& pager = view.add<ScrollSnapRect>(content, ScrollSnapRect::Settings{});
    Button& left = iconButton(leftSlot, "Previous", icon::kChevronLeft);
    Button& right = iconButton(rightSlot, "Next", icon::kChevronRight);
    left.node().anchors = right.node().anchors = Anchors::centered({40, 56});
    left.onClick(pager, &ScrollSnapRect::PreviousScreen);
    right.onClick(pager, &ScrollSnapRect::NextScreen);
    // The pager is given the arrow nodes themselves, not the slots, so that hiding an arrow does
    // not disturb the strip.
    pager.LeftArrow = left.node();
    pager.RightArrow = right.node();

    std::vector<Handle<VisualiseElement>> entries;
    Node* page = nullptr;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A page starts at entries 0, 3, 6 and so on, so six pictures give Page1 and Page2. The
        // first pass also sets the page pointer, which is null until then.
        if (i % kEntriesPerPage == 0) {
            page = &row(content, fmt::format("Page{}", i / kEntriesPerPage + 1), kGap);
            page->get<Stack>()->settings.alignment = 0.5f;
        }
        Node& entry = sized(area(*page, pictures[i]), 96);
        // The button has no action yet. buildSettingLayer finds it again through the entry's node
        // and connects it there.
        entry.add<Button>();
        entry.add<ControlFeedback>(12);
        Node& frame = entry.addChild("Picture", Anchors::fill(Insets::all(4)));
        // Folder and name are joined as they stand, so the folder must end in a slash:
        // "Sprites/cards/" and "back_dots" give "Sprites/cards/back_dots".
        Image& image = frame.add<Image>(resources().sprite(std::string(folder) + pictures[i]));
        image.keepsAspect = true;
        Node& check = entry.addChild("CheckMark", Anchors::pinned({1, 0}, {30, 30}));
        check.add<Image>(kTeal, Box{15});
        glyph(check, "Icon", icon::kCheck, 22);
        auto& element = entry.add<VisualiseElement>();
        element.VisualImage = image;
        element.CheckMark = check;
        // All marks start hidden. The element keeps a handle to its mark, through which the chosen
        // entry can be shown later.
        check.setActive(false);
        entries.emplace_back(element);
    }
    return entries;
}

Node& bodyRow(Node& body, std::string name, float height = kButtonHeight) {
    return sized(row(body, std::move(name)), height);
}

/// A question with two answers side by side, the main one at the right.
struct Question {
    Dialog& layer;
    Button& secondary;
    Button& primary;
};

Question question(Node& canvas, std::string name, std::string title, std::string text,
                  const std::string& secondary, const std::string& primary) {
    Dialog& layer = dialog(canvas, std::move(name), std::move(title));
    paragraph(layer.body(), "Question", std::move(text));
    Node& answers = bodyRow(layer.body(), "Answers");
    // The answer's text serves as the node name as well, so rewording an answer also renames its
    // button.
    Button& left = dialogButton(answers, secondary, secondary);
    Button& right = dialogButton(answers, primary, primary, Emphasis::Primary);
    return {layer, left, right};
}

// Turns a pile index into a name counted from one: 2 gives Foundation3, and 6 gives Pile3 because
// the tableau starts at index 4.
std::string placeName(int index) {
    if (index < rules::pile::kFirstBottom) return fmt::format("Foundation{}", index + 1);
    if (index < rules::pile::kWaste) return fmt::format("Pile{}", index - rules::pile::kFirstBottom + 1);
    return index == rules::pile::kWaste ? "Waste" : "Stock";
}

std::string placePicture(int index) {
    if (index < rules::pile::kFirstBottom) return "Sprites/decks/deck_ace";
    if (index < rules::pile::kWaste) return "Sprites/decks/deck_king";
    // The waste and the stock share one picture, since neither asks for a particular first card.
    return "Sprites/decks/deck_place";
}

/// The 13 places under the 52 cards, and the trail that follows a dragged card.
CardLogic& buildTable(Node& board) {
    auto& logic = board.add<CardLogic>();
    auto& hints = board.add<HintManager>();
    // The two components hold handles to each other, so both have to exist before either link is
    // set.
    hints.logic = logic;
    logic.hints = hints;
    // Places is added before Cards, which puts the empty piles behind the cards in sibling order.
    Node& places = area(board, "Places");
    Node& cards = area(board, "Cards");
    logic.cardsLayer = cards;
    for (int index = 0; index < rules::kPileCount; ++index) {
        Node& place = places.addChild(placeName(index));
        place.add<Image>(resources().sprite(placePicture(index)));
        auto& deck = place.add<Deck>();
        deck.index = index;
        deck.logic = logic;
        // The slot number equals the index stored in the deck, so the scene's pile array and the
        // one in the rules table share one numbering. Code that looks up a pile by a rules
        // constant, such as pile::kPack, depends on this.
        logic.AllDeckArray.at(static_cast<std::size_t>(index)) = deck;
    }
    for (int index = 0; index < rules::CARD_NUMS; ++index) {
        Node& node = cards.addChild(fmt::format("Card{}", index));
        Node& face = node.addChild("Face", Anchors::fill());
        // The picture stays empty here, because a card object gets its number only when a deal is
        // made.
        face.add<Image>(Sprite{}).keepsAspect = false;
        face.add<CardFace>();
        node.add<DragArea>();
        auto& card = node.add<Card>();
        card.index = index;
        card.logic = logic;
        // Cards are appended in index order, so entry i of the array is the card whose index is i.
        logic.CardsArray.emplace_back(card);
    }
    // Added to the card layer after the 52 cards, so the trail starts as the last sibling, above
    // them.
    logic.ParticleStars =
        cards.addChild("ParticleStars")
            .add<Particles>(Particles::Settings{.rate = 45,
                                                .lifetime = {0.25f, 0.5f},
                                                .speed = {10, 50},
                                                .size = 7,
                                                .colors = {kAmber, kWhite, Color::hex(0xFFE28A)}});
    return logic;
}

// References for wiring only. The nodes own these components, so the bundle must not be kept
// beyond the scene; the same holds for the layer structs below.
struct Actions {
    Button& newGame;
    Button& hint;
    Button& undo;
    Text& undoCount;
    Button& autoComplete;
};

/// Four buttons side by side leave their labels too small in the narrow side column of landscape: there the
/// first two go to a row of their own above the others.
class ActionRows : public Component {
public:
    Handle<Node> actions;
    Handle<Node> upper;
    // The order counts: an entry's position here becomes its place in the row when the buttons
    // return to it.
    std::array<Handle<Node>, 2> moved;

protected:
    void onStart() override { arrange(); }
    // The orientation is checked on each update instead of waiting for a signal. arrange returns
    // at once when nothing has changed, so this costs only a comparison.
    void onUpdate() override { arrange(); }

private:
    void arrange() {
        const bool wide = Canvas::landscape();
        // An empty optional is unequal to both true and false, so the first call goes through in
        // portrait too. Without that, the first state of the upper row would depend on what the
        // builder set.
        if (wide == wide_) return;
        wide_ = wide;
        upper->setActive(wide);
        for (std::size_t i = 0; i < moved.size(); ++i) {
            moved.at(i)->setParent(wide ? *upper : *actions);
            // Undo and Auto stayed in the lower row meanwhile, so the returning buttons must be
            // put back at 0 and 1 to stand before them. The upper row holds nothing else and needs
            // no such step.
            if (!wide) moved.at(i)->setSiblingIndex(static_cast<int>(i));
        }
    }

    // The arrangement last applied, empty until the first call.
    std::optional<bool> wide_;
};

Actions buildActions(Node& actions) {
    Button& newButton = button(actions, "New", {"New", icon::kAdd});
    Button& hintButton = button(actions, "Hint", {"Hint", icon::kLightbulb});
    Button& undoButton = button(actions, "Undo", {"Undo", icon::kUndo});
    Node& count = undoButton.node().addChild("Count", Anchors::pinned({1, 1}, {28, 28}, {-4, -4}));
    count.add<Image>(kAmber, Box{14});
    // The opening figure repeats DefaultUndoCounts from buildSolitaire; the text is returned so
    // that UndoPerformer can hold it.
    Text& countText = count.add<Text>("3", kCaption, kInk);
    // Auto comes and goes with the moves it could play; its slot stays, so that the buttons beside it keep
    // their places under the player's finger.
    Button& autoButton =
        button(area(actions, "AutoSlot"), "Auto", {"Auto", icon::kPlayArrow, Emphasis::Primary});
    return {newButton, hintButton, undoButton, countText, autoButton};
}

struct NewGameLayer {
    Dialog& layer;
    Toggle& drawOne;
    Toggle& drawThree;
    Button& random;
    Button& replay;
    Button& close;
};

NewGameLayer buildNewGameLayer(Node& canvas) {
    Dialog& layer = dialog(canvas, "NewGameLayer", "New game");
    Node& rules = bodyRow(layer.body(), "Rules", kSmallestButton);
    // Draw one starts selected, which agrees with the ONE_RULE that a new rules table begins with.
    Toggle& one = choice(rules, "DrawOne", "Draw one", true);
    Toggle& three = choice(rules, "DrawThree", "Draw three");
    Node& deals = bodyRow(layer.body(), "Deals");
    Button& random = dialogButton(deals, "Random", "New deal", Emphasis::Primary);
    Button& replay = dialogButton(deals, "Replay", "Replay");
    Button& close = dialogButton(deals, "Cancel", "Cancel");
    return {layer, one, three, random, replay, close};
}

/// A shower of confetti from the top of the win screen each time it opens.
class Confetti : public Component {
protected:
    // Runs on each activation, so the burst is tied to the layer being opened and needs no call
    // from the game controller.
    void onEnable() override {
        if (auto* particles = node().get<Particles>()) particles->burst(140);
    }
    void onDisable() override {
        // Pieces still in the air are dropped, so that they do not appear again when the layer is
        // next opened.
        if (auto* particles = node().get<Particles>()) particles->clear();
    }
};

struct WinLayer {
    Dialog& layer;
    Text& time;
    Text& score;
    Text& moves;
    Button& newGame;
};

WinLayer buildWinLayer(Node& canvas, CongratulationManager& congratulations) {
    Dialog& layer = dialog(canvas, "WinLayer", "You won!");
    // From the top of the screen, falling behind the card.
    Node& confetti = layer.node().addChild("Confetti", Anchors::pinned({0.5f, 1}, Vec2{0}, {0, -8}));
    // As the first sibling the node is drawn before the dialog's card, which hides the pieces that
    // pass behind it.
    confetti.setSiblingIndex(0);
    confetti.add<Particles>(Particles::Settings{.lifetime = {1.6f, 2.6f},
                                                .speed = {150, 650},
                                                .direction = {195, 345},
                                                .size = 9,
                                                .gravity = {0, -420},
                                                .colors = {kAmber, kTeal, kRed, kBlue, kWhite}});
    // Added after the particles, which Confetti looks up on its own node when it is enabled.
    confetti.add<Confetti>();
    congratulations.CongratsArray = {"Every card in its place. Well played!", "A clean sweep of the table!",
                                     "Four suits, ace to king. Splendid!", "That deck never stood a chance.",
                                     "Patience pays: a perfect finish!"};
    // Left empty here, as are the three result lines below. The congratulation manager and the
    // game controller hold the handles through which they are filled.
    congratulations.CongratulationText = paragraph(layer.body(), "Congratulation", "", kBody);
    Text& time = sized(label(layer.body(), "YourTime", "", kLabel), 32);
    Text& score = sized(label(layer.body(), "YourScore", "", kLabel), 32);
    Text& moves = sized(label(layer.body(), "YourMoves", "", kLabel), 32);
    Button& newGame =
        sized(dialogButton(layer.body(), "WinNewGame", "New game", Emphasis::Primary), kButtonHeight);
    return {layer, time, score, moves, newGame};
}

struct SettingLayer {
    Dialog& layer;
    Button& rules;
    Button& statistics;
    Button& quit;
    Button& done;
};

constexpr float kSettingButtonText = 20;

// Besides building the dialog, this fills the two entry lists of the shirt manager, which
// therefore has to exist already.
SettingLayer buildSettingLayer(Node& canvas, CardShirtManager& shirts) {
    Dialog& layer = dialog(canvas, "SettingLayer", "Settings");
    layer.landscapeWidth = 700;
    sized(label(layer.body(), "BacksCaption", "Card back", aligned(kCaption, align::kLeft), kMuted), 18);
    shirts.ShirtsImage = picker(layer.body(), "Backs", kShirts, "Sprites/cards/");
    sized(label(layer.body(), "TablesCaption", "Table", aligned(kCaption, align::kLeft), kMuted), 18);
    shirts.BackGroundImages = picker(layer.body(), "Tables", kBackgrounds, "Sprites/backgrounds/");
    // The entry is captured by value, so each click keeps its own handle and does not depend on
    // the loop variable. The manager is captured by reference and must live as long as the handler
    // can run.
    for (const auto& entry : shirts.ShirtsImage)
        entry->node().get<Button>()->onClick(shirts, [&shirts, entry] { shirts.SetShirtForCards(*entry); });
    for (const auto& entry : shirts.BackGroundImages)
        entry->node().get<Button>()->onClick(shirts, [&shirts, entry] { shirts.SetBackGround(*entry); });
    Node& buttons = bodyRow(layer.body(), "Buttons");
    // One size for the row, small enough for its longest word in the narrowest dialog: none shrinks alone.
    const TextStyle rowStyle{
        .size = kSettingButtonText, .face = Typeface::SemiBold, .wraps = false, .smallestScale = 1};
    const auto rowButton = [&buttons, &rowStyle](std::string name, std::string text,
                                                 Emphasis emphasis = Emphasis::Secondary) -> Button& {
        Button& made = button(buttons, std::move(name), {std::move(text), {}, emphasis, rowStyle});
        // This text style neither wraps nor shrinks, so the label is stretched to the whole button
        // less a margin of 4 to give the longest word its room.
        labelOf(made).node().anchors = Anchors::fill(Insets::symmetric(4, 4));
        return made;
    };
    // Braced initialisation runs from left to right, so the buttons enter the row in this order.
    // Moving a member of SettingLayer would therefore move its button too.
    return {layer, rowButton("RulesButton", "Rules"), rowButton("StatisticsButton", "Statistics"),
            rowButton("Quit", "Quit"), rowButton("Done", "Done", Emphasis::Primary)};
}

struct StatisticLayer {
    Dialog& layer;
    Button& close;
};

StatisticLayer buildStatisticLayer(Node& canvas, StatisticsController& statistics) {
    // The captions follow the field order of StatisticsRecord, and caption i stands over labels
    // entry i. Inserting or moving a counter means changing both, or figures appear under the
    // wrong caption.
    static constexpr std::array<const char*, 10> kCaptions{
        "TIME PLAYED", "SECONDS IN WINS", "AVERAGE TIME",  "GAMES PLAYED", "GAMES WON",
        "MOVES",       "TOTAL SCORE",     "AVERAGE SCORE", "BEST TIME",    "FEWEST MOVES"};
    constexpr float kTile = 58;
    Dialog& layer = dialog(canvas, "StatisticLayer", "Statistics");
    layer.landscapeWidth = 820;
    Node& rules = bodyRow(layer.body(), "StatisticRules", kSmallestButton);
    statistics.oneRuleToggle = choice(rules, "StatDrawOne", "Draw one", true);
    statistics.threeRuleToggle = choice(rules, "StatDrawThree", "Draw three");
    // A first length only; the layout callback below replaces it with one that includes the gaps.
    Node& values = sized(area(layer.body(), "Values"), 5 * kTile);
    // The callback below keeps a reference to this grid. Both are components of the same node, so
    // the grid is there as long as the callback belongs to it.
    auto& grid = values.add<Grid>(Grid::Settings{.columns = 2, .gap = 8});
    // Two columns of five in portrait, five columns of two in landscape, where height is short.
    values.add<CustomLayout>([&grid](Node& self) {
        const bool wide = Canvas::landscape();
        grid.settings.columns = wide ? 5 : 2;
        // Portrait needs five tiles and four gaps, 322 units; landscape needs two tiles and one
        // gap, 124. The column count and this length must change together.
        self.get<Extent>()->length = wide ? 2 * kTile + 8 : 5 * kTile + 4 * 8;
    });
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        Node& tile = column(values, fmt::format("Value{}", i + 1), 0, Insets::symmetric(6, 4));
        raise(tile, 12);
        sized(label(tile, "Caption", kCaptions.at(i), {13, Typeface::SemiBold}, kMuted), 0, 2);
        statistics.labels.at(i) = sized(label(tile, "Text", "0", {22, Typeface::Bold}), 0, 3);
    }
    statistics.GameVersionText = sized(label(layer.body(), "Version", "", kCaption, kMuted), 20);
    return {layer, sized(dialogButton(layer.body(), "StatisticClose", "Close"), kButtonHeight)};
}

Dialog& buildRuleLayer(Node& canvas, Button*& back) {
    Dialog& layer = dialog(canvas, "RuleLayer", "Rules");
    layer.landscapeWidth = 760;
    paragraph(layer.body(), "RulesText", kRulesText, {19, Typeface::Medium, align::kLeft});
    // Passed out through the pointer because the function already returns the layer. The caller's
    // pointer is null until this line has run.
    back = &sized(dialogButton(layer.body(), "RuleBack", "Back"), kButtonHeight);
    return layer;
}

/// The first-play panel, which the help button opens again. Its manager lives on `host`, which is active from
/// the start.
TutorialManagerSolitaire& buildTutorial(Node& canvas, Node& host) {
    const HelpOverlay tutorial = helpOverlay(
        canvas, "Tutorial",
        {.lines = {{icon::kSwipe,
                    "Drag cards onto one a rank higher of the other colour, and each suit up from "
                    "its ace."},
                   {icon::kTouchApp,
                    "Tap the stock for new cards. Double-tap a card to send it to its suit."},
                   {icon::kLightbulb, "Stuck? Hint shows a move and Undo takes one back."}},
         .firstLaunchKey = {}});
    auto& manager = host.add<TutorialManagerSolitaire>();
    // The handle is to the whole dialog node, the same one that the help button in buildSolitaire
    // switches on.
    manager.Tutorial = tutorial.dialog.node();
    tutorial.close.onClick(manager, &TutorialManagerSolitaire::CloseTutorial);
    return manager;
}

}  // namespace

// Call once for a fresh scene. The order of the steps matters: the table first, then the managers
// that refer to it, then the layers that fill in the managers' fields, and last the controller
// that refers to them all. Clicks are connected at the end, when their receivers exist.
void buildSolitaire(Scene& scene) {
    Node& canvas = themedCanvas(scene, kFelt);
    // The first child of the canvas, so the page and the dialogs lie above it. Its picture is left
    // empty and the node is handed to the shirt manager, which has the default table name.
    Image& gameBG = canvas.addChild("GameBG", Anchors::fill()).add<Image>(Sprite{});
    gameBG.keepsAspect = false;
    const GamePage page = gamePage(canvas, {.title = "Solitaire", .boardMargin = 8});

    // The top bar: home at the left, then sound, help and settings.
    page.bar.back.node().name = "Home";
    Button& soundButton = iconButton(page.bar.node, "Sound", icon::kVolumeUp);
    Button& helpButton = iconButton(page.bar.node, "Help", icon::kHelpOutline);
    Button& settingsButton = iconButton(page.bar.node, "Settings", icon::kSettings);
    Text& timeLabel = counter(page.stats, "Time", "TIME");
    // The same text that clockText gives for 0 seconds, so the label does not change its form when
    // the game starts.
    timeLabel.text = "00:00";
    Text& scoreLabel = counter(page.stats, "Score", "SCORE");
    Text& stepsLabel = counter(page.stats, "Moves", "MOVES");

    CardLogic& logic = buildTable(page.board);
    HintManager& hints = *logic.hints;
    const Actions actions = buildActions(page.actions);
    // Placed on the page and not on the upper row, because that row is switched off in portrait.
    auto& actionRows = page.node.add<ActionRows>();
    actionRows.actions = page.actions;
    Node& upperRow = row(page.controls, "MoreActions");
    upperRow.anchors = Anchors::bottom(kButtonHeight);
    upperRow.setActive(false);
    actionRows.upper = upperRow;
    // New comes before Hint, as in buildActions, so that the return to portrait restores the same
    // order.
    actionRows.moved = {actions.newGame.node(), actions.hint.node()};

    // The managers live on the page, which stays active while layers hide the table.
    Node& managers = page.node;
    auto& autoComplete = managers.add<AutoCompleteManager>();
    autoComplete.logic = logic;
    autoComplete.hints = hints;
    // The button's own node is handed over, not its slot, so switching it off leaves the gap in
    // the row.
    autoComplete.AutoCompleteHintButtonObj = actions.autoComplete.node();
    // A link back: the logic and the manager each need the other, so this can only be set once
    // both exist.
    logic.autoComplete = autoComplete;
    hints._hintButton = actions.hint;
    auto& undo =
        managers.add<UndoPerformer>(UndoPerformer::Settings{.IsCountable = false, .DefaultUndoCounts = 3});
    undo.logic = logic;
    undo._undoButton = actions.undo;
    undo._undoAvailableCountsText = actions.undoCount;
    logic.undo = undo;
    auto& congratulations = managers.add<CongratulationManager>();
    auto& shirts = managers.add<CardShirtManager>(CardShirtManager::Settings{
        .Shirts = kShirts, .DefaultShirtName = "back_stripes", .DefaultBackGround = "table_green"});
    shirts.GameBG = gameBG;
    shirts.CLComponent = logic;
    auto& statistics = managers.add<StatisticsController>();
    statistics.logic = logic;

    // The layers follow the managers because three of these builders write labels, toggles or
    // picture entries into a manager.
    const NewGameLayer newGame = buildNewGameLayer(canvas);
    const WinLayer win = buildWinLayer(canvas, congratulations);
    const SettingLayer settings = buildSettingLayer(canvas, shirts);
    // A reference cannot be bound later, so a pointer carries the Back button from the builder to
    // the click wiring at the end.
    Button* ruleBack = nullptr;
    Dialog& ruleLayer = buildRuleLayer(canvas, ruleBack);
    const StatisticLayer statisticLayer = buildStatisticLayer(canvas, statistics);
    // Quit is the secondary answer here and Stay the emphasised one, which matters when the
    // handlers are connected below.
    const Question exit = question(canvas, "ExitLayer", "Quit",
                                   "Close Quillharbor? Your game is kept for next time.", "Quit", "Stay");
    const Question resume = question(canvas, "ContinueLayer", "Welcome back",
                                     "Continue your last game where you left it?", "New game", "Continue");
    TutorialManagerSolitaire& tutorial = buildTutorial(canvas, managers);

    // The controller comes last, so that it is the first to end and still finds the table to save.
    auto& game =
        managers.add<GameManagerSolitaire>(GameManagerSolitaire::Settings{.UseLoadLastGameOption = true});
    // The handles are set one by one and the compiler does not notice one left out, so a new field
    // in the controller needs its own line here.
    game.logic = logic;
    game.undo = undo;
    game.statistics = statistics;
    game.congratulations = congratulations;
    // The board node is what the controller knows as the card layer. The managers are on the page
    // above it, so they are not switched off with it.
    game._cardLayer = page.board;
    game._gameLayer = newGame.layer;
    game._winLayer = win.layer;
    game._settingLayer = settings.layer;
    game._ruleLayer = ruleLayer;
    game._statisticLayer = statisticLayer.layer;
    game._exitLayer = exit.layer;
    game._continueLayer = resume.layer;
    game._timeLabel = timeLabel;
    game._scoreLabel = scoreLabel;
    game._stepsLabel = stepsLabel;
    game._timeWinLabel = win.time;
    game._scoreWinLabel = win.score;
    game._stepsWinLabel = win.moves;
    game._oneDrawRuleToggle = newGame.drawOne;
    game._threeDrawRuleToggle = newGame.drawThree;
    // The sign on an icon button is a Text among its children. The controller gets that Text, so
    // it can change the sign without knowing the button.
    game._soundSwitch = soundButton.node().getInChildren<Text>();
    game.audioSource = managers.add<AudioSource>();
    // File names and field names do not match word for word: cancel plays "slide", rotate plays
    // "flip" and cycle plays "place".
    game._cancelClip = resources().clip("Sounds/slide");
    game._rotateClip = resources().clip("Sounds/flip");
    game._cycleClip = resources().clip("Sounds/place");
    game._winClip = resources().clip("Sounds/win");
    // The logic has no controller until this line, so nothing built above may count on logic.game.
    logic.game = game;

    // An empty stock has no card left to tap, so the place itself must take the tap that turns the
    // waste over. It is found through the pile array that buildTable filled.
    auto& stockTaps = logic.deck(rules::pile::kPack).node().add<DragArea>();
    stockTaps.draggable = false;
    stockTaps.tapped.subscribe(logic, [&logic, &autoComplete](const Pointer&) {
        // While auto-complete is running a tap is ignored, since a draw would change the waste and
        // the stock in the middle of its moves.
        if (!autoComplete.IsAutoCompleteActive) logic.OnClickPack();
    });
    // Opens the panel by its node directly; closing goes through CloseTutorial, connected in
    // buildTutorial.
    helpButton.onClick(tutorial, [&tutorial] { tutorial.Tutorial->setActive(true); });
    page.bar.back.onClick(game, &GameManagerSolitaire::OnClickHomeBtn);
    soundButton.onClick(game, &GameManagerSolitaire::OnClickSoundSwitch);
    settingsButton.onClick(game, &GameManagerSolitaire::OnClickSettingBtn);
    actions.newGame.onClick(game, &GameManagerSolitaire::OnClickPlayBtn);
    // Hint, undo and auto-complete go straight to their own managers, while the buttons that open
    // or close layers go to the game controller.
    actions.hint.onClick(hints, &HintManager::HintButtonAction);
    actions.undo.onClick(undo, &UndoPerformer::Undo);
    actions.autoComplete.onClick(autoComplete, &AutoCompleteManager::CompleteGame);
    newGame.random.onClick(game, &GameManagerSolitaire::OnClickModalRandom);
    newGame.replay.onClick(game, &GameManagerSolitaire::OnClickModalReplay);
    newGame.close.onClick(game, &GameManagerSolitaire::OnClickModalClose);
    win.newGame.onClick(game, &GameManagerSolitaire::OnClickWinNewGame);
    settings.rules.onClick(game, &GameManagerSolitaire::OnClickSettingLayerRuleBtn);
    settings.statistics.onClick(game, &GameManagerSolitaire::OnClickStatisticBtn);
    settings.quit.onClick(game, &GameManagerSolitaire::OnClickExitBtn);
    settings.done.onClick(game, &GameManagerSolitaire::OnClickSettingLayerCloseBtn);
    // The pointer was set by buildRuleLayer, so it can be followed here.
    ruleBack->onClick(game, &GameManagerSolitaire::OnClickRuleBackBtn);
    statisticLayer.close.onClick(game, &GameManagerSolitaire::OnClickStatisticLayerCloseBtn);
    // The yes and no handlers sit on opposite sides in the two questions. Quitting is the
    // secondary answer and goes to ExitYes, whereas in the resume dialog the secondary answer is
    // "New game" and goes to ContinueNo. Swapping the button texts without the handlers would
    // reverse what an answer does.
    exit.secondary.onClick(game, &GameManagerSolitaire::OnClickExitYesBtn);
    exit.primary.onClick(game, &GameManagerSolitaire::OnClickExitNoBtn);
    resume.secondary.onClick(game, &GameManagerSolitaire::OnClickContinueNoBtn);
    resume.primary.onClick(game, &GameManagerSolitaire::OnClickContinueYesBtn);
}

}  // namespace qh::solitaire
