/*
 * Plays one level, from building the board to the win or the end of the time. initData reads the
 * level, and initLevelData places its nodes and links under container and creates the Stroke that
 * judges the touches. touchNode turns the stroke's answers into node and link states and calls
 * gameWin when no links are left, while the countdown task lowers timeCount alongside. Leaving for
 * a menu goes through fadeOut, whose tween reports back by an event name that onCreate listens
 * for.
 */
#include "games/connect/main_script.h"

#include <algorithm>
#include <cmath>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/connect/board.h"
#include "games/connect/datas.h"
#include "games/connect/game_data.h"
#include "games/connect/localization.h"
#include "games/connect/panels.h"
#include "games/connect/scenes.h"
#include "kit/buttons.h"
#include "platform/animation/named_tween.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/graphics/particles.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::connect {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFadeSeconds = 1;
/// A light red that reads on ink.
constexpr Color kFailureText = Color::hex(0xFF8A80);

// Takes the sound as a member pointer, so the check for an absent manager stands in one place and
// the level plays on silently without it.
void playSound(void (SoundManagerMS::*sound)()) {
    if (SoundManagerMS* manager = SoundManagerMS::Instance()) (manager->*sound)();
}

Vec2 drawnSize(const Node& node) {
    return node.size() * node.scale;
}

}  // namespace

void MainScript::onCreate() {
    // These names must match the oncomplete of the tweens in onStart and fadeOut. Hiding the mask
    // here also unlocks fadeOut, which returns at once while the mask is active.
    listen("fadeInOver", [this](const std::any&) { mask->setActive(false); });
    listen("fadeOutOver", [this](const std::any&) {
        if (nextScene_ == names::kMainMenu)
            loadMainScene();
        else
            loadLevelScene();
    });
}

void MainScript::onStart() {
    // Taken before initData, which puts the container back here for each build. initLevelData adds
    // its centring shift with +=, so without the reset the shifts would pile up over retries.
    startPosition = container->position;
    if (!initData()) return;
    refreshTexts();
    startCountdown();
    mask->setActive(true);
    mask->opacity = 1;
    tweens(*mask).fadeTo(0, {.time = kFadeSeconds, .oncomplete = "fadeInOver", .target = node()});
}

void MainScript::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

bool MainScript::initData() {
    GameData& data = GameData::getInstance();
    data.resetData();
    data.main = this;
    // The main menu leaves cLevel at -1, which becomes level 0 here.
    data.cLevel = std::clamp(data.cLevel, 0, totalLevel - 1);
    const Datas* datas = Datas::Instance();
    levelData = readLevel(datas ? datas->getData() : std::string(), data.cLevel);
    if (!levelData) {
        scenes().load(names::kLevelMenu);
        return false;
    }
    container->position = startPosition;
    initLevelData();
    return true;
}

void MainScript::initLevelData() {
    GameData& data = GameData::getInstance();
    lvAnswerData.clear();
    for (const int node : levelData->answer) lvAnswerData.push_back(std::to_string(node));
    // A path through n nodes has n - 1 links: the answer 1, 2, 3, 1 has four entries and three
    // links to draw.
    data.nLink = static_cast<int>(lvAnswerData.size()) - 1;
    stroke_.emplace(*levelData);
    timedOut_ = false;

    // Nodes are numbered from 1, and nodeNumbered finds them again by this name. The links below
    // need both of their end nodes, so the nodes are made first.
    for (int number = 1; number <= std::ssize(levelData->nodes); ++number) {
        Node* node = scene().instantiate("nodeOri", *container);
        node->name = "node_" + std::to_string(number);
        node->position = levelData->position(number) * kWorldUnitsPerLevelUnit;
        nodes.emplace_back(node);
        // The first node seeds the bounds, so that those of the board built before don't widen
        // them.
        if (number == 1) {
            minx = maxx = node->position.x;
            miny = maxy = node->position.y;
        }
        minx = std::min(minx, node->position.x);
        maxx = std::max(maxx, node->position.x);
        miny = std::min(miny, node->position.y);
        maxy = std::max(maxy, node->position.y);
    }

    for (const auto [low, high] : levelData->links) {
        const Vec2 a = nodeNumbered(low)->position;
        const Vec2 b = nodeNumbered(high)->position;
        Node* link = scene().instantiate("linkLine", *container);
        link->name = "linkLine_" + std::to_string(low) + "_" + std::to_string(high);
        link->position = (a + b) / 2.0f;
        Node& line = *link->find("mc");
        line.scale.x = glm::distance(a, b) / drawnSize(line).x * line.scale.x;
        line.rotation += std::atan2(a.y - b.y, a.x - b.x) * kDegreesPerRadian;
        link->setSiblingIndex(0);
        nodes.emplace_back(link);
    }

    const Vec2 board = drawnSize(*chessboard);
    // Moves the middle of the nodes' bounds to half the board's size. With nodes from x 100 to 300
    // on a board 800 wide, the shift is 400 - 100 - 100 = 200, which puts them at 300 to 500,
    // around 400.
    container->position +=
        Vec2{board.x / 2 - (maxx - minx) / 2 - minx, board.y / 2 - (maxy - miny) / 2 - miny};
}

