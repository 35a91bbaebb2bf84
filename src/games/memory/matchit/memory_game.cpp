/*
 * Runs one board from the deal to the recorded time. onStart reads the stored level and starts
 * dealing, which gives each card a handle back to this component. Finished turns arrive at
 * tileFlipped, which pairs them up for checkPair, and the check that finds no pairs left goes on
 * to done. The timer flag decides whether time counts, while the pause panel stops the app clock
 * instead. A new game reloads the scene, so the methods here don't reset the board.
 */
#include "games/memory/matchit/memory_game.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/memory/matchit/memory_tile.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::matchit {
namespace {

// Equal to the delay after which MemoryTile::remove destroys its node, so the end of the game
// waits until the last cards have gone.
constexpr float kPairCheckRemoval = 1;
constexpr float kEndAfterClear = 0.5f;

std::string seconds1(float value) {
    return fmt::format("{:.1f}", value);
}

SoundManagerMS* sound() {
    return scenes().active().findComponent<SoundManagerMS>();
}

}  // namespace

void MemoryGame::newGameAt(int level) {
    // Both keys must be stored before the reload: the next onStart takes the board from the first
    // and the slot for the best time from the second.
    prefs().setInt(kLevelKey, level);
    prefs().setInt(kRecordKey, level);
    scenes().reload();
}

void MemoryGame::onStart() {
    showBestTimes();
    bestTimeRecorderSwitch = prefs().getInt(kRecordKey);
    x_ = settings_.x;
    y_ = settings_.y;
    images_ = settings_.images;
    if (settings_.useLevels && !settings_.levels.empty()) {
        const int index =
            std::clamp(prefs().getInt(kLevelKey), 0, static_cast<int>(settings_.levels.size()) - 1);
        const Level& level = settings_.levels[static_cast<std::size_t>(index)];
        x_ = level.x;
        y_ = level.y;
        images_ = level.images;
    }
    showBestLabel();
    Deal cards = deal({x_, y_, images_}, chance());
    for (const std::string& error : cards.errors) log::error("{}", error);
    // A 5 by 6 board starts at 15. The division drops the spare cell of an odd board, just as deal
    // does.
    pairsLeft = x_ * y_ / 2;
    start(dealing(std::move(cards)));
}

void MemoryGame::showBestTimes() {
    const Handle<Text> texts[] = {EasyBestTime, MediumBestTime, HardBestTime, ExpertBestTime};
    for (int level = 0; level < 4; ++level) {
        if (texts[level]) texts[level]->text = "Best: " + seconds1(prefs().getFloat(kBestKeys[level]));
    }
}

void MemoryGame::showBestLabel() {
    if (!bestLabel || bestTimeRecorderSwitch < 0 || bestTimeRecorderSwitch >= 4) return;
    // A difficulty never cleared has no time to show yet.
    const char* key = kBestKeys[bestTimeRecorderSwitch];
    bestLabel->text = prefs().has(key) ? seconds1(prefs().getFloat(key)) : "–";
}

// The deal is taken by value so that the coroutine keeps it across its waits; a reference to the
// local in onStart would dangle after the first one.
Task MemoryGame::dealing(Deal cards) {
    if (cards.cards.empty() || !grid) co_return;
    const auto cells = grid->children();
    // The default 0.6 seconds over 12 cells lays a card every 0.05 seconds.
    const float step = settings_.effectTime / static_cast<float>(x_ * y_);
    for (std::size_t placed = 0; placed < cards.cards.size() && placed < cells.size(); ++placed) {
        const int pair = cards.cards[placed];
        MemoryTile& tile = cell_(*cells[placed], cards.pictures[static_cast<std::size_t>(pair)]);
        tile.pairIndex = pair;
        // Without this handle the card would still turn, but its turn would never be reported.
        tile.memoryGame = *this;
        tile.node().scale = Vec2{0};
        animate(tile.node()).scaleTo(Vec2{1}, {0.25f, Ease::OutBack});
        co_await seconds(step);
    }
}

