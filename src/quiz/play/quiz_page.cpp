/*
 * Builds the quiz screen and the frame of its result panels. quizPage creates the controller
 * before the helpers run; they add the parts of the page, put handles to them in controller.views
 * and wire their buttons to controller methods. Positions come later, when the custom layouts run:
 * arrange places the parts on the page and arrangeCard the contents of the question card. Node
 * names are a contract, because the controller looks up paths such as "ScoreTexts/TextScore" and
 * children named "Text" or "Image".
 */
#include "quiz/play/quiz_page.h"

#include <algorithm>

#include "core/stored_keys.h"
#include "kit/page.h"
#include "platform/animation/tween.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "quiz/play/scene_components.h"

namespace qh::quiz {
namespace {

constexpr int kAnswerButtons = 6;
constexpr float kProgressHeight = 40;
constexpr float kStatsHeight = 84;
constexpr float kTimerHeight = 24;
constexpr float kAnswerHeight = 60;
constexpr float kAnswerGap = 10;
// The left column's share of the width in landscape, where the answers stand beside the card.
constexpr float kLandscapeSplit = 0.54f;
constexpr TextStyle kQuestionStyle{26, Typeface::Bold, align::kCenter, true, 0.5f, 1.2f};

/// The parts that the page's layout places.
struct Parts {
    Node* bar;
    Node* progress;
    Node* stats;
    Node* timer;
    Node* card;
    Node* answerArea;
    // Read for their height but not placed: `answers` and `explanation` lie inside `answerArea`.
    Node* answers;
    Node* explanation;
};

int shownAnswers(const Node& answers) {
    return static_cast<int>(std::ranges::count_if(answers.children(), &Node::active));
}

float answersHeight(int count) {
    // Four answers take 4 * 60 + 3 * 10 = 270. The max keeps a count of 0 from adding a negative
    // gap.
    return static_cast<float>(count) * kAnswerHeight +
           static_cast<float>(std::max(0, count - 1)) * kAnswerGap;
}

void arrange(Node& page, const Parts& parts, int& lastCount) {
    const Rect whole = page.rect();
    const auto put = [&](Node* part, const Rect& rect) { part->anchors = Anchors::exactly(rect, whole); };
    // While the answers are hidden the last count stands, so the answer area does not take its
    // size from buttons that are out of sight. The floor of 1 keeps room for one button when none
    // is active.
    if (parts.answers->active()) lastCount = std::max(1, shownAnswers(*parts.answers));
    const float needed = parts.explanation->active() ? parts.explanation->get<Stack>()->neededLength()
                                                     : answersHeight(lastCount);

    put(parts.bar, {{whole.min.x, whole.max.y - kit::kTopBarHeight}, whole.max});
    Rect left = Insets{kit::kMargin, kit::kTopBarHeight, kit::kMargin, kit::kMargin}.inside(whole);
    // Copied before the strips are cut from `left`, so in landscape the right column keeps the
    // full height below the top bar.
    Rect right = left;
    if (Canvas::landscape()) {
        const float split = left.min.x + left.size().x * kLandscapeSplit;
        right.min.x = split + kit::kMargin / 2;
        left.max.x = split - kit::kMargin / 2;
    }
    // Cuts a strip off the top and leaves a gap beneath it. The rectangle is changed in place, so
    // the order of the calls is the order down the page; y grows upwards, and max.y is the top
    // edge.
    const auto fromTop = [](Rect& rect, float height) {
        const Rect strip{{rect.min.x, rect.max.y - height}, rect.max};
        rect.max.y -= height + kit::kGap;
        return strip;
    };
    put(parts.progress, fromTop(left, kProgressHeight));
    put(parts.stats, fromTop(left, kStatsHeight));
    put(parts.timer, fromTop(left, kTimerHeight));
    if (Canvas::landscape()) {
        put(parts.card, left);
        // Answers are centred in their column and cut down to its height if they need more.
        const float height = std::min(needed, right.size().y);
        put(parts.answerArea,
            {{right.min.x, right.center().y - height / 2}, {right.max.x, right.center().y + height / 2}});
    } else {
        // At most 62 percent goes to the answers, so the question keeps some room: of 500 left,
        // six buttons need 410 and get 310, four get their full 270.
        const float height = std::min(needed, left.size().y * 0.62f);
        put(parts.answerArea, {left.min, {left.max.x, left.min.y + height}});
        left.min.y += height + kit::kWideGap;
        put(parts.card, left);
    }
}

/// The picture, when there is one, takes the top of the card and the text the rest.
void arrangeCard(Node& card, Node& text, Node& image, Node& sound) {
    const Rect whole = card.rect();
    Rect room = Insets::all(20).inside(whole);
    sound.anchors = Anchors::pinned({1, 1}, Vec2{kit::kSmallestButton}, {-6, -6});
    // Narrows the room before picture and text are placed, so that both give way to the sound
    // button in the corner.
    if (sound.active()) room.max.x -= 40;
    if (image.active()) {
        const float height = room.size().y * 0.45f;
        image.anchors = Anchors::exactly({{room.min.x, room.max.y - height}, room.max}, whole);
        room.max.y -= height + kit::kGap;
    }
    text.anchors = Anchors::exactly(room, whole);
}

// Slots count from 0 and node names from 1, so slot 0 is "Answer1". The picture and the sound
// button start hidden, and the button's own Image is handed back as the surface that resetAnswer
// and markAnswer colour.
QuizViews::AnswerView answerButton(Node& answers, int slot, KVRGameController& controller) {
    Button& button =
        kit::button(answers, "Answer" + std::to_string(slot + 1), {"", {}, kit::Emphasis::Secondary});
    kit::sized(button, kAnswerHeight);
    Node& node = button.node();
    // Answers that were tried stay readable in their colour.
    node.get<kit::ControlFeedback>()->disabledOpacity = 0.8f;
    Text& text = *node.find("Text")->get<Text>();
    text.style = {20, Typeface::SemiBold, align::kCenter, true, 0.6f, 1.15f};
    // The side margins of 56 keep the text clear of the picture, which spans 8 to 52.
    text.node().anchors = Anchors::fill(Insets::symmetric(56, 4));
    Image& picture =
        node.addChild("Image", Anchors::pinned({0, 0.5f}, Vec2{44}, {8, 0})).add<Image>(Sprite{});
    picture.node().setActive(false);
    Button& sound = kit::iconButton(node, "ButtonPlaySound", kit::icon::kVolumeUp);
    sound.node().anchors = Anchors::pinned({1, 0.5f}, Vec2{kit::kSmallestButton}, {0, 0});
    sound.node().setActive(false);
    sound.onClick(controller, [&controller, slot] { controller.PlayAnswerSound(slot); });
    return {button, text, node.get<Image>(), picture.node(), sound.node()};
}

void statFigure(Node& stats, std::string name, std::string caption, Handle<Text>& figure) {
    Text& text = kit::statTile(stats, std::move(name), std::move(caption));
    figure = text;
}

}  // namespace

// Gives the panel an emblem, an optional message, a date above three figures, and an empty row for
// buttons that panelButton fills. An empty message adds no node. sayLeftEarly swaps the text of
// "Icon" in the body, so the emblem has to keep that name.
Dialog& resultPanel(Node& canvas, std::string name, std::string icon, std::string title,
                    std::string message) {
    Dialog& panel = kit::dialog(canvas, std::move(name), std::move(title));
    Node& body = panel.body();
    Text& emblem = kit::sized(kit::glyph(body, "Icon", std::move(icon), 56), 64);
    emblem.node().setSiblingIndex(0);
    if (!message.empty()) {
        kit::paragraph(body, "Message", std::move(message), kit::aligned(kit::kBody, align::kCenter));
    }
    // The figures are found by their paths below "ScoreTexts".
    Node& texts = kit::sized(kit::area(body, "ScoreTexts"), 24 + kit::kGap + 84);
    Text& date = kit::label(texts, "QuizDate", "", kit::kCaption, kit::kMuted);
    std::vector<Node*> tiles;
    kit::statTile(texts, "TextScore", "SCORE");
    kit::statTile(texts, "Correct", "CORRECT", "0 / 0");
    kit::statTile(texts, "TextHighScore", "BEST");
    // Listed from left to right, as the layout below places them by index.
    for (const char* figure : {"TextScore", "Correct", "TextHighScore"}) tiles.push_back(texts.find(figure));
    // The vector is local and so is captured by value; `date` refers to a component in the node
    // tree, which outlives this call.
    texts.add<CustomLayout>([&date, tiles](Node& self) {
        const Rect whole = self.rect();
        date.node().anchors = Anchors::top(24);
        const float width = (whole.size().x - 2 * kit::kGap) / 3;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const float x = whole.min.x + static_cast<float>(i) * (width + kit::kGap);
            tiles[i]->anchors = Anchors::exactly({{x, whole.min.y}, {x + width, whole.min.y + 84}}, whole);
        }
    });
    kit::sized(kit::row(body, "Buttons", kit::kGap), kit::kButtonHeight);
    return panel;
}

