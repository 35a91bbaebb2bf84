/*
 * Runs the playing screen's clock, flag switch and panels, and the title screen's help panel.
 * Playing time is worked out afresh each running frame from the start time, less the time spent
 * paused and in the help. The button handlers change the hub's flags, which in turn gate the clock
 * and the tiles. GAMEOVER updates the best time and figures on a win, and in both cases starts
 * showEnd, which brings up the matching panel a second later.
 */
#include "games/puzzles/minesweeper/game_ui_ms.h"

#include <fmt/format.h>

#include <cmath>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"

namespace qh::minesweeper {
namespace {

constexpr int kVideoLayer = 3;
constexpr int kBackgroundLayer = -3;

double nowMs() {
    return appClock().realTime() * 1000;
}

}  // namespace

std::string GameUIMS::clockText(int milliseconds) {
    // 125000 ms gives 2 minutes and 125 - 120 = 5 seconds, "02:05". Part seconds are cut off, and
    // minutes run on past 59.
    const int minutes = milliseconds / 60000;
    return fmt::format("{:02}:{:02}", minutes, milliseconds / 1000 - 60 * minutes);
}

void GameUIMS::onStart() {
    FlagModeOff();
    // Each button shows the present state, so pressing flagOff turns the mode on and the other way
    // round.
    flagOff->onClick(*this, &GameUIMS::FlagModeOn);
    flagOn->onClick(*this, &GameUIMS::FlagModeOff);
    time->text = "00:00";
    timeGameOver->text = "00:00";
    // Written once from the count made by Board::InitBoard; placing flags does not lower it.
    mineText->text = fmt::format("{:02}", board->mineCount);
    pausePanel->setActive(false);
    gameOverPanel->setActive(false);
    timeStart = nowMs();
    lastFrame = timeStart;
    playTime = pauseTime = 0;
    helpTime = 0;
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->AddListener(EVENT_TYPE::GAMEOVER, *this);
}

int GameUIMS::elapsed() const {
    // Started at 1000, now 61500, with 2000 of help and 10000 of pause: 58500 - 10000 = 48500 ms.
    return static_cast<int>(std::floor(nowMs() - timeStart - helpTime)) - pauseTime;
}

void GameUIMS::onUpdate() {
    const GameManagerMS* hub = GameManagerMS::Instance();
    const bool running = hub && !hub->IsPause && !hub->IsGameOver;
    const double now = nowMs();
    const bool reading = helpOverlay && helpOverlay->active();
    // Help read during a pause is not added, because Resume already takes off the whole pause.
    if (running && reading) helpTime += now - lastFrame;
    // Updated on paused frames too, so that helpTime later grows by one frame and not by the whole
    // pause.
    lastFrame = now;
    if (running && !reading) {
        playTime = elapsed();
        time->text = clockText(playTime);
    }
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void GameUIMS::Pause() {
    timeOnPause = nowMs();
    pausePanel->setActive(true);
    playGameSound(&SoundManagerMS::MakeClickSound);
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->IsPause = true;
}

void GameUIMS::Resume() {
    pauseTime += static_cast<int>(std::floor(nowMs() - timeOnPause));
    pausePanel->setActive(false);
    playGameSound(&SoundManagerMS::MakeClickSound);
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->IsPause = false;
}

void GameUIMS::Restart() {
    if (GameManagerMS* hub = GameManagerMS::Instance()) {
        hub->IsPause = false;
        hub->Restart();
    }
}

void GameUIMS::GoTop() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    if (GameManagerMS* hub = GameManagerMS::Instance()) {
        hub->IsPause = false;
        hub->IsGameOver = false;
    }
    scenes().load(scene_name::kHome);
}

void GameUIMS::FlagModeOn() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    flagOff->node().setActive(false);
    flagOn->node().setActive(true);
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->FlagModeOn();
}

void GameUIMS::FlagModeOff() {
    playGameSound(&SoundManagerMS::MakeClickSound);
    flagOn->node().setActive(false);
    flagOff->node().setActive(true);
    if (GameManagerMS* hub = GameManagerMS::Instance()) hub->FlagModeOff();
}

void GameUIMS::OnEvent(EVENT_TYPE type, Component* /*sender*/, const std::any& parameter) {
    if (type != EVENT_TYPE::GAMEOVER) return;
    // Throws if the event carries no bool, so whoever posts GAMEOVER must pass one.
    const bool won = std::any_cast<bool>(parameter);
    if (won) {
        // Stored before the figures are filled, so a new record shows at once.
        if (playTime < GameManagerMS::BestTime()) GameManagerMS::setBestTime(playTime);
        timeGameOver->text = clockText(elapsed());
        bestTime->text = clockText(GameManagerMS::BestTime());
        if (bestFigure) bestFigure->text = bestTime->text;
    }
    start(showEnd(won));
}

Task GameUIMS::showEnd(bool won) {
    // Leaves the mines' 0.3 second burst time to finish before a panel appears.
    co_await seconds(1);
    if (won) {
        gameClearPanel->setActive(true);
        gameOverPanel->setActive(false);
    } else {
        gameClearPanel->setActive(false);
        playGameSound(&SoundManagerMS::clearRoundGameOverMusic);
        gameOverPanel->setActive(true);
    }
}

void TopUIMS::onStart() {
    newGame->onClick(*this, &TopUIMS::StartGame);
    howToPlay->onClick(*this, &TopUIMS::HowToPlay);
    htpClose->onClick(*this, &TopUIMS::HowToPlayClose);
    howToPlayPanel->setActive(false);
}

void TopUIMS::StartGame() {
    scenes().load(scene_name::kMinesweeper);
}

void TopUIMS::HowToPlay() {
    howToPlayPanel->setActive(true);
    playGameSound(&SoundManagerMS::MakeClickSound);
}

void TopUIMS::HowToPlayClose() {
    howToPlayPanel->setActive(false);
    playGameSound(&SoundManagerMS::MakeClickSound);
}

void VideoMSLayerFix::onStart() {
    node().sortingLayer = kVideoLayer;
    node().sortingOrder = 10;
}

void BackgroundLayerFix::onStart() {
    node().sortingLayer = kBackgroundLayer;
    node().sortingOrder = 20;
}

}  // namespace qh::minesweeper