void MemoryGame::onUpdate() {
    if (timer) time += appClock().deltaTime();
    if (timerLabel) timerLabel->text = seconds1(time);
    if (pairsLabel) pairsLabel->text = std::to_string(pairsLeft);
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void MemoryGame::tileFlipped(MemoryTile& tile) {
    timer = true;
    if (MemoryTile* waiting = flippedTile_.get()) {
        // The slot is emptied before the check starts, so a third card can wait as the first of
        // the next pair while this one is still being settled.
        flippedTile_ = {};
        start(checkPair(&tile, waiting));
        return;
    }
    flippedTile_ = tile;
}

Task MemoryGame::checkPair(MemoryTile* first, MemoryTile* second) {
    const Handle<MemoryTile> a = *first;
    const Handle<MemoryTile> b = *second;
    if (first->pairIndex != second->pairIndex) {
        if (auto* service = sound()) service->MakeGameOverSound();
        first->turnBack();
        second->turnBack();
        co_return;
    }
    // Counted before the wait, so that checks running side by side see each other's pairs.
    --pairsLeft;
    if (auto* service = sound()) service->MakeBingoSound();
    first->remove();
    second->remove();
    co_await seconds(kPairCheckRemoval);
    // If the last two pairs are matched within the same second, both checks wake with pairsLeft at
    // 0. cleared_ lets the first go on to done and stops the second.
    if (pairsLeft > 0 || cleared_) co_return;
    cleared_ = true;
    if (auto* service = sound()) service->MakeGameClearSound();
    co_await seconds(kEndAfterClear);
    done();
}

void MemoryGame::done() {
    timer = false;
    bool newBest = false;
    if (bestTimeRecorderSwitch >= 0 && bestTimeRecorderSwitch < 4) {
        const char* key = kBestKeys[bestTimeRecorderSwitch];
        // An empty optional tells a difficulty never cleared from one with a stored time, so a
        // first clear counts as a best whatever its time.
        const std::optional<float> stored =
            prefs().has(key) ? std::optional(prefs().getFloat(key)) : std::nullopt;
        newBest = isNewBest(stored, time);
        if (newBest) prefs().setFloat(key, time);
        showBestTimes();
        showBestLabel();
    }
    if (solvedTime) {
        solvedTime->text = "You cleared the board in " + seconds1(time) + " s.";
        if (newBest)
            solvedTime->text += fmt::format(" Your best on {}!", kLevelNames[bestTimeRecorderSwitch]);
    }
    if (settings_.useLevels) levelUpdated = true;
    if (PopUPRestartMemory) PopUPRestartMemory->setActive(false);
    if (PopUPSolvedMemory) PopUPSolvedMemory->setActive(true);
    if (PopUpRestartBG) PopUpRestartBG->setActive(true);
}

void MemoryGame::RestartPopMenuMatch() {
    // Noted before the timer stops, so that keepPlaying can tell a running game from one where no
    // card had been turned.
    wasCounting_ = timer;
    timer = false;
    TileFlipSound();
    if (PopUPRestartMemory) PopUPRestartMemory->setActive(true);
    if (PopUpRestartBG) PopUpRestartBG->setActive(true);
    if (PopUPSolvedMemory) PopUPSolvedMemory->setActive(false);
}

void MemoryGame::keepPlaying() {
    if (PopUPRestartMemory) PopUPRestartMemory->setActive(false);
    if (PopUpRestartBG) PopUpRestartBG->setActive(false);
    // The picker can also be opened from the solved dialog, and a cleared board must not start
    // counting again.
    timer = wasCounting_ && !cleared_;
}

void MemoryGame::openLevelUI() {
    if (startLevelUI) startLevelUI->setActive(true);
    // Stopping the app clock leaves timer as it was, so startLevel only has to set the scale back.
    appClock().timeScale = 0;
}

void MemoryGame::startLevel() {
    if (startLevelUI) startLevelUI->setActive(false);
    appClock().timeScale = 1;
}

void MemoryGame::TileFlipSound() {
    if (auto* service = sound()) service->MakeClickSound();
}

}  // namespace qh::matchit