// The panel has to hold the row "Buttons" that resultPanel makes, as the result of the lookup is
// used directly.
Button& panelButton(Dialog& panel, std::string name, std::string label, bool primary) {
    return kit::button(*panel.body().find("Buttons"), std::move(name),
                       {std::move(label), {}, primary ? kit::Emphasis::Primary : kit::Emphasis::Secondary});
}

namespace {

/// The read-aloud and sound switches in the top bar, with the source that plays the questions' sounds.
void soundSwitches(Node& bar, KVRGameController& controller) {
    QuizViews& views = controller.views;
    Scene& scene = bar.scene();
    Button& talking = kit::iconButton(bar, "TalkingBTN", kit::icon::kRecordVoiceOver);
    talking.onClick(controller, &KVRGameController::ToggleTalkingBTN);
    views.talkingBTN = *talking.node().find("Icon")->get<Text>();
    Button& soundButton = kit::iconButton(bar, "SoundButton", kit::icon::kVolumeUp);

    Node& soundNode = scene.add("Sound");
    soundNode.tag = "Sound";
    auto& source = soundNode.add<AudioSource>();
    auto& toggle = soundButton.node().add<KVRToggleSound>();
    toggle.soundObject = source;
    toggle.icon = *soundButton.node().find("Icon")->get<Text>();
    soundButton.onClick(toggle, &KVRToggleSound::ToggleSound);
}

/// Numbered tabs in a strip that scrolls to the current one.
Node& progressStrip(Node& page, QuizViews& views) {
    Node& viewport = kit::area(page, "Progress");
    viewport.clipsChildren = true;
    // scrollProgress moves this inner node and takes the visible width from its parent, so the
    // strip must stay directly inside the clipping viewport. The viewport is what the page places,
    // hence the return value.
    Node& progress = kit::area(viewport, "ProgressObject");
    views.progress = progress;
    Node& ring = progress.addChild("Ring");
    ring.add<Image>(kit::kTeal, Box{12, 3});
    ring.setActive(false);
    views.progressRing = ring;
    // Run by setProgressTabCount for each tab it adds. paintTab needs the Image for the surface
    // and the child named "Text" for the number.
    views.makeTab = [](Node& row, int number) -> Node& {
        Node& tab = kit::area(row, "Tab" + std::to_string(number));
        tab.add<Image>(kit::kLine, Box{10});
        tab.add<Tweener>();
        kit::label(tab, "Text", std::to_string(number), {15, Typeface::SemiBold, align::kCenter, false, 0.6f},
                   kit::kMuted);
        return tab;
    };

    return viewport;
}

Node& statsRow(Node& page, QuizViews& views) {
    Node& stats = kit::row(page, "Stats", kit::kGap);
    QuizViews::PlayerView player;
    statFigure(stats, "Score", "SCORE", player.scoreText);
    Text* worth = nullptr;
    {
        Handle<Text> figure;
        statFigure(stats, "Bonus", "WORTH", figure);
        // The text belongs to the node tree, so the pointer stays good after the local handle is
        // gone.
        worth = figure.get();
    }
    views.bonusText = *worth;
    views.bonus = *worth->node().parent();
    statFigure(stats, "Lives", "LIVES", player.livesText);
    player.livesText->color = kit::kRed;
    player.livesText->style.smallestScale = 0.4f;
    // Added last, since push_back stores a copy and later changes to `player` would not reach it.
    views.players.push_back(player);

    return stats;
}

Node& timerRow(Node& page, QuizViews& views) {
    Node& timer = kit::row(page, "TimerIcon", kit::kGap);
    views.timerIcon = timer;
    views.timerBar = kit::progressBar(timer, "Track");
    views.timerText = kit::sized(kit::label(timer, "Text", "", kit::aligned(kit::kLabel, align::kRight)), 40);

    return timer;
}

/// The question card, with its picture, its sound button and the notice shown while the set loads.
Node& questionCard(Node& page, KVRGameController& controller) {
    QuizViews& views = controller.views;
    Node& card = kit::area(page, "Question");
    card.add<Image>(kit::kInk, Box{kit::kCardRadius});
    views.question = card;
    Text& question = kit::label(card, "Text", "", kQuestionStyle, kWhite);
    views.questionText = question;
    Image& image = card.addChild("Image").add<Image>(Sprite{});
    views.questionImage = image;
    auto& enlarge = image.node().add<Button>();
    views.questionButton = enlarge;
    enlarge.onClick(controller, &KVRGameController::ShowLargerImage);
    Button& playSound = kit::iconButton(card, "ButtonPlaySound", kit::icon::kVolumeUp);
    playSound.node().find("Icon")->get<Text>()->color = kWhite;
    playSound.onClick(controller, &KVRGameController::PlayQuestionSound);
    views.questionSoundButton = playSound.node();
    // The text takes over the room of a picture or sound button that is hidden, since arrangeCard
    // looks at which are active.
    card.add<CustomLayout>([&question, &image, &playSound](Node& self) {
        arrangeCard(self, question.node(), image.node(), playSound.node());
    });

    Node& loading = kit::column(card, "Loading", kit::kGap, Insets::all(24));
    loading.get<Stack>()->settings.alignment = 0.5f;
    Text& waiting = kit::sized(kit::glyph(loading, "Icon", kit::icon::kArticle, 56, kit::kAmber), 64);
    // The icon glows while the set is on its way.
    auto& glow = waiting.node().add<KVRAnimateColors>();
    glow.colorList = {kit::kAmber, kit::kAmber.withAlpha(0.35f)};
    glow.changeTime = 0.6f;
    glow.changeSpeed = 4;
    kit::sized(kit::label(loading, "Text", "Getting the questions\u2026", kit::kLabel, kWhite), 40);
    views.loading = loading;

    return card;
}

struct AnswerParts {
    Node* area;
    Node* answers;
    Node* explanation;
};

/// The answer buttons, and in their place after an answer, the outcome, the article link and Continue.
AnswerParts answerArea(Node& page, KVRGameController& controller) {
    QuizViews& views = controller.views;
    Node& answerArea = kit::area(page, "AnswerArea");
    Node& answers = kit::column(answerArea, "Answers", kAnswerGap);
    views.answerGroup = answers;
    // Pushed in slot order, so an index into views.answers is also the slot given to
    // PlayAnswerSound.
    for (int slot = 0; slot < kAnswerButtons; ++slot)
        views.answers.push_back(answerButton(answers, slot, controller));

    Node& explanation = kit::column(answerArea, "Explanation", kit::kGap);
    explanation.get<Stack>()->settings.alignment = 1;
    views.explanation = explanation;
    Node& outcome = kit::sized(kit::area(explanation, "Outcome"), 64);
    views.outcomeSurface = outcome.add<Image>(kit::kGreen, Box{kit::kRadius});
    Text& outcomeText =
        kit::label(outcome, "Text", "", {20, Typeface::Bold, align::kCenter, true, 0.6f}, kWhite);
    outcomeText.node().anchors = Anchors::fill(Insets::symmetric(16, 6));
    views.outcomeText = outcomeText;
    Button& link = kit::button(explanation, "URLBtn", {"Read the article", kit::icon::kOpenInNew});
    kit::sized(link, kit::kButtonHeight);
    link.onClick(controller, &KVRGameController::SetSoureURL);
    views.URLBtn = link.node();
    Button& next = kit::button(explanation, "ButtonContinue", {"Continue", {}, kit::Emphasis::Primary});
    kit::sized(next, kit::kButtonHeight);
    next.onClick(controller, &KVRGameController::SkipQuestion);
    views.continueButton = next.node();

    return {&answerArea, &answers, &explanation};
}

void largerImage(Node& canvas, QuizViews& views) {
    Dialog& larger = kit::dialog(canvas, "LargerImageCanvas");
    // Lies in the dialog's body, the second place ShowLargerImage looks, and stays hidden until a
    // question with a picture is enlarged.
    Image& big = kit::sized(kit::area(larger.body(), "Image"), 360).add<Image>(Sprite{});
    big.node().setActive(false);
    Button& close = kit::sized(kit::button(larger.body(), "Close", {"Close"}), kit::kButtonHeight);
    close.onClick(larger, [&larger] { larger.hide(); });
    views.largerImageCanvas = larger;
}

void loadSounds(KVRGameController& controller) {
    // playEffect skips an empty clip, so these need no check here.
    controller.soundQuestion = resources().clip("Sounds/whoosh");
    controller.soundCorrect = resources().clip("Sounds/correct");
    controller.soundWrong = resources().clip("Sounds/wrong");
    controller.soundTimeUp = resources().clip("Sounds/time_up");
    controller.soundGameOver = resources().clip("Sounds/lose");
    controller.soundVictory = resources().clip("Sounds/win");
}

}  // namespace

