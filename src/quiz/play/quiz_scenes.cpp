/*
 * Assembles the scenes of the news quizzes and of the category challenge, wiring a shared question
 * page to its panels, content and buttons. Each builder makes the canvas and the page first, then
 * fills the controller's views with panels, so the controller can show them without knowing how
 * they were made. A news quiz gets its questions from a loader component, while the challenge
 * reads its categories up front and gives the same handles to a grid and a wheel. In the challenge
 * one shared value records which chooser is in use, and a namespace variable carries it across a
 * scene reload.
 */
#include "quiz/play/quiz_scenes.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "kit/page.h"
#include "platform/device/alerts.h"
#include "platform/graphics/canvas.h"
#include "platform/net/network.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "quiz/play/category_choosers.h"
#include "quiz/play/kvr_dynamic_xml.h"
#include "quiz/play/quiz_page.h"
#include "quiz/play/scene_components.h"
#include "quiz/rules/quiz_results.h"

namespace qh::quiz {
namespace {

/// Quiet music under every quiz, carried from one quiz scene to the next.
void addMusic(Scene& scene) {
    Node& node = scene.add("Music");
    node.tag = "Music";
    auto& source = node.add<AudioSource>();
    source.clip = resources().clip("Sounds/music_quiz");
    source.loop = true;
    auto& music = node.add<KVRGlobalMusic>();
    music.volume = 0.35f;
}

/// Asks before a quiz is left half-way; with no question on screen yet there is nothing to lose.
void confirmLeaving(KVRGameController& controller, Button& back, std::string message,
                    std::function<void()> leave) {
    // Both callables are moved into the click handler, because it runs long after this function
    // has returned. The controller is captured by reference and must outlive the button's handler.
    back.onClick(controller, [&controller, message = std::move(message), leave = std::move(leave)] {
        // A finished game counts as nothing to lose too, so in both cases the player goes straight
        // to the main menu and `leave` is not called.
        if (!controller.shownQuestion() || controller.isGameOver()) {
            controller.MainMenu();
            return;
        }
        Alert alert{"Leave the quiz?", message};
        // `leave` runs only from this choice. The neutral one has an empty callback, so staying
        // changes nothing here.
        alert.positive = {"Leave", controller.guarded(leave)};
        alert.neutral = {"Stay", {}};
        alerts().show(std::move(alert));
    });
}

// Home is the primary button on panels where it stands alone, and a secondary one beside a button
// such as "Try again" or "Next category".
void addHomeButton(KVRGameController& controller, Dialog& panel, bool primary) {
    panelButton(panel, "Home", "Home", primary).onClick(controller, &KVRGameController::MainMenu);
}

/// The result panel's word that the result is kept, true to what the disk took.
class SavedClaim : public Component {
public:
    // Keeps a plain reference, so the text must live as long as this component. The caller meets
    // that by adding the component to the node that holds the text.
    explicit SavedClaim(Text& message) : message_(message) {}

