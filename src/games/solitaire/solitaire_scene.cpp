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

constexpr Palette kFelt{Color::hex(0x17694D), kWhite, Color::hex(0xCDE5DA), Color::hex(0x0E4D37),
                        Color::hex(0x2C7F61)};

const std::vector<std::string> kShirts{"back_stripes",  "back_lattice", "back_dots",
                                       "back_chevrons", "back_rings",   "back_sunburst"};
const std::vector<std::string> kBackgrounds{"table_green", "table_blue", "table_wine", "table_ink"};
constexpr int kEntriesPerPage = 3;
constexpr float kPickerHeight = 112;

const char* kRulesText =
    "Build four piles, one per suit, from ace up to king at the top of the table.\n"
    "On the seven lower piles, lay a card on one a rank higher of the other colour; "
    "only a king goes onto an empty pile. Drag a run to move it whole.\n"
    "Tap the stock to turn one card, or three in draw three; tap it again when it is empty to turn the waste "
    "over. A card sent to its suit scores 10; every 30 seconds costs 30.";

/// A caption and its figure side by side, as the table shows its counters.
Text& counter(Node& parent, std::string name, std::string caption) {
    Node& item = row(parent, std::move(name), 8);
    item.get<Stack>()->settings.alignment = 0.5f;
    sized(label(item, "Caption", std::move(caption), aligned(kCaption, align::kRight), kFelt.muted), 0, 1);
    return sized(label(item, "Text", "0", aligned({26, Typeface::Bold}, align::kLeft)), 0, 1);
}

Button& dialogButton(Node& parent, std::string name, std::string text,
                     Emphasis emphasis = Emphasis::Secondary) {
    return button(parent, std::move(name), {std::move(text), {}, emphasis});
}

/// Entries in pages of three, with arrows at the sides while there are more.
std::vector<Handle<VisualiseElement>> picker(Node& parent, std::string name,
                                             const std::vector<std::string>& pictures,
                                             std::string_view folder) {
    Node& strip = sized(row(parent, std::move(name), 4), kPickerHeight);
    Node& leftSlot = sized(area(strip, "LeftSlot"), 40);
    Node& view = area(strip, "Pager");
    Node& rightSlot = sized(area(strip, "RightSlot"), 40);
    view.clipsChildren = true;
    Node& content = area(view, "Content");
    auto& pager = view.add<ScrollSnapRect>(content, ScrollSnapRect::Settings{});
    Button& left = iconButton(leftSlot, "Previous", icon::kChevronLeft);
    Button& right = iconButton(rightSlot, "Next", icon::kChevronRight);
    left.node().anchors = right.node().anchors = Anchors::centered({40, 56});
    left.onClick(pager, &ScrollSnapRect::PreviousScreen);
    right.onClick(pager, &ScrollSnapRect::NextScreen);
    pager.LeftArrow = left.node();
    pager.RightArrow = right.node();

    std::vector<Handle<VisualiseElement>> entries;
    Node* page = nullptr;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i % kEntriesPerPage == 0) {
            page = &row(content, fmt::format("Page{}", i / kEntriesPerPage + 1), kGap);
            page->get<Stack>()->settings.alignment = 0.5f;
        }
        Node& entry = sized(area(*page, pictures[i]), 96);
        entry.add<Button>();
        entry.add<ControlFeedback>(12);
        Node& frame = entry.addChild("Picture", Anchors::fill(Insets::all(4)));
        Image& image = frame.add<Image>(resources().sprite(std::string(folder) + pictures[i]));
        image.keepsAspect = true;
        Node& check = entry.addChild("CheckMark", Anchors::pinned({1, 0}, {30, 30}));
        check.add<Image>(kTeal, Box{15});
        glyph(check, "Icon", icon::kCheck, 22);
        auto& element = entry.add<VisualiseElement>();
        element.VisualImage = image;
        element.CheckMark = check;
        check.setActive(false);
        entries.emplace_back(element);
    }
    return entries;
}