void MainScript::clearGame() {
    // Destroyed at once, because a retry builds nodes of the same names straight after and they
    // are found by name.
    for (const Handle<Node>& node : nodes) {
        if (node) node->destroyNow();
    }
    nodes.clear();
    VortelNode::currentNode = {};
    // gameWin switches the hint button off; a new round needs it back.
    btnTip->interactable = true;
}

Node* MainScript::nodeNumbered(int number) const {
    return container->find("node_" + std::to_string(number));
}

Node* MainScript::linkBetween(int a, int b) const {
    // initLevelData names the lines low number first, so a link drawn from 5 to 2 has to be looked
    // up as 2 and 5.
    const Link link = Link::between(a, b);
    return container->find("linkLine_" + std::to_string(link.low) + "_" + std::to_string(link.high));
}

void MainScript::touchNode(VortelNode& touched) {
    GameData& data = GameData::getInstance();
    if (data.isLock || data.isfail || !stroke_ || stroke_->over()) return;
    if (VortelNode::currentNode.get() == &touched.node()) return;

    // Read before touch(), which can move the stroke on to the new node. The link to recolour
    // starts at the node it was on until now.
    const std::optional<int> previous = stroke_->currentNode();
    switch (stroke_->touch(touched.number())) {
        case Touch::Ignored: return;
        case Touch::Started:
            touched.changeState(1);
            VortelNode::currentNode = touched.node();
            return;
        // Not fatal: isfail stays as it was, so the player can go on to another node.
        case Touch::NotJoined: data.FailLink = true; return;
        case Touch::DrawnTwice:
            linkBetween(*previous, touched.number())->get<VortelLink>()->changeState(2);
            // From here on the check at the top turns further touches away.
            data.isfail = true;
            data.FailLink = true;
            lb_ins->text = Localization::Get("failed");
            lb_ins->color = kFailureText;
            return;
        case Touch::Drawn:
        case Touch::Won: break;
    }
    data.FailLink = false;
    linkBetween(*previous, touched.number())->get<VortelLink>()->changeState(1);
    playSound(&SoundManagerMS::MakeBingoSound);
    touched.changeState(2);
    nodeNumbered(*previous)->get<VortelNode>()->changeState(1);
    VortelNode::currentNode = touched.node();
    data.nLink = stroke_->linksLeft();
    if (data.nLink == 0) {
        log::info("win");
        gameWin();
    }
}

void MainScript::gameWin() {
    GameData& data = GameData::getInstance();
    playSound(&SoundManagerMS::MakeGameClearSound);
    data.isWin = true;
    // Stops the clock first, since timeCount is the score that the stars and the saved result are
    // worked out from.
    countdown_.cancel();

    const int stars = starsFor(static_cast<int>(levelData->links.size()), timeCount);
    winpanel->showHidePanel(stars);
    if (Node* particle = scene().find("particle")) particle->get<Particles>()->burst(40 + 20 * stars);
    btnTip->interactable = false;

    // Winning level index 4 opens index 5. Winning the last level gives 0, which the comparison
    // below ignores for a levelPassed of 0 or more, so nothing past the end is opened.
    const int unlocked = data.cLevel + 1 < totalLevel ? data.cLevel + 1 : 0;
    if (data.levelPassed < unlocked) {
        data.levelPassed = unlocked;
        prefs().setInt(keys::kLevelPassed, unlocked);
    }
    if (timeCount > prefs().getInt(keys::levelScore(data.cLevel))) {
        prefs().setInt(keys::levelScore(data.cLevel), timeCount);
        prefs().setInt(keys::levelStar(data.cLevel), stars);
        data.lvStar.resize(totalLevel);
        data.lvStar[static_cast<std::size_t>(data.cLevel)] = stars;
        // Summed afresh from the saved scores instead of added to, so a level played again counts
        // once, with its best time.
        data.bestScore = 0;
        for (int level = 0; level < totalLevel; ++level)
            data.bestScore = saturatingAdd(data.bestScore, prefs().getInt(keys::levelScore(level)));
    }
}