    // The storage state is read on every update and not once, so the sentence changes by itself if
    // space is freed while the panel is open.
    void onUpdate() override {
        switch (prefs().trouble()) {
            case SaveTrouble::None: message_.text = "Your result is saved."; break;
            case SaveTrouble::DiskFull:
                message_.text = "Your result cannot be saved until some space is freed on the disk.";
                break;
            case SaveTrouble::NotWritable:
                message_.text = "Your result cannot be saved: Quillharbor may not write to its data folder.";
                break;
        }
    }

private:
    Text& message_;
};

// The stored flag is read while the scene is being built, so it has to be set before the daily
// scene loads. A value other than 1 means today's quiz, and the weekly quiz ignores the flag.
std::string newsTitle(QuizKind kind) {
    if (kind == QuizKind::Weekly) return "Weekly quiz";
    return prefs().getInt(key::kPlayingYesterday) == 1 ? "Yesterday\u2019s quiz" : "Daily quiz";
}

}  // namespace

KVRGameController& buildNewsQuiz(Scene& scene, QuizKind kind, const std::string& questionSets) {
    Node& canvas = kit::themedCanvas(scene);
    // One player with five lives; every question of the set is asked, easiest tier first.
    QuizPage page = quizPage(canvas, newsTitle(kind),
                             {.lives = 5,
                              .numberOfPlayers = 1,
                              .questionsPerGroup = 1000,
                              .dontRepeatQuestions = false,
                              .questionLimit = 1000});
    KVRGameController& controller = page.controller;
    QuizViews& views = controller.views;
    if (kind == QuizKind::Weekly) scene.add("Dates").add<QHDateCalculation>();

    // For a quiz that isn't weekly this message is only a starting value, because SavedClaim below
    // rewrites it on update. The weekly text stays as given.
    Dialog& victory = resultPanel(
        canvas, "VictoryCanvas", "\U0001F3C6", "Quiz complete",
        kind == QuizKind::Weekly ? "A new weekly quiz comes every Friday." : "Your result is saved.");
    addHomeButton(controller, victory, true);
    if (kind != QuizKind::Weekly) {
        // Relies on resultPanel naming its message node "Message". Renaming it there would break
        // this lookup and the placing of the note below.
        Node& message = *victory.body().find("Message");
        message.add<SavedClaim>(*message.get<Text>());
    }
    views.victoryCanvas = victory;
    if (kind == QuizKind::Daily) {
        // The note is made empty and inactive, and is handed over through `views.leftNote` to be
        // filled and shown later. It takes the message's position among the panel's children
        // instead of staying last, below the buttons.
        Text& note = kit::paragraph(victory.body(), "LeftNote", "", kit::aligned(kit::kBody, align::kCenter));
        if (Node* message = victory.body().find("Message"))
            note.node().setSiblingIndex(message->siblingIndex());
        note.node().setActive(false);
        views.leftNote = note;
    }

    Dialog& gameOver = resultPanel(canvas, "GameOverCanvas", "\U0001F494", "Out of lives",
                                   kind == QuizKind::Weekly ? "You can try this week\u2019s quiz again."
                                                            : "Better luck with the next quiz!");
    addHomeButton(controller, gameOver, true);
    views.gameOverCanvas = gameOver;
    // Only the weekly quiz gets a panel for leaving early, so for the daily quiz
    // `views.leftCanvas` is not set here.
    if (kind == QuizKind::Weekly) {
        Dialog& left =
            resultPanel(canvas, "LeftCanvas", "\U0001F6AA", "You left the quiz",
                        "Your answers are not kept, and this week\u2019s quiz stays open for you.");
        addHomeButton(controller, left, true);
        views.leftCanvas = left;
    }

    Dialog& error = kit::dialog(canvas, "ErrorCanvas", "The quiz could not be loaded");
    kit::paragraph(error.body(), "Message",
                   "Check your connection and try again. The quiz stays open for you.",
                   kit::aligned(kit::kBody, align::kCenter));
    // This dialog comes from the kit and not from resultPanel, so its "Buttons" row has to be made
    // by hand before the panelButton calls that follow.
    kit::sized(kit::row(error.body(), "Buttons", kit::kGap), kit::kButtonHeight);
    panelButton(error, "Retry", "Try again", true).onClick(controller, &KVRGameController::Restart);
    addHomeButton(controller, error, false);
    views.canvasError = error;

    // The loader and the controller hold each other, and the loader also needs the error dialog,
    // so this wiring comes after both exist. The same dialog is reachable from the loader and from
    // `views.canvasError`.
    auto& loader = scene.add("DynamicXML").add<KVRDynamicXML>();
    loader.xmlAddress = questionSets;
    loader.xmlLoadErrorCanvas = error;
    loader.gameController = controller;
    controller.dynamicXml = loader;
    controller.sourceLinkOpened = [] { network().analytics().log("Source_Link_Selected"); };

    // The scores bind it to their quit confirmation.
    views.quitButton = page.back;
    addMusic(scene);
    return controller;
}

}  // namespace qh::quiz

