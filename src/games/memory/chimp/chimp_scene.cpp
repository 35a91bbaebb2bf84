/*
 * Builds the three scenes of the chimp test from kit parts: the game, its menu and the how-to-play
 * page. The builders make nodes and wire them up, while FifteenControler and MenuControler receive
 * the clicks and the handles they work with. In the game scene the controller is added before the
 * board, figures, controls and panels, because the helpers that build those store handles in it
 * and tie their buttons to it. A chosen mode is kept in the preferences, so the game scene can be
 * built again without naming it.
 */
#include "games/memory/chimp/chimp_scene.h"

#include <fmt/format.h>

#include "core/menu_animation.h"
#include "core/scene_names.h"
#include "games/memory/chimp/fifteen_controler.h"
#include "games/memory/chimp/menu_controler.h"
#include "games/memory/chimp/rules/chimp_rules.h"
#include "kit/fields.h"
#include "kit/help_overlay.h"
#include "kit/page.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::chimp {
namespace {

constexpr float kBadgeSize = 44;

// Shared by the game's help overlay and the how-to-play page, so a change here shows in both.
const std::vector<kit::HelpLine> kHelpLines = {
    {kit::icon::kGridOn, "Numbers from 1 up show on the board for a moment."},
    {kit::icon::kTouchApp, "Once they hide, tap them in order: 1, 2, 3 and on."},
    {kit::icon::kTimer, "Beat the bar. Each level you clear adds a number."},
};

// `from` is the starting scale on both axes. OutBack runs a little past full size before it
// settles, which gives the pop.
MenuAnimation::Settings popSettings(float from, float seconds) {
    return {.effectTime = seconds, .startScale = Vec2{from}, .scaleCurve = Ease::OutBack};
}

/// A card over a dimmed screen, which the game pops in.
struct Panel {
    Node& node;
    Node& body;
};

// The result has two parts for two uses: callers add text and buttons to the body, and the game
// shows or hides the whole panel through the node. It starts hidden.
Panel panel(Node& canvas, std::string name, std::string title) {
    Node& node = kit::area(canvas, std::move(name));
    node.setActive(false);
    node.add<Image>(kit::kInk.shaded(0.6f).withAlpha(0.7f));
    // Takes the pointer over the whole area, so that a tap beside the card does not reach the
    // board below.
    node.add<PointerTarget>();
    node.add<kit::Themed>(kit::kOnCard);
    Node& body = kit::card(node, "Card", kit::kWideGap, Insets::all(kit::kMargin));
    kit::sized(kit::label(body, "Title", std::move(title), kit::kTitle), 44);
    body.add<MenuAnimation>(popSettings(0.6f, 0.3f));
    // The size is worked out at layout, so the card follows a turned screen and text that is
    // filled in later. In portrait it is 460 wide, or less if the canvas without a gap on each
    // side is narrower.
    node.add<CustomLayout>([](Node& self) {
        // The card is looked up by name, so this must stay the name given to kit::card above.
        Node& card = *self.find("Card");
        const Vec2 wanted{Canvas::landscape() ? 560.0f : 460.0f, card.get<Stack>()->neededLength()};
        card.anchors = Anchors::centered(glm::min(wanted, self.size() - 2 * kit::kGap));
    });
    return {node, body};
}

/// A number on a coloured face, as the board shows it.
NumberButton numberFace(Node& parent, std::string name) {
    Node& node = kit::area(parent, std::move(name));
    NumberButton face;
    face.node = node;
    face.face = node.add<Image>(kWhite, Box{10});
    face.text =
        kit::label(node, "Number", "", {26, Typeface::ExtraBold, align::kCenter, false, 0.4f}, kBlack);
    return face;
}

/// A caption over a number face and a multiplier.
NumberButton levelTile(Node& parent, std::string name, std::string caption, Handle<Text>& multiplier) {
    Node& tile = kit::column(parent, std::move(name), 2, Insets::symmetric(8, 6));
    kit::raise(tile);
    // The palette is asked of the tile, after the raise, and not of the parent, so that the muted
    // colour fits the surface the caption stands on.
    kit::sized(kit::label(tile, "Caption", std::move(caption), kit::kCaption, kit::paletteOf(tile).muted),
               20);
    Node& line = kit::sized(kit::row(tile, "Line", 8), kBadgeSize);
    line.get<Stack>()->settings.alignment = 0.5f;
    NumberButton face = numberFace(kit::sized(kit::area(line, "Badge"), kBadgeSize), "Face");
    // The face goes back as the result and the multiplier through the reference parameter, so
    // callers pass in the game's own handle.
    multiplier = kit::sized(kit::label(line, "Multiplier", "", kit::kLabel), 44);
    return face;
}

// Makes all kMostNumbers buttons once and leaves them hidden, without a number or a place on the
// board. Later rounds can then reuse them through listButton.
void addBoard(Node& board, FifteenControler& game) {
    Node& body = kit::area(board, "PanelBody");
    // The cast comes before the division, since dividing whole numbers would drop the fraction and
    // change the board's shape.
    body.add<AspectFit>(static_cast<float>(kColumns) / kRows);
    body.add<Image>(kit::kSlate.withAlpha(0.35f), Box{kit::kRadius});
    game.PanelBody = body;
    for (int index = 0; index < kMostNumbers; ++index) {
        // Names count from 1 with two digits, so index 0 is Button01, while listButton and
        // ButtonClick count from 0.
        NumberButton button = numberFace(body, fmt::format("Button{:02}", index + 1));
        // The index is captured by value, because the loop variable is gone by the time a tap
        // comes.
        button.node->add<Button>().onClick(game, [&game, index] { game.ButtonClick(index); });
        button.node->add<MenuAnimation>(popSettings(0, 0.3f));
        button.node->setActive(false);
        game.listButton[static_cast<std::size_t>(index)] = button;
    }
}

// Both rows are built whichever mode is stored, and the game keeps a handle to each, so a change
// of mode needs no new nodes.
void addFigures(Node& stats, FifteenControler& game) {
    Node& growing = kit::row(stats, "EasyScoreUI");
    game.ButtonScore = levelTile(growing, "ButtonScore", "NUMBERS", game.MultiplyScore);
    game.ButtonHighScore = levelTile(growing, "ButtonHighScore", "BEST", game.MultiplyHighScore);
    game.easyScoreUI = growing;

    Node& classic = kit::row(stats, "ClassicScoreUI");
    game.classicChimpAttempts = kit::statTile(classic, "Attempts", "ATTEMPTS");
    game.classicChimpWins = kit::statTile(classic, "Wins", "WINS");
    game.classicChimpAverage = kit::statTile(classic, "Won", "WON", "0%");
    game.classicScoreUI = classic;
}

// A `mode` of 0 marks Growing and 1 marks Classic; any other value would mark neither.
void addControls(Node& controls, FifteenControler& game, int mode) {
    Node& column = kit::column(controls, "Bars", kit::kGap);
    Node& timer = kit::sized(kit::row(column, "Timer", 10), 24);
    kit::sized(kit::glyph(timer, "Icon", kit::icon::kTimer, 22, kit::kMutedOnInk), 24);
    game.TimerBar = kit::progressBar(timer, "TimerBar", kit::kAmber);
    Node& study = kit::sized(kit::row(column, "StudyTimerUI", 10), 24);
    kit::sized(kit::label(study, "Caption", "LOOK", kit::kCaption, kit::kMutedOnInk), 44);
    game.StudyTimerBar = kit::progressBar(study, "StudyTimerBar", kit::kTeal);
    game.StudyTimerUI = study;

    Node& modes = kit::sized(kit::row(column, "IsEasyISONToggle", 8), kit::kSmallestButton);
    Toggle& growing = kit::choice(modes, "Growing", "Growing", mode == 0);
    Toggle& classic = kit::choice(modes, "ClassicMode", "Classic", mode == 1);
    // Makes the handler for one toggle. The inner function copies classicOn, because the parameter
    // ends when switchTo returns.
    const auto switchTo = [&game](bool classicOn) {
        return [&game, classicOn](bool on) {
            // Drops the report of a toggle that goes off, and of one that goes on for the mode
            // already played. With is17Easy at 0, turning Classic on passes, since 0 is not 1, and
            // calls Toggle_Difficulty(true).
            if (!on || game.is17Easy == (classicOn ? 1 : 0)) return;
            game.Toggle_Difficulty(classicOn);
        };
    };
    growing.changed.subscribe(game, switchTo(false));
    classic.changed.subscribe(game, switchTo(true));
    game.IsEasyISONToggle = modes;
}

void addPanels(Node& canvas, FifteenControler& game) {
    const Panel over = panel(canvas, "PanelGameOver", "Game over");
    // The line starts empty; the game holds its handle to fill it in.
    game.gameOverLine = kit::paragraph(over.body, "Line", "");
    kit::sized(kit::button(over.body, "Replay", {"Play again", kit::icon::kRefresh, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(game, &FifteenControler::Replay_Click);
    kit::sized(kit::button(over.body, "Home", {"Home", kit::icon::kHome}), kit::kButtonHeight)
        .onClick(game, [] { scenes().load(scene_name::kHome); });
    kit::sized(kit::button(over.body, "Menu", {"Modes and help", {}, kit::Emphasis::Plain}),
               kit::kButtonHeight)
        .onClick(game, [] { scenes().load(kMenuScene); });
    // The game gets the outer node, not the card, so that the dimmed screen comes and goes with
    // the panel.
    game.PanelGameOver = over.node;

    const Panel paused = panel(canvas, "PanelGamePause", "Paused");
    kit::paragraph(paused.body, "Line", "The bar waits for you, and the numbers stay hidden.").color =
        kit::kMuted;
    kit::sized(kit::button(paused.body, "Resume", {"Resume", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(game, &FifteenControler::Play_Click);
    game.PanelGamePause = paused.node;
}

void addSound(Scene& scene, Node& bar) {
    Node& node = scene.add("SoundManager17");
    node.add<AudioSource>();
    auto& sound = node.add<SoundManager17>();
    sound.soundClick = resources().clip("Sounds/tick");
    sound.soundFail = resources().clip("Sounds/wrong");
    sound.soundFinish = resources().clip("Sounds/success");

    auto& buttons = bar.add<SoundButton17>();
    Button& on = kit::iconButton(bar, "SoundOn", kit::icon::kVolumeUp);
    Button& off = kit::iconButton(bar, "SoundOff", kit::icon::kVolumeOff);
    // A button shows the present state and a tap turns to the other one, so the "on" button calls
    // the method that turns the sound off, and the reverse.
    on.onClick(buttons, &SoundButton17::TurnMarrowindSoundOff);
    off.onClick(buttons, &SoundButton17::TurnMarrowindSoundOn);
    // The pair starts with the "on" button in view, and SoundButton17 gets handles to both so that
    // it can swap them.
    off.node().setActive(false);
    buttons.onButton = on.node();
    buttons.offButton = off.node();
}

}  // namespace

void buildChimpScene(Scene& scene, std::optional<int> mode) {
    // A given mode is stored before the line below reads it back, so that the toggles agree with
    // it. Without one, the mode stored earlier is kept.
    if (mode) prefs().setInt(FifteenControler::kModeKey, *mode);
    const int shownMode = prefs().getInt(FifteenControler::kModeKey);

    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    const kit::GamePage page = kit::gamePage(canvas, {.title = "Chimp test", .controlsHeight = 128});
    auto& game = page.node.add<FifteenControler>();
    page.bar.back.onClick(game, [] { scenes().load(scene_name::kHome); });
    addSound(scene, page.bar.node);
    Button& pause = kit::iconButton(page.bar.node, "ImagePause", kit::icon::kPause);
    pause.onClick(game, &FifteenControler::Pause_Click);
    // This handle is to the label inside the button, while pauseButton below is the button itself.
    game.ImagePause = kit::labelOf(pause);
    game.pauseButton = pause;
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);
    help.onClick(game, &FifteenControler::showHelperScreenBtn);

    addFigures(page.stats, game);
    addBoard(page.board, game);
    addControls(page.controls, game, shownMode);

    Button& start =
        kit::button(page.actions, "MasterStart", {"Start", kit::icon::kPlayArrow, kit::Emphasis::Primary});
    start.onClick(game, &FifteenControler::MasterStartButton);
    game.MasterStart = start.node();
    Button& classicStart = kit::button(page.actions, "ClassicStartButton",
                                       {"Start", kit::icon::kPlayArrow, kit::Emphasis::Primary});
    classicStart.onClick(game, &FifteenControler::ClassicFirstStartButton);
    game.ClassicStartButton = classicStart.node();
    // Holds the actions' place while no start button shows, so that the board keeps its size.
    Text& hint =
        kit::label(page.actions, "Hint", "Tap the numbers in order, from 1.", kit::kBody, kit::kMutedOnInk);
    // The function runs at layouts long after this builder has returned, so it keeps handles of
    // its own and no reference to the locals here.
    page.actions.add<CustomLayout>([hint = Handle<Node>(hint.node()), start = Handle<Node>(start.node()),
                                    classic = Handle<Node>(classicStart.node())](Node& self) {
        const bool shown = !start->active() && !classic->active();
        // Ends the cycle: layOutAgain leads to another pass through here, and without this return
        // each pass would ask for one more.
        if (hint->active() == shown) return;
        hint->setActive(shown);
        // The row was measured with the hint in its former state, so the scene needs another
        // layout.
        self.scene().layOutAgain();
    });

    addPanels(canvas, game);
    const kit::HelpOverlay overlay = kit::helpOverlay(canvas, "HelperScreenUI", {kHelpLines});
    overlay.close.onClick(game, &FifteenControler::closeHelperScreenBTN);
    game.HelperScreenUI = overlay.dialog.node();
}

void buildChimpMenuScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    Node& page = kit::area(canvas, "Page");
    auto& menu = page.add<MenuControler>();
    const kit::TopBar bar = kit::topBar(page, "Chimp test");
    bar.back.onClick(menu, [] { scenes().load(scene_name::kHome); });

    Node& body = kit::column(page, "Menu", kit::kWideGap,
                             Insets{kit::kMargin, kit::kTopBarHeight + 40, kit::kMargin, kit::kMargin});
    body.get<Stack>()->settings.alignment = 0.5f;
    menu.choices = body;
    kit::sized(kit::glyph(body, "Icon", "🐵", 110), 130);
    kit::sized(kit::label(body, "Name", "How far can you count from memory?", kit::kTitle), 80);
    kit::sized(kit::button(body, "Classic", {"Classic", kit::icon::kGridOn, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(menu, &MenuControler::Classic_Click);
    kit::sized(kit::button(body, "Challenge", {"Challenge", kit::icon::kEmojiEvents}), kit::kButtonHeight)
        .onClick(menu, &MenuControler::Challenge_Click);
    kit::sized(kit::button(body, "HowToPlay", {"How to play", kit::icon::kHelpOutline}), kit::kButtonHeight)
        .onClick(menu, &MenuControler::HowToPlay_Click);
    // Without a store link the button is left out altogether, rather than shown and disabled.
    if (!Common::storeLink.empty()) {
        kit::sized(kit::button(body, "More", {"More games", kit::icon::kOpenInNew, kit::Emphasis::Plain}),
                   kit::kButtonHeight)
            .onClick(menu, &MenuControler::More_Click);
    }
}

void buildHowToPlayScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    Node& page = kit::area(canvas, "Page");
    const kit::TopBar bar = kit::topBar(page, "How to play");
    // This scene has no controller, so the page node itself is what the click handlers are tied
    // to.
    bar.back.onClick(page, [] { scenes().load(kMenuScene); });
    Node& body = kit::column(page, "Steps", kit::kWideGap,
                             Insets{kit::kMargin, kit::kTopBarHeight + 24, kit::kMargin, kit::kMargin});
    Node& card = kit::card(body, "Card", kit::kWideGap, Insets::all(kit::kMargin));
    kit::sized(card, 0, 1);
    for (const kit::HelpLine& line : kHelpLines) {
        Node& row = kit::sized(kit::row(card, "Line", 20), 96);
        kit::sized(kit::glyph(row, "Icon", line.symbol, 44, kit::kTeal), 64);
        kit::label(row, "Text", line.text, kit::aligned(kit::kBody, align::kLeft));
    }
    Node& example = kit::sized(kit::row(card, "Example", 10), 64);
    example.get<Stack>()->settings.alignment = 0.5f;
    for (int number = 1; number <= 5; ++number) {
        Node& face = kit::sized(kit::area(example, "Number"), 56);
        // Face and number take their colours from growingColors for the same number, so the two
        // stay matched in the sample.
        face.add<Image>(growingColors(number).button, Box{10});
        kit::label(face, "Text", std::to_string(number), {26, Typeface::ExtraBold},
                   growingColors(number).text);
    }
    kit::sized(kit::button(body, "Back", {"Back to the menu", kit::icon::kArrowBack, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(page, [] { scenes().load(kMenuScene); });
}

}  // namespace qh::chimp