Task MainScript::countdown() {
    while (true) {
        co_await seconds(1);
        // A second that ends while the help shows is dropped: the loop waits again without
        // lowering timeCount.
        if (help && help->showing()) continue;
        // Tested before the decrement, so the 0 stays on screen for a full second. From 3, the
        // display reaches 0 after three seconds and the game is over after four.
        if (timeCount == 0) {
            // Time is up: from here on nothing is drawn and nothing is won.
            timedOut_ = true;
            stroke_->stop();
            GameOverPopUp->show();
            playSound(&SoundManagerMS::MakeGameOverSound);
            co_return;
        }
        if (timeCount < 0 || GameData::getInstance().isWin) co_return;
        --timeCount;
        timeTxt->text = std::to_string(timeCount);
    }
}

void MainScript::startCountdown() {
    countdown_.cancel();
    timeTxt->text = std::to_string(timeCount);
    countdown_ = start(countdown());
}

void MainScript::OnRetryClick() {
    playSound(&SoundManagerMS::MakeClickSound);
    // The board is rebuilt, but timeCount is not refilled, so a retry costs the time already used.
    // OnRetryClickGameOver refills it and starts a new countdown, as the old task has ended by
    // then.
    clearGame();
    if (initData()) refreshTexts();
}

void MainScript::OnRetryClickGameOver() {
    playSound(&SoundManagerMS::MakeClickSound);
    GameOverPopUp->hide();
    // The level starts afresh, so an offer of a hint left open when time ran out goes with the old one.
    if (auto* tips = scene().findComponent<TipPanel>()) tips->close();
    clearGame();
    timeCount = kStartSeconds;
    if (!initData()) return;
    refreshTexts();
    startCountdown();
}

void MainScript::buttonHandler(std::string_view button) {
    playSound(&SoundManagerMS::MakeClickSound);
    if (button == "btnMain")
        fadeOut(names::kMainMenu);
    else if (button == "btnMenu")
        fadeOut(names::kLevelMenu);
}

void MainScript::fadeOut(std::string sceneName) {
    // An active mask means that a fade is running, so a second press can't change the scene
    // already chosen.
    if (mask->active()) return;
    nextScene_ = std::move(sceneName);
    mask->setActive(true);
    mask->opacity = 0;
    tweens(*mask).fadeTo(1, {.time = kFadeSeconds, .oncomplete = "fadeOutOver", .target = node()});
}

void MainScript::loadMainScene() {
    if (Node* particle = scene().find("particle")) particle->setActive(false);
    scenes().load(names::kMainMenu);
}

void MainScript::loadLevelScene() {
    scenes().load(names::kLevelMenu);
}

void MainScript::refreshTexts() {
    const GameData& data = GameData::getInstance();
    tipCount->text = std::to_string(data.tipRemain);
    lb_level->text = Localization::Get("level") + " " + std::to_string(data.cLevel + 1);
    // From the second level on the line stays empty, not gone, so that the board keeps its size when it
    // tells of a failure.
    lb_ins->text = data.cLevel == 0 ? Localization::Get("lb_ins") : "";
    lb_ins->color = kit::kMutedOnInk;
    kit::labelOf(*btnRetryB).text = Localization::Get("btnRetry");
}

void MainScript::showHint() {
    // The last node of the answer gets no number from its final step, as no link leaves it there.
    // A node passed twice collects its steps: for the answer 1, 2, 3, 1, 4, node 1 shows "1,4" and
    // node 4 shows nothing.
    for (std::size_t step = 0; step + 1 < lvAnswerData.size(); ++step) {
        Node* node = container->find("node_" + lvAnswerData[step]);
        if (!node) continue;
        Node& canvas = *node->find("Canvas");
        Text& tip = *canvas.find("lb_tip")->get<Text>();
        if (!tip.text.empty()) tip.text += ',';
        tip.text += std::to_string(step + 1);
        canvas.anchors = Anchors::centered({hintWidth(tip.text.size()), 40});
        canvas.setActive(true);
    }
}

}  // namespace qh::connect
