#include "games/arcade/tallest_towers/tallest_towers_scene.h"

#include "core/scene_names.h"
#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "games/arcade/tallest_towers/level_manager_towers.h"
#include "games/arcade/tallest_towers/ui_manager_tower.h"
#include "kit/dialog.h"
#include "kit/page.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/particles.h"
#include "platform/storage/resources.h"

namespace qh::towers {
namespace {

constexpr Vec2 kBlockSize{2.6f, 0.42f};
constexpr float kBaseHeight = 5;
constexpr float kFootingDepth = 40;
/// A full block always lands on the tower at its turns; only a narrowed one can miss it.
constexpr float kSweep = 2 + kBlockSize.x / 2;
constexpr Color kSky = Color::hex(0x16213E);
constexpr Color kPrimary = Color::hex(0x1FB5A3);
constexpr Color kSecondary = Color::hex(0xF28B5B);
constexpr Color kBase = Color::hex(0x3A4872);
constexpr float kScoreTop = kit::kTopBarHeight + 50;
constexpr float kScoreHeight = 100;
constexpr float kNoticeHeight = 80;
constexpr Vec2 kTagSize{1.3f, 0.42f};
constexpr float kTagGap = 0.06f;
constexpr float kMarkerReach = 2.2f;
/// The line is drawn in this many pieces at most, so that it can give way around two texts.
constexpr int kLinePieces = 3;

/// Throws its node's particles once, from wherever the node stands when it starts.
class BurstOnStart : public Component {
public:
    explicit BurstOnStart(int count) : count_(count) {}

protected:
    void onStart() override {
        if (auto* particles = node().get<Particles>()) particles->burst(count_);
    }

private:
    int count_;
};

void defineTemplates(Scene& scene) {
    scene.defineTemplate("Block", [](Node& node) {
        node.tag = "Block";
        // The left edge is the block's position and its top is where it stands, so it scales from the left.
        node.anchors = Anchors::pinned({0, 1}, kBlockSize);
        node.pivot = {0, 1};
        node.addChild("Renderer", Anchors::fill()).add<BlockLook>(kPrimary);
        node.add<BlockProperties>();
        node.add<BlockMovement>();
    });
    scene.defineTemplate("PerfectFx", [](Node& node) {
        node.anchors = Anchors::centered({kBlockSize.x, kBlockSize.y});
        node.sortingOrder = 5;
        node.add<Particles>(Particles::Settings{.rate = 0,
                                                .lifetime = {0.35f, 0.6f},
                                                .speed = {1.2f, 2.6f},
                                                .direction = {20, 160},
                                                .size = 0.1f,
                                                .gravity = {0, -3},
                                                .colors = {kWhite, kit::kAmber, kPrimary}});
        // It bursts once it starts, when the controller has put it on the block.
        node.add<BurstOnStart>(26);
        node.add<SelfDestroy>();
    });
}

Camera& buildWorld(Scene& scene, GameManagerTower& game) {
    Node& cameraNode = scene.add("Main Camera");
    cameraNode.position = {kBlockSize.x / 2, kBaseHeight / 2 + 1.2f};
    auto& camera = cameraNode.add<Camera>();
    camera.orthographicSize = 4.6f;
    camera.minimumWidth = 2 * kSweep + 0.6f;
    cameraNode.add<CameraManagerTower>();

    Node& base = scene.add("Base");
    base.anchors = Anchors::pinned({0, 0.5f}, {kBlockSize.x, kBaseHeight});
    base.pivot = {0, 0.5f};
    base.addChild("Renderer", Anchors::fill()).add<BlockLook>(kBase);
    // The base stands on a footing in its own shade that reaches below the tallest screen.
    base.addChild("Footing", Anchors{{{0, 0}, {1, 0}}, {{0, -kFootingDepth}, {0, 0}}})
        .add<Image>(kBase.shaded(0.72f));
    base.add<BlockProperties>();
    game.blockBasePrefab = base;

    Node& marker = scene.add("Highest Point");
    marker.position = {0, -10};
    marker.sortingOrder = 4;
    Node& line = marker.addChild(
        "Renderer", Anchors::pinned({0, 0.5f}, {kBlockSize.x + 2 * kMarkerReach, 0.05f}, {-kMarkerReach, 0}));
    for (int piece = 1; piece <= kLinePieces; ++piece) {
        line.addChild("Piece" + std::to_string(piece), Anchors::fill())
            .add<Image>(kit::kAmber.withAlpha(0.7f));
    }
    Node& tag = marker.addChild("Tag", Anchors::pinned({0, 0}, kTagSize, {-kMarkerReach, kTagGap}));
    tag.add<Image>(kit::kAmber, Box{0.12f});
    tag.addChild("Text", Anchors::fill()).add<Text>("0", TextStyle{0.26f, Typeface::Bold}, kit::kInk);
    return camera;
}

Text& screenText(Node& parent, std::string name, std::string text, TextStyle style, Color color = kWhite) {
    return kit::label(parent, std::move(name), std::move(text), style, color);
}

Node& buildGameOverPanel(Node& canvas, GameManagerTower& game) {
    kit::Dialog& dialog = kit::dialog(canvas, "gameOverPanel");
    Node& body = dialog.body();
    // The panel's texts in order: title, score caption, score, best caption, best, the new-best notice.
    kit::sized(kit::label(body, "Title", "GAME OVER", kit::kTitle), 44);
    kit::sized(kit::label(body, "ScoreCaption", "SCORE", kit::kCaption, kit::kMuted), 22);
    kit::sized(kit::label(body, "Score", "0", {56, Typeface::Bold}), 64);
    kit::sized(kit::label(body, "BestCaption", "BEST", kit::kCaption, kit::kMuted), 22);
    kit::sized(kit::label(body, "Best", "0", kit::kFigure), 40);
    kit::sized(kit::label(body, "NewBest", "NEW BEST!", kit::kLabel, kit::kTeal), 30);
    kit::sized(kit::button(body, "Play", {"Play again", kit::icon::kRefresh, kit::Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(game, &GameManagerTower::onClickPlayButton);
    kit::sized(kit::button(body, "Home", {"Home", kit::icon::kHome}), kit::kButtonHeight).onClick(game, [] {
        scenes().load(scene_name::kHome);
    });
    return dialog.node();
}

Node& buildPauseScreen(Node& canvas, GameManagerTower& game) {
    kit::Dialog& dialog = kit::dialog(canvas, "pauseScreen", "Paused");
    kit::sized(
        kit::button(dialog.body(), "Resume", {"Resume", kit::icon::kPlayArrow, kit::Emphasis::Primary}),
        kit::kButtonHeight)
        .onClick(game, &GameManagerTower::onClickResumeButton);
    kit::sized(kit::button(dialog.body(), "Home", {"Home", kit::icon::kHome}), kit::kButtonHeight)
        .onClick(game, [] { scenes().load(scene_name::kHome); });
    return dialog.node();
}

/// A rectangle of the world as it stands on the canvas, in the space of `on`.
Rect onCanvas(const Camera& camera, const Node& on, const Affine& toWorld, const Rect& rect) {
    return (on.toScene().inverse() * Canvas::toPixels().inverse() * camera.toPixels() * toWorld).bounds(rect);
}

/// The strip of the canvas that the sliding block sweeps, full height, in the space of `on`.
Rect fieldOnCanvas(const Camera& camera, const Node& on) {
    const Rect seen = camera.visibleWorld();
    const float middle = camera.node().scenePosition().x;
    const float half = std::max(camera.minimumWidth, kBlockSize.x) / 2;
    return onCanvas(camera, on, Affine{}, Rect{{middle - half, seen.min.y}, {middle + half, seen.max.y}});
}

/// The running score: under the top bar over a portrait screen, where the tower stands lower down; in
/// landscape, where the tower reaches up to it, beside the field, so that nothing hides where a block lands.
class ScoreLayout : public Component {
public:
    Handle<Camera> camera;

protected:
    void onLayout() override {
        Node* parent = node().parent();
        if (!parent) return;
        const Rect whole = parent->rect();
        if (!Canvas::landscape() || !camera) {
            node().anchors = Anchors::top(kScoreHeight, {0, kScoreTop, 0, 0});
            return;
        }
        const Rect field = fieldOnCanvas(*camera, *parent);
        const float top = whole.max.y - kScoreTop;
        node().anchors = Anchors::exactly(
            Rect{{whole.min.x + kit::kMargin, top - kScoreHeight}, {field.min.x - kit::kGap, top}}, whole);
    }
};

/// Shows a notice under the score while a game runs, and beside the game-over card once it shows: below
/// it in portrait, at its right in landscape. While a game runs it keeps clear of the best-score tag, which
/// passes through every height of the screen as the tower climbs.
class NoticeLayout : public Component {
public:
    Handle<Node> panel;
    Handle<Node> card;
    Handle<Camera> camera;
    Handle<Node> markerTag;

protected:
    void onLayout() override {
        Node* parent = node().parent();
        if (!parent) return;
        const Rect whole = parent->rect();
        if (!panel || !panel->active() || !card) {
            node().anchors = Anchors::exactly(whilePlaying(*parent), whole);
            return;
        }
        const Rect shown = (parent->toScene().inverse() * card->toScene()).bounds(card->rect());
        const Rect place =
            Canvas::landscape()
                ? Rect{{shown.max.x + kit::kGap, shown.min.y}, {whole.max.x - kit::kGap, shown.max.y}}
                : Rect{{whole.min.x + kit::kMargin, whole.min.y}, {whole.max.x - kit::kMargin, shown.min.y}};
        node().anchors = Anchors::exactly(place, whole);
    }

private:
    Rect whilePlaying(const Node& parent) const {
        const Rect whole = parent.rect();
        const float top = whole.max.y - kScoreTop - kScoreHeight;
        Rect place{{whole.min.x + kit::kMargin, top - kNoticeHeight}, {whole.max.x - kit::kMargin, top}};
        if (!camera) return place;
        const Rect field = fieldOnCanvas(*camera, parent);
        if (Canvas::landscape()) {
            // Under the score, beside the field.
            place.max.x = field.min.x - kit::kGap;
        } else if (markerTag) {
            const Rect tag = onCanvas(*camera, parent, markerTag->toScene(), markerTag->rect());
            place.min.x = std::max(place.min.x, tag.max.x + kit::kGap);
        }
        return place;
    }
};

/// Keeps the best-score marker clear of what the player reads and plays: its line gives way around the
/// running score and the heading as it passes them, and its tag stands on the side of the line that the
/// sliding block is not on. Runs after the canvas is laid out, with the marker where this frame put it.
class MarkerClearance : public Component {
public:
    Handle<Camera> camera;
    Handle<GameManagerTower> game;
    Handle<Node> marker;
    std::vector<Handle<Text>> texts;

protected:
    void onLayout() override {
        if (!camera || !marker) return;
        Node* line = marker->find("Renderer");
        Node* tag = marker->find("Tag");
        if (!line || !tag) return;
        const Affine lineToCanvas = Canvas::toPixels().inverse() * camera->toPixels() * line->toScene();
        const Rect lineRect = line->rect();
        layLine(*line, cutsAcross(lineToCanvas.bounds(lineRect), lineToCanvas, lineRect));

        // A block stands from its top down, so it is above the line when its middle is.
        const bool blockAbove =
            game && game->activeBlock &&
            game->activeBlock->scenePosition().y - 0.5f * game->blockHeight > marker->scenePosition().y;
        tag->anchors =
            Anchors::pinned({0, 0}, kTagSize, {-kMarkerReach, blockAbove ? -kTagGap - kTagSize.y : kTagGap});
        const Affine tagToCanvas = Canvas::toPixels().inverse() * camera->toPixels() * tag->toScene();
        const Rect tagOnCanvas = tagToCanvas.bounds(tag->rect());
        const bool tagHidden = std::ranges::any_of(texts, [&](const Handle<Text>& text) {
            return text && inkOf(*text).grown(kClearance).overlaps(tagOnCanvas);
        });
        for (Node* child : tag->children()) child->setActive(!tagHidden);
        if (auto* plate = tag->get<Image>()) plate->setEnabled(!tagHidden);
    }

private:
    static constexpr float kClearance = 10;

    static Rect inkOf(Text& text) {
        if (!text.node().activeInScene() || text.text.empty()) return {};
        return text.node().toScene().bounds(text.inkRect());
    }

    /// The spans of the line, in its own x, that pass through a text.
    std::vector<std::pair<float, float>> cutsAcross(const Rect& onCanvas, const Affine& lineToCanvas,
                                                    const Rect& lineRect) {
        std::vector<std::pair<float, float>> cuts;
        const Affine canvasToLine = lineToCanvas.inverse();
        for (const auto& text : texts) {
            if (!text) continue;
            const Rect ink = inkOf(*text).grown(kClearance);
            if (ink.empty() || ink.max.y < onCanvas.min.y || ink.min.y > onCanvas.max.y) continue;
            const float from = (canvasToLine * Vec2{ink.min.x, ink.min.y}).x;
            const float to = (canvasToLine * Vec2{ink.max.x, ink.min.y}).x;
            cuts.emplace_back(std::max(lineRect.min.x, std::min(from, to)),
                              std::min(lineRect.max.x, std::max(from, to)));
        }
        std::ranges::sort(cuts);
        return cuts;
    }

    static void layLine(Node& line, const std::vector<std::pair<float, float>>& cuts) {
        const Rect whole = line.rect();
        std::vector<std::pair<float, float>> pieces;
        float from = whole.min.x;
        for (const auto& [cutFrom, cutTo] : cuts) {
            if (cutFrom > from) pieces.emplace_back(from, cutFrom);
            from = std::max(from, cutTo);
        }
        if (from < whole.max.x) pieces.emplace_back(from, whole.max.x);
        const auto& children = line.children();
        for (std::size_t index = 0; index < children.size(); ++index) {
            Node& piece = *children[index];
            const bool shown = index < pieces.size();
            piece.setActive(shown);
            if (!shown) continue;
            piece.anchors = Anchors::exactly(
                {{pieces[index].first, whole.min.y}, {pieces[index].second, whole.max.y}}, whole);
        }
    }
};

void buildScreen(Scene& scene, GameManagerTower& game, Camera& camera) {
    Node& canvas = kit::themedCanvas(scene, kit::kOnInk);
    scene.background = kSky;
    auto& screen = canvas.add<UIManagerTower>();

    Node& bar = kit::row(canvas, "TopBar", 6, Insets::all(12));
    bar.anchors = Anchors::top(kit::kTopBarHeight);
    kit::iconButton(bar, "Home", kit::icon::kHome).onClick(game, [] { scenes().load(scene_name::kHome); });
    Button& pause = kit::iconButton(bar, "pauseButton", kit::icon::kPause);
    pause.onClick(game, &GameManagerTower::onClickPauseButton);
    kit::sized(kit::area(bar, "Space"), 0, 1);
    Button& soundOn = kit::iconButton(bar, "soundOnButton", kit::icon::kVolumeOff);
    soundOn.onClick(screen, &UIManagerTower::onClickSoundOnButton);
    Button& soundOff = kit::iconButton(bar, "soundOffButton", kit::icon::kVolumeUp);
    soundOff.onClick(screen, &UIManagerTower::onClickSoundOffButton);

    Node& heading = kit::column(canvas, "Heading", 4);
    heading.anchors = Anchors::top(150, {kit::kMargin, kit::kTopBarHeight, kit::kMargin, 0});
    Text& level =
        kit::sized(screenText(heading, "levelText", "LEVEL 1", {30, Typeface::ExtraBold}, kit::kAmber), 40);
    Text& challenge = kit::sized(screenText(heading, "challengeText", "", {20, Typeface::SemiBold}), 60);
    Text& counter = screenText(canvas, "counterText", "0", {72, Typeface::ExtraBold});
    counter.node().add<ScoreLayout>().camera = camera;
    Text& info =
        screenText(canvas, "infoText", "TAP TO DROP THE BLOCK", {22, Typeface::Bold}, kit::kMutedOnInk);
    info.node().anchors = Anchors::bottom(60, {kit::kMargin, 40, kit::kMargin, 0});

    screen.pauseScreen = buildPauseScreen(canvas, game);
    screen.gameOverPanel = buildGameOverPanel(canvas, game);
    screen.gameOverTexts = screen.gameOverPanel->getInChildren<kit::Dialog>()->body();
    // Over the panels, so that a notice at a game over is never dimmed.
    Text& notice = screenText(canvas, "notificationText", "", {30, Typeface::ExtraBold}, kit::kAmber);
    auto& noticeLayout = notice.node().add<NoticeLayout>();
    noticeLayout.panel = screen.gameOverPanel;
    noticeLayout.card = screen.gameOverTexts;
    noticeLayout.camera = camera;
    noticeLayout.markerTag = scene.find("Highest Point/Tag");
    // Last on the canvas, so that it sees the texts where this frame lays them.
    auto& clearance = canvas.addChild("MarkerClearance", Anchors::fill()).add<MarkerClearance>();
    clearance.camera = camera;
    clearance.game = game;
    clearance.marker = scene.find("Highest Point");
    clearance.texts = {counter, level, challenge};

    screen.pauseButton = pause.node();
    screen.soundOnButton = soundOn.node();
    screen.soundOffButton = soundOff.node();
    screen.levelText = level;
    screen.challengeText = challenge;
    screen.counterText = counter;
    screen.infoText = info;
    screen.notificationText = notice;
}

}  // namespace

void buildTallestTowersScene(Scene& scene) {
    Node& managers = scene.add("GameManager");
    // The level manager is added first, so that the saved level is loaded into it before it is built.
    managers.add<LevelManagerTowers>();
    auto& game = managers.add<GameManagerTower>();
    game.blockPrimaryMaterial = kPrimary;
    game.blockSecondaryMaterial = kSecondary;
    game.blockDropAudioClip = resources().clip("Sounds/place");
    defineTemplates(scene);
    buildScreen(scene, game, buildWorld(scene, game));
}

}  // namespace qh::towers