QuizPage quizPage(Node& canvas, const std::string& title, KVRGameController::Settings settings) {
    Scene& scene = canvas.scene();
    Node& page = kit::area(canvas, "Page");
    kit::TopBar bar = kit::topBar(page, title, kit::icon::kClose);
    Node& gameNode = scene.add("GameController");
    gameNode.tag = "GameController";
    auto& controller = gameNode.add<KVRGameController>(std::move(settings));
    QuizViews& views = controller.views;
    soundSwitches(bar.node, controller);
    Node& viewport = progressStrip(page, views);
    Node& stats = statsRow(page, views);
    Node& timer = timerRow(page, views);
    Node& card = questionCard(page, controller);
    const AnswerParts answers = answerArea(page, controller);
    const Parts parts{&bar.node, &viewport,    &stats,          &timer,
                      &card,     answers.area, answers.answers, answers.explanation};
    // `parts` is copied because it is local to this call, while the nodes it points to belong to
    // the page. lastCount lives in the closure from one layout run to the next, so the lambda is
    // mutable; 4 is the count used until the answers are first shown.
    page.add<CustomLayout>([parts, lastCount = 4](Node& self) mutable { arrange(self, parts, lastCount); });
    largerImage(canvas, views);
    loadSounds(controller);
    return {page, controller, bar.back, bar.title, bar.node};
}

}  // namespace qh::quiz