namespace qh::quiz {
namespace {

// `name` serves as the node name, the visible title and the name that gridProgress turns into a
// stored key. Changing one therefore also changes which stored win is looked up.
struct CategoryContent {
    const char* name;
    const char* file;
    const char* icon;
    Color color;
};

// Each category's colour carries white text.
constexpr CategoryContent kCategories[] = {
    {"Animals", "categories/animals", "\U0001F98A", Color::hex(0x2E7D4F)},
    {"Food", "categories/food", "\U0001F35D", Color::hex(0xB5532A)},
    {"History", "categories/history", "\U0001F3DB", Color::hex(0x7A5230)},
    {"Myths", "categories/myths", "\U0001F409", Color::hex(0x6B3FA0)},
    {"Space", "categories/space", "\U0001FA90", Color::hex(0x27345A)},
    {"Words", "categories/words", "\U0001F4D6", Color::hex(0x0B7A75)},
};

/// Keeps the quiz out of the frame while a chooser covers it.
class QuizBehindChoosers : public Component {
public:
    // The choosers are held as plain pointers, so they must live as long as this component. They
    // are all made under the canvas that carries it.
    QuizBehindChoosers(Node& quiz, std::vector<Node*> choosers)
        : quiz_(quiz), choosers_(std::move(choosers)) {}

protected:
    void onUpdate() override {
        const bool covered =
            std::ranges::any_of(choosers_, [](const Node* chooser) { return chooser->active(); });
        // The quiz should be active exactly when it is not covered, so equal values mean it is in
        // the wrong state. For example, active and covered are both true just after a chooser
        // opens, and the quiz is switched off; otherwise nothing is written.
        if (quiz_->active() == covered) quiz_->setActive(!covered);
    }

private:
    Handle<Node> quiz_;
    std::vector<Node*> choosers_;
};

/// Where the challenge opens when its scene loads again.
enum class Chooser { Menu, Grid, Wheel };
// Lives outside the scene because everything inside the scene is rebuilt on a reload. It is set
// just before a restart and put back to Menu when the new scene reads it.
Chooser reopenAt = Chooser::Menu;

// The order of the result matters: gridProgress treats each category as the key to the next one.
// The table comes first and Arithmetic last, which makes seven.
std::vector<Handle<Category>> addCategories(Scene& scene) {
    Node& holder = scene.add("Categories");
    std::vector<Handle<Category>> categories;
    for (const auto& content : kCategories) {
        auto& category = holder.addChild(content.name).add<Category>();
        category.categoryName = content.name;
        category.categoryIcon = content.icon;
        category.categoryColor = content.color;
        // When loading fails, questions already read are dropped, but the category still joins the
        // list. The positions of those after it, and so the order of unlocking, stay the same.
        if (!category.LoadXml(resources().text(content.file).value_or(""), false)) {
            category.questions.clear();
        }
        categories.emplace_back(category);
    }
    Node& sums = holder.addChild("Arithmetic");
    auto& category = sums.add<Category>();
    category.categoryName = "Arithmetic";
    category.categoryIcon = "\U0001F522";
    category.categoryColor = Color::hex(0x2667C9);
    // Arithmetic has no content file. A CategoryMath component sits beside the Category on the
    // same node and is given the same name.
    auto& math = sums.add<CategoryMath>();
    math.categoryName = category.categoryName;
    categories.emplace_back(category);
    return categories;
}

// Used by the grid as its factory for buttons. The icon glyph is created blank, so its symbol has
// to be set after this returns.
Button& categoryButton(Node& grid, const Category& category) {
    Button& button = kit::button(grid, category.categoryName, {"", {}, kit::Emphasis::Strong});
    Node& node = button.node();
    Text& text = *node.find("Text")->get<Text>();
    text.color = kWhite;
    text.style = {20, Typeface::Bold, align::kCenter, true, 0.5f};
    // The name takes the lower 45 percent of the button and the icon the rest. In a cell 150 high
    // the split is at 67.5, so the name spans 6 to 67.5 and the icon 67.5 to 142.
    text.node().anchors = {{Vec2{0}, {1, 0.45f}}, {{8, 6}, {-8, 0}}};
    Text& icon = kit::glyph(node, "Icon", "", 40, kWhite);
    icon.node().anchors = {{{0, 0.45f}, Vec2{1}}, {{8, 0}, {-8, -8}}};
    return button;
}

/// One slice of the wheel. Its name and icon go in a layer above every slice, turned to the slice's middle.
Node& wheelSlice(Node& wheel, const Category& category, const KVRCategorySelector& selector) {
    Node& slice = kit::area(wheel, category.categoryName);
    slice.addChild("Slice", Anchors::fill()).add<Image>(category.categoryColor, Box{1000});
    // The first slice creates the layer, and each call moves it back to the end. With children
    // slice, Labels, slice the count is 3, so Labels goes to index 2 and the new slice stays
    // beneath it.
    Node* labels = wheel.find("Labels");
    if (!labels) labels = &kit::area(wheel, "Labels");
    labels->setSiblingIndex(static_cast<int>(wheel.children().size()) - 1);
    // A thin gap marks where each slice begins.
    Node& edge = kit::area(*labels, category.categoryName + "Edge");
    edge.addChild("Line", {{{0.5f, 0.5f}, {0.5f, 1}}, {{-1.5f, 0}, {1.5f, 0}}}).add<Image>(kit::kPaper);
    Node& face = kit::area(*labels, category.categoryName);
    Text& icon = kit::glyph(face, "Icon", category.categoryIcon, 30, kWhite);
    icon.node().anchors = {{{0.5f, 0.5f}, {0.5f, 0.5f}}, {{-24, 0}, {24, 0}}};
    Text& name = kit::label(face, "Text", category.categoryName,
                            {15, Typeface::Bold, align::kCenter, false, 0.5f}, kWhite);
    // Runs at layout time because slices turn and drop out during play, and the labels, being in
    // another layer, have to follow them.
    face.add<CustomLayout>(
        [&slice, &selector, &edge, &icon, &name, symbol = category.categoryIcon](Node& self) {
            // A slice's rotation marks its starting edge, so half an angle back is its middle.
            // With slices of 60 degrees, one at 120 gets its label at 90.
            self.rotation = slice.rotation - selector.sliceAngle() / 2;
            // An inactive slice is one already played. Its label doesn't vanish with it, so it can
            // turn into a muted check mark.
            const bool played = !slice.active();
            icon.text = played ? kit::icon::kCheckCircle : symbol;
            icon.color = played ? kit::kMuted : kWhite;
            name.color = played ? kit::kMuted : kWhite;
            edge.rotation = slice.rotation;
            // Positions scale with the disc. At a radius of 150 the icon is centred 114 from the
            // middle, spanning 92 to 136, and the name at 75, spanning 64 to 86, so the two don't
            // overlap.
            const float radius = self.size().y / 2;
            icon.node().anchors.offsets = {{-22, radius * 0.76f - 22}, {22, radius * 0.76f + 22}};
            name.node().anchors = {{{0.5f, 0.5f}, {0.5f, 0.5f}},
                                   {{-50, radius * 0.5f - 11}, {50, radius * 0.5f + 11}}};
        });
    return slice;
}

/// How far the grid has come: the categories won, and which win opens the next one. The first few are
/// open from the start, and each one after them opens when the one before it is won.
std::string gridProgress(const std::vector<Handle<Category>>& categories, int startingCategories) {
    const auto won = [](const Handle<Category>& category) {
        return prefs().getInt(completionKey(category->categoryName)) == 1;
    };
    const auto count = std::ranges::count_if(categories, won);
    // Starting at 1 or later keeps `i - 1` valid even if no category is open from the start. The
    // first category whose predecessor isn't won decides the text: with three open and only
    // Animals and Food won, it reads "2 of 7 won. Win History to open Myths."
    for (std::size_t i = static_cast<std::size_t>(std::max(startingCategories, 1)); i < categories.size();
         ++i) {
        if (!won(categories[i - 1])) {
            return fmt::format("{} of {} won. Win {} to open {}.", count, categories.size(),
                               categories[i - 1]->categoryName, categories[i]->categoryName);
        }
    }
    return fmt::format("{} of {} won. Every category is open.", count, categories.size());
}

/// A screen over the quiz, with its own bar.
struct Screen {
    // The references point to nodes held by the scene, so a Screen can be returned and copied
    // freely while the scene lives.
    Node& node;
    kit::TopBar bar;
    Node& body;
};

Screen screen(Node& canvas, std::string name, std::string title,
              std::string backIcon = kit::icon::kArrowBack) {
    Node& node = kit::area(canvas, std::move(name));
    node.add<Image>(kit::kPaper);
    node.add<PointerTarget>();
    kit::TopBar bar = kit::topBar(node, std::move(title), std::move(backIcon));
    // The top inset clears the bar and leaves 8 more, and the other sides get the usual margin.
    Node& body = node.addChild(
        "Body", Anchors::fill({kit::kMargin, kit::kTopBarHeight + 8, kit::kMargin, kit::kMargin}));
    return {node, bar, body};
}

Button& menuChoice(Node& parent, std::string name, std::string title, std::string caption, std::string icon,
                   Color color) {
    Button& button = kit::button(parent, std::move(name), {"", {}, kit::Emphasis::Plain});
    Node& node = button.node();
    node.add<Image>(color, Box{kit::kCardRadius});
    // The button's own label is emptied because a title and a caption drawn separately take its
    // place.
    node.find("Text")->get<Text>()->text.clear();
    Text& glyph = kit::glyph(node, "Icon", std::move(icon), 56, kWhite);
    glyph.node().anchors = Anchors::pinned({0, 0.5f}, {96, 96}, {16, 0});
    Text& heading =
        kit::label(node, "Title", std::move(title), kit::aligned(kit::kTitle, align::kLeft), kWhite);
    // The icon starts at 16 and is 96 wide, so it ends at 112, and text from 124 leaves a gap of
    // 12. The title has the upper half and the caption the lower.
    heading.node().anchors = {{{0, 0.5f}, {1, 1}}, {{124, 0}, {-16, -16}}};
    Text& line = kit::label(node, "Caption", std::move(caption), kit::aligned(kit::kBody, {0, 1}),
                            kWhite.withAlpha(0.85f));
    line.node().anchors = {{{0, 0}, {1, 0.5f}}, {{124, 12}, {-16, -4}}};
    return button;
}

/// The wheel that picks three categories in a row, with its round line and the button that plays the slice.
Screen wheelChooser(Node& canvas, const std::vector<Handle<Category>>& categories,
                    KVRGameController& controller) {
    Screen wheel = screen(canvas, "WheelChooser", "Spin the wheel");
    Node& wheelArea = kit::area(wheel.body, "CategoryWheel");
    // A disc turns without changing, so the base and the hub stay out of the turning nodes, which cost more
    // to draw. The base shows a category already played as a grey slice.
    Node& base = wheelArea.addChild("Base");
    base.add<Image>(kit::kLine, Box{1000});
    Node& holder = wheelArea.addChild("WheelHolder");
    // The disc with its slices and labels turns as one picture.
    holder.addChild("Wheel", Anchors::fill()).paintedAsOne = true;
    Node& hub = wheelArea.addChild("Hub");
    hub.add<Image>(kit::kPaper, Box{22});
    hub.addChild("Dot", Anchors::centered(Vec2{20})).add<Image>(kit::kAmber, Box{10});
    Node& pointer = kit::glyph(wheelArea, "Pointer", "\u25BC", 40, kit::kAmber).node();
    Text& round = kit::label(wheelArea, "Round", "", kit::kLabel);
    Button& spin =
        kit::button(wheelArea, "Play", {"Play this category", kit::icon::kPlayArrow, kit::Emphasis::Primary});
    auto& selector = wheel.node.add<KVRCategorySelector>();
    wheelArea.add<CustomLayout>([&base, &holder, &hub, &pointer, &round, &spin, &selector](Node& self) {
        // The middle of the chosen slice, not its edge, stops under the pointer.
        holder.rotation = selector.sliceAngle() / 2;
        const Rect whole = self.rect();
        const bool landscape = Canvas::landscape();
        // Portrait keeps 200 of the height for the pointer, the round line and the button. An area
        // of 400 by 700 gives a side of 400 and a diameter of 384; the diameter never goes below
        // 120, however small the area.
        const float side = std::min(landscape ? whole.size().x * 0.55f : whole.size().x,
                                    whole.size().y - (landscape ? 40 : 200));
        const float diameter = std::max(120.0f, side - 16);
        const Vec2 centre = landscape ? Vec2{whole.min.x + diameter / 2 + 8, whole.center().y}
                                      : Vec2{whole.center().x, whole.max.y - 40 - diameter / 2};
        holder.anchors = Anchors::exactly(Rect::around(centre, Vec2{diameter}), whole);
        // A little inside the slices, so that its edge shows nowhere along theirs.
        base.anchors = Anchors::exactly(Rect::around(centre, Vec2{diameter - 3}), whole);
        hub.anchors = Anchors::exactly(Rect::around(centre, Vec2{44}), whole);
        pointer.anchors =
            Anchors::exactly(Rect::around(centre + Vec2{0, diameter / 2 + 14}, {44, 44}), whole);
        // The space left beside the disc in landscape, or below it in portrait. The button and the
        // round line are placed around its middle, 8 apart.
        const Rect side2 = landscape ? Rect{{centre.x + diameter / 2 + 24, whole.min.y}, whole.max}
                                     : Rect{whole.min, {whole.max.x, centre.y - diameter / 2 - 8}};
        round.node().anchors = Anchors::exactly(
            {{side2.min.x, side2.center().y + 8}, {side2.max.x, side2.center().y + 48}}, whole);
        spin.node().anchors =
            Anchors::exactly({{side2.min.x, side2.center().y - 68}, {side2.max.x, side2.center().y}}, whole);
    });
    selector.categories = categories;
    // The return type is written out because a lambda would otherwise deduce a plain Node and try
    // to copy the slice.
    selector.makeSlice = [&selector](Node& disc, const Category& category) -> Node& {
        return wheelSlice(disc, category, selector);
    };
    selector.soundVictory = controller.soundVictory;
    round.node().add<CustomLayout>([&round, &selector](Node&) {
        // The index can reach the end of the list, and then the line shows no name instead of
        // reading past it. An index of 1 shows as round 2.
        const auto* chosen =
            selector.currentCategory() < static_cast<int>(selector.categories.size())
                ? selector.categories[static_cast<std::size_t>(selector.currentCategory())].get()
                : nullptr;
        round.text = fmt::format("Round {} of {}: {}", selector.currentCategory() + 1,
                                 selector.categoriesToVictory, chosen ? chosen->categoryName : "");
    });
    // The capture binds to the node itself and not to the local Screen, which is gone by the time
    // of the click. Hiding the wheel is what lets QuizBehindChoosers bring the quiz back.
    spin.onClick(selector, [&selector, &wheel = wheel.node] {
        selector.StartGame();
        wheel.setActive(false);
    });
    wheel.node.setActive(false);
    return wheel;
}

}  // namespace

KVRGameController& buildCategoryChallenge(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    QuizPage page =
        quizPage(canvas, "General trivia", {.lives = 3, .numberOfPlayers = 1, .questionLimit = 10});
    KVRGameController& controller = page.controller;
    QuizViews& views = controller.views;
    Text& title = page.title;
    // The general title stays until the controller has a category, and then follows its name.
    title.node().add<CustomLayout>([&title, &controller](Node&) {
        if (!controller.currentCategory().empty()) title.text = controller.currentCategory();
    });
    std::vector<Handle<Category>> categories = addCategories(scene);

    // The menu of the two ways to play, shown until a category starts.
    Screen menu = screen(canvas, "CategoryMenu", "General trivia");
    menu.bar.back.onClick(controller, &KVRGameController::MainMenu);
    Node& choices = kit::column(menu.body, "Choices", kit::kWideGap);
    choices.get<Stack>()->settings.alignment = 0.5f;
    // Worked out once per scene build, so a new win appears here after the next reload. A
    // temporary grid supplies the default number of open categories, because the real one is made
    // further down and keeps that default.
    const std::string progress = gridProgress(categories, KVRCategoryGrid{}.startingCategories);
    Button& toGrid = kit::sized(
        menuChoice(choices, "Categories", "Categories", progress, kit::icon::kGridOn, kit::kTeal), 150);
    Button& toWheel = kit::sized(
        menuChoice(choices, "SpinTheWheel", "Spin the wheel",
                   "Three categories in a row, chosen by the wheel.", kit::icon::kRefresh, kit::kInk),
        150);
    views.startCanvas = menu.node;

    Screen grid = screen(canvas, "GridChooser", "Categories");
    Node& cells = kit::area(grid.body, "CategoryGrid");
    // Starts with the portrait column count. The seven categories fill four rows in portrait and
    // two in landscape.
    cells.add<Grid>(Grid::Settings{.columns = 2, .gap = kit::kGap, .cellAspect = 1.5f});
    auto& dynamicGrid = cells.add<KVRDynamicGrid>();
    dynamicGrid.portraitColumns = 2;
    dynamicGrid.portraitCell = {234, 150};
    dynamicGrid.landscapeColumns = 4;
    dynamicGrid.landscapeCell = {200, 130};
    auto& gridChooser = grid.node.add<KVRCategoryGrid>();
    gridChooser.categories = categories;
    gridChooser.makeButton = categoryButton;
    grid.node.setActive(false);

    Screen wheel = wheelChooser(canvas, categories, controller);
    auto& selector = *wheel.node.get<KVRCategorySelector>();

    // Shared ownership lets every copy of the callbacks below see the same value after this
    // function has returned.
    const auto current = std::make_shared<Chooser>(Chooser::Menu);
    // Shows one chooser and hides the other two. Starting a category does not go through here, so
    // `current` still tells which chooser the quiz was started from.
    const auto open = [current, menu = menu.node.get<Image>(), &grid = grid.node,
                       &wheel = wheel.node](Chooser which) {
        *current = which;
        menu->node().setActive(which == Chooser::Menu);
        grid.setActive(which == Chooser::Grid);
        wheel.setActive(which == Chooser::Wheel);
    };
    // Sits on the canvas and not on the page node, since that is the node it switches off.
    canvas.add<QuizBehindChoosers>(page.node, std::vector<Node*>{&menu.node, &grid.node, &wheel.node});
    toGrid.onClick(controller, [open] { open(Chooser::Grid); });
    toWheel.onClick(controller, [open] { open(Chooser::Wheel); });
    grid.bar.back.onClick(controller, [open] { open(Chooser::Menu); });
    wheel.bar.back.onClick(controller, [open] { open(Chooser::Menu); });

    // The chooser must be recorded before the restart, because `current` belongs to the scene
    // being replaced.
    const auto reload = [current, &controller] {
        reopenAt = *current;
        controller.Restart();
    };
    Dialog& victory = resultPanel(canvas, "VictoryCanvas", "\U0001F3C5", "Category won!", "");
    panelButton(victory, "Next", "Next category", true)
        .onClick(controller, [current, reload, &victory, open] {
            // The wheel's rounds and played slices live in its selector, so the next round must
            // stay in this scene. From the grid a reload is right, and it also refreshes the
            // progress line.
            if (*current == Chooser::Wheel) {
                victory.hide();
                open(Chooser::Wheel);
            } else {
                reload();
            }
        });
    addHomeButton(controller, victory, false);
    views.victoryCanvas = victory;

    Dialog& finale = resultPanel(canvas, "ChallengeCanvas", "\U0001F3C6", "Challenge complete!",
                                 "You won three categories in a row.");
    // Calls Restart directly, without recording a chooser, so a completed challenge starts again
    // from the menu.
    panelButton(finale, "Again", "Play again", true).onClick(controller, &KVRGameController::Restart);
    addHomeButton(controller, finale, false);
    selector.victoryCanvas = finale;

    Dialog& gameOver = resultPanel(canvas, "GameOverCanvas", "\U0001F494", "Out of lives", "");
    // Returns to the chooser that was in use. On the wheel the rebuilt selector has no rounds
    // behind it, so losing a category ends the row of three.
    panelButton(gameOver, "Retry", "Try again", true).onClick(controller, reload);
    addHomeButton(controller, gameOver, false);
    views.gameOverCanvas = gameOver;

    // Leaving a category half-way goes back to its chooser, not to the main menu, and like a retry
    // it discards the wheel's earlier rounds.
    confirmLeaving(controller, page.back, "This category ends here.", reload);
    // A challenge reloaded from its own panels comes back to the chooser that was in use, once.
    open(std::exchange(reopenAt, Chooser::Menu));
    addMusic(scene);
    return controller;
}

}  // namespace qh::quiz