Node& bodyRow(Node& body, std::string name, float height = kButtonHeight) {
    return sized(row(body, std::move(name)), height);
}

}  // namespace

void buildSolitaire(Scene& scene) {
    Node& canvas = themedCanvas(scene, kFelt);
    Image& gameBG = canvas.addChild("GameBG", Anchors::fill()).add<Image>(Sprite{});
    gameBG.keepsAspect = false;
    const GamePage page = gamePage(canvas, {.title = "Solitaire", .boardMargin = 8});

    // The top bar: home at the left, then sound, help and settings.
    page.bar.back.node().name = "Home";
    Button& soundButton = iconButton(page.bar.node, "Sound", icon::kVolumeUp);
    Button& helpButton = iconButton(page.bar.node, "Help", icon::kHelpOutline);
    Button& settingsButton = iconButton(page.bar.node, "Settings", icon::kSettings);

    Text& timeLabel = counter(page.stats, "Time", "TIME");
    timeLabel.text = "00:00";
    Text& scoreLabel = counter(page.stats, "Score", "SCORE");
    Text& stepsLabel = counter(page.stats, "Moves", "MOVES");

    // The table.
    Node& board = page.board;
    auto& logic = board.add<CardLogic>();
    auto& hints = board.add<HintManager>();
    hints.logic = logic;
    logic.hints = hints;
    Node& places = area(board, "Places");
    Node& cards = area(board, "Cards");
    logic.cardsLayer = cards;
    for (int index = 0; index < rules::kPileCount; ++index) {
        const bool ace = index < rules::pile::kFirstBottom;
        const bool bottom = !ace && index < rules::pile::kWaste;
        Node& place = places.addChild(ace      ? fmt::format("Foundation{}", index + 1)
                                      : bottom ? fmt::format("Pile{}", index - rules::pile::kFirstBottom + 1)
                                      : index == rules::pile::kWaste ? "Waste"
                                                                     : "Stock");
        place.add<Image>(resources().sprite(ace      ? "Sprites/decks/deck_ace"
                                            : bottom ? "Sprites/decks/deck_king"
                                                     : "Sprites/decks/deck_place"));
        auto& deck = place.add<Deck>();
        deck.index = index;
        deck.logic = logic;
        logic.AllDeckArray.at(static_cast<std::size_t>(index)) = deck;
    }
    auto& stockTaps = logic.deck(rules::pile::kPack).node().add<DragArea>();
    stockTaps.draggable = false;
    for (int index = 0; index < rules::CARD_NUMS; ++index) {
        Node& node = cards.addChild(fmt::format("Card{}", index));
        node.add<Image>(Sprite{}).keepsAspect = false;
        node.add<DragArea>();
        auto& card = node.add<Card>();
        card.index = index;
        card.logic = logic;
        logic.CardsArray.emplace_back(card);
    }
    auto& trail = cards.addChild("ParticleStars")
                      .add<Particles>(Particles::Settings{.rate = 45,
                                                          .lifetime = {0.25f, 0.5f},
                                                          .speed = {10, 50},
                                                          .size = 7,
                                                          .colors = {kAmber, kWhite, Color::hex(0xFFE28A)}});
    logic.ParticleStars = trail;

    // The actions under the table.
    Button& newButton = button(page.actions, "New", {"New", icon::kAdd});
    Button& hintButton = button(page.actions, "Hint", {"Hint", icon::kLightbulb});
    Button& undoButton = button(page.actions, "Undo", {"Undo", icon::kUndo});
    Node& undoCount = undoButton.node().addChild("Count", Anchors::pinned({1, 1}, {28, 28}, {-4, -4}));
    undoCount.add<Image>(kAmber, Box{14});
    Text& undoCountText = undoCount.add<Text>("3", kCaption, kInk);
    Button& finishButton = button(page.actions, "Auto", {"Auto", icon::kPlayArrow, Emphasis::Primary});

    Node& logicNode = page.node;
    auto& autoComplete = logicNode.add<AutoCompleteManager>();
    autoComplete.logic = logic;
    autoComplete.hints = hints;
    autoComplete.AutoCompleteHintButtonObj = finishButton.node();
    logic.autoComplete = autoComplete;
    hints._hintButton = hintButton;

    auto& undo =
        logicNode.add<UndoPerformer>(UndoPerformer::Settings{.IsCountable = false, .DefaultUndoCounts = 3});
    undo.logic = logic;
    undo._undoButton = undoButton;
    undo._undoAvailableCountsText = undoCountText;
    logic.undo = undo;

    // The new-game dialog.
    Dialog& gameLayer = dialog(canvas, "NewGameLayer", "New game");
    Node& rules = bodyRow(gameLayer.body(), "Rules", kSmallestButton);
    Toggle& oneDraw = choice(rules, "DrawOne", "Draw one", true);
    Toggle& threeDraw = choice(rules, "DrawThree", "Draw three");
    Node& dealRow = bodyRow(gameLayer.body(), "Deals");
    Button& randomButton = dialogButton(dealRow, "Random", "New deal", Emphasis::Primary);
    Button& replayButton = dialogButton(dealRow, "Replay", "Replay");
    Button& closeButton = dialogButton(dealRow, "Cancel", "Cancel");

    // The win screen.
    Dialog& winLayer = dialog(canvas, "WinLayer", "You won!");
    auto& congratulations = logicNode.add<CongratulationManager>();
    congratulations.CongratsArray = {"Every card in its place. Well played!", "A clean sweep of the table!",
                                     "Four suits, ace to king. Splendid!", "That deck never stood a chance.",
                                     "Patience pays: a perfect finish!"};
    congratulations.CongratulationText = paragraph(winLayer.body(), "Congratulation", "", kBody);
    Text& timeWin = sized(label(winLayer.body(), "YourTime", "", kLabel), 32);
    Text& scoreWin = sized(label(winLayer.body(), "YourScore", "", kLabel), 32);
    Text& stepsWin = sized(label(winLayer.body(), "YourMoves", "", kLabel), 32);
    Button& winNewButton =
        sized(dialogButton(winLayer.body(), "WinNewGame", "New game", Emphasis::Primary), kButtonHeight);

    // Settings: the pickers and the ways to the other layers.
    Dialog& settingLayer = dialog(canvas, "SettingLayer", "Settings");
    settingLayer.landscapeWidth = 700;
    sized(label(settingLayer.body(), "BacksCaption", "Card back", aligned(kCaption, align::kLeft), kMuted),
          18);
    const auto shirts = picker(settingLayer.body(), "Backs", kShirts, "Sprites/cards/");
    sized(label(settingLayer.body(), "TablesCaption", "Table", aligned(kCaption, align::kLeft), kMuted), 18);
    const auto backgrounds = picker(settingLayer.body(), "Tables", kBackgrounds, "Sprites/backgrounds/");
    Node& settingRow = bodyRow(settingLayer.body(), "Buttons");
    Button& rulesButton = dialogButton(settingRow, "RulesButton", "Rules");
    Button& statisticButton = dialogButton(settingRow, "StatisticsButton", "Statistics");
    Button& exitButton = dialogButton(settingRow, "Quit", "Quit");
    Button& settingClose = dialogButton(settingRow, "Done", "Done", Emphasis::Primary);

    auto& shirtManager = logicNode.add<CardShirtManager>(CardShirtManager::Settings{
        .Shirts = kShirts, .DefaultShirtName = "back_stripes", .DefaultBackGround = "table_green"});
    shirtManager.ShirtsImage = shirts;
    shirtManager.BackGroundImages = backgrounds;
    shirtManager.GameBG = gameBG;
    shirtManager.CLComponent = logic;
    for (const auto& entry : shirts)
        entry->node().get<Button>()->onClick(
            shirtManager, [&shirtManager, entry] { shirtManager.SetShirtForCards(*entry); });
    for (const auto& entry : backgrounds)
        entry->node().get<Button>()->onClick(shirtManager,
                                             [&shirtManager, entry] { shirtManager.SetBackGround(*entry); });

    Dialog& ruleLayer = dialog(canvas, "RuleLayer", "Rules");
    ruleLayer.landscapeWidth = 760;
    paragraph(ruleLayer.body(), "RulesText", kRulesText, {19, Typeface::Medium, align::kLeft});
    Button& ruleBack = sized(dialogButton(ruleLayer.body(), "RuleBack", "Back"), kButtonHeight);

    // Statistics of the rule chosen with its own pair of toggles.
    Dialog& statisticLayer = dialog(canvas, "StatisticLayer", "Statistics");
    statisticLayer.landscapeWidth = 820;
    Node& statisticRules = bodyRow(statisticLayer.body(), "StatisticRules", kSmallestButton);
    Toggle& statOne = choice(statisticRules, "StatDrawOne", "Draw one", true);
    Toggle& statThree = choice(statisticRules, "StatDrawThree", "Draw three");
    Node& values = area(statisticLayer.body(), "Values");
    sized(values, 300);
    auto& grid = values.add<Grid>(Grid::Settings{.columns = 2, .gap = 8});
    values.add<CustomLayout>([&grid](Node& self) {
        const bool wide = Canvas::landscape();
        grid.settings.columns = wide ? 5 : 2;
        self.get<Extent>()->length = wide ? 2 * 58 + 8 : 5 * 58 + 4 * 8;
    });
    auto& statistics = logicNode.add<StatisticsController>();
    statistics.logic = logic;
    statistics.oneRuleToggle = statOne;
    statistics.threeRuleToggle = statThree;
    static constexpr std::array<const char*, 10> kCaptions{
        "TIME PLAYED", "TIME OF WINS", "AVERAGE TIME",  "GAMES PLAYED", "GAMES WON",
        "MOVES",       "TOTAL SCORE",  "AVERAGE SCORE", "BEST TIME",    "FEWEST MOVES"};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        Node& tile = column(values, fmt::format("Value{}", i + 1), 0, Insets::symmetric(6, 4));
        raise(tile, 12);
        sized(label(tile, "Caption", kCaptions.at(i), {13, Typeface::SemiBold}, kMuted), 0, 2);
        statistics.labels.at(i) = sized(label(tile, "Text", "0", {22, Typeface::Bold}), 0, 3);
    }
    statistics.GameVersionText = sized(label(statisticLayer.body(), "Version", "", kCaption, kMuted), 20);
    Button& statisticClose =
        sized(dialogButton(statisticLayer.body(), "StatisticClose", "Close"), kButtonHeight);

    Dialog& exitLayer = dialog(canvas, "ExitLayer", "Quit");
    paragraph(exitLayer.body(), "Question", "Close Quillharbor? Your game is kept for next time.");
    Node& exitRow = bodyRow(exitLayer.body(), "Answers");
    Button& exitNo = dialogButton(exitRow, "Stay", "Stay", Emphasis::Primary);
    Button& exitYes = dialogButton(exitRow, "QuitApp", "Quit");

    Dialog& continueLayer = dialog(canvas, "ContinueLayer", "Welcome back");
    paragraph(continueLayer.body(), "Question", "Continue your last game where you left it?");
    Node& continueRow = bodyRow(continueLayer.body(), "Answers");
    Button& continueNo = dialogButton(continueRow, "NewGame", "New game");
    Button& continueYes = dialogButton(continueRow, "Continue", "Continue", Emphasis::Primary);

    const HelpOverlay tutorial = helpOverlay(
        canvas, "Tutorial",
        {.lines = {{icon::kSwipe,
                    "Drag cards onto one a rank higher of the other colour, and each suit up from "
                    "its ace."},
                   {icon::kTouchApp,
                    "Tap the stock for new cards. Double-tap a card to send it to its suit."},
                   {icon::kLightbulb, "Stuck? Hint shows a move and Undo takes one back."}},
         .firstLaunchKey = TutorialManagerSolitaire::FIRST_PLAY});
    auto& tutorialManager = tutorial.dialog.node().add<TutorialManagerSolitaire>();
    tutorialManager.Tutorial = tutorial.dialog.node();
    tutorial.close.onClick(tutorialManager, &TutorialManagerSolitaire::CloseTutorial);
    helpButton.onClick(tutorial.dialog, &Dialog::show);

    // The controller comes last, so that it is the first to end and still finds the table to save.
    auto& game =
        logicNode.add<GameManagerSolitaire>(GameManagerSolitaire::Settings{.UseLoadLastGameOption = true});
    game.logic = logic;
    game.undo = undo;
    game.statistics = statistics;
    game.congratulations = congratulations;
    game._cardLayer = board;
    game._gameLayer = gameLayer;
    game._winLayer = winLayer;
    game._settingLayer = settingLayer;
    game._ruleLayer = ruleLayer;
    game._statisticLayer = statisticLayer;
    game._exitLayer = exitLayer;
    game._continueLayer = continueLayer;
    game._timeLabel = timeLabel;
    game._scoreLabel = scoreLabel;
    game._stepsLabel = stepsLabel;
    game._timeWinLabel = timeWin;
    game._scoreWinLabel = scoreWin;
    game._stepsWinLabel = stepsWin;
    game._oneDrawRuleToggle = oneDraw;
    game._threeDrawRuleToggle = threeDraw;
    game._soundSwitch = soundButton.node().getInChildren<Text>();
    game.audioSource = logicNode.add<AudioSource>();
    game._cancelClip = resources().clip("Sounds/slide");
    game._rotateClip = resources().clip("Sounds/flip");
    game._cycleClip = resources().clip("Sounds/place");
    game._winClip = resources().clip("Sounds/win");
    logic.game = game;
    statistics.logic = logic;

    stockTaps.tapped.subscribe(logic, [&logic, &autoComplete](const Pointer&) {
        if (!autoComplete.IsAutoCompleteActive) logic.OnClickPack();
    });
    page.bar.back.onClick(game, &GameManagerSolitaire::OnClickHomeBtn);
    soundButton.onClick(game, &GameManagerSolitaire::OnClickSoundSwitch);
    settingsButton.onClick(game, &GameManagerSolitaire::OnClickSettingBtn);
    newButton.onClick(game, &GameManagerSolitaire::OnClickPlayBtn);
    hintButton.onClick(hints, &HintManager::HintButtonAction);
    undoButton.onClick(undo, &UndoPerformer::Undo);
    finishButton.onClick(autoComplete, &AutoCompleteManager::CompleteGame);
    randomButton.onClick(game, &GameManagerSolitaire::OnClickModalRandom);
    replayButton.onClick(game, &GameManagerSolitaire::OnClickModalReplay);
    closeButton.onClick(game, &GameManagerSolitaire::OnClickModalClose);
    winNewButton.onClick(game, &GameManagerSolitaire::OnClickWinNewGame);
    rulesButton.onClick(game, &GameManagerSolitaire::OnClickSettingLayerRuleBtn);
    statisticButton.onClick(game, &GameManagerSolitaire::OnClickStatisticBtn);
    exitButton.onClick(game, &GameManagerSolitaire::OnClickExitBtn);
    settingClose.onClick(game, &GameManagerSolitaire::OnClickSettingLayerCloseBtn);
    ruleBack.onClick(game, &GameManagerSolitaire::OnClickRuleBackBtn);
    statisticClose.onClick(game, &GameManagerSolitaire::OnClickStatisticLayerCloseBtn);
    exitNo.onClick(game, &GameManagerSolitaire::OnClickExitNoBtn);
    exitYes.onClick(game, &GameManagerSolitaire::OnClickExitYesBtn);
    continueNo.onClick(game, &GameManagerSolitaire::OnClickContinueNoBtn);
    continueYes.onClick(game, &GameManagerSolitaire::OnClickContinueYesBtn);
}

}  // namespace qh::solitaire
