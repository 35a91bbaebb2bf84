/*
 * Follows a finished placement: the groups around the changed cells are gathered in listToClear,
 * then scored and removed together. Half a second after a placement or a refill, the rules are
 * asked whether the board is a dead end for the pieces left in the bar. If so, a notice shows, the
 * game goes over, and the board is wiped.
 */
#include <algorithm>

#include "games/arcade/colour_blocks/game_manager_blocks.h"
#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "platform/scene/scene.h"

// Clearing groups, the dead-end test and the end of a game.
namespace qh::colour_blocks {

void GameManagerBlocks::CheckGetPoint() {
    for (const auto& cell : gridUnitHasChanged) {
        if (cell) CheckToClearNew(*cell);
    }
    // Nothing is removed until every changed cell has been checked, so each check sees the full
    // board.
    ClearPentomino();
}

void GameManagerBlocks::CheckToClearNew(const GridUnitBlocks& cell) {
    const Cell start = cell.gridUnitIndex;
    std::vector<Handle<PentominoUnit>> group;
    for (const Cell each :
         board().groupsToClear({&start, 1}, settings.numberOfpolyominoUnitStandNextToEachOthers)) {
        if (const auto* grid = cellAt(each); grid && grid->pentominoUnitAtThisPosition)
            group.push_back(grid->pentominoUnitAtThisPosition);
    }
    AddToListToClear(group);
}

void GameManagerBlocks::AddToListToClear(std::span<const Handle<PentominoUnit>> units) {
    // A group reached from two cells of the same piece is listed once.
    for (const auto& unit : units) {
        if (unit && std::ranges::find(listToClear, unit) == listToClear.end()) listToClear.push_back(unit);
    }
}

void GameManagerBlocks::ClearPentomino() {
    if (!listToClear.empty()) {
        // Scored by unit, before the list is moved away: groups of three and four units add 7.
        if (auto* score = Tessellix::ScoreManagerBlocks::Instance())
            score->AddScore(static_cast<int>(listToClear.size()));
        if (auto* sound = Tessellix::SoundManagerBlocks::Instance())
            sound->PlaySound(sound->getPoint, true, 1);
        start(DestroyPentomino(std::move(listToClear)));
    }
    // A moved-from vector has no specified content, so it is emptied explicitly for the next
    // placement.
    listToClear = {};
    auto* bar = pentominoBar::Instance();
    if (!bar) return;
    // Of three slots, one or two remaining pieces start the test, while none or three do not.
    const int pieces = bar->pieceCount();
    // An empty bar is refilling, and its refill starts the test instead.
    if (pieces > 0 && pieces < std::ssize(bar->defaultPositionList)) start(Wait2CheckEndGame());
}

Task GameManagerBlocks::DestroyPentomino(std::vector<Handle<PentominoUnit>> units) {
    for (const auto& unit : units) {
        if (!unit) continue;
        // The cell is freed here, however long playDestroy takes, so board() sees it as open.
        if (auto* cell = unit->gridUnitUnderThisPentominoUnit.get()) {
            cell->setColor(settings.gridDefaultColor);
            cell->pentominoUnitAtThisPosition = {};
        }
        unit->playDestroy();
    }
    co_await nextFrame();
}

bool GameManagerBlocks::CheckEndGame() {
    auto* bar = pentominoBar::Instance();
    if (!bar) return false;
    std::vector<std::vector<PieceUnit>> pieces;
    for (const auto& piece : bar->pentominoHolderList) {
        if (piece) pieces.push_back(piece->pieceUnits());
    }
    return board().isDeadEnd(pieces);
}

void GameManagerBlocks::deadEndTest() {
    // A test that falls due while the bar is empty leaves the decision to the refill's own test.
    auto* bar = pentominoBar::Instance();
    if (!bar || bar->pieceCount() == 0 || bar->refilling()) return;
    // The round may have ended or been reset during the half second of waiting. A paused one is
    // still tested.
    if (_gameState == GameStateBlocks::GameOver || _gameState == GameStateBlocks::Prepare) return;
    if (CheckEndGame()) PlayerController_PlayerDied();
}

Task GameManagerBlocks::Wait2CheckEndGame() {
    co_await seconds(0.5f);
    deadEndTest();
}

Task GameManagerBlocks::Wait4AllPentominoUnit() {
    co_await seconds(0.5f);
    deadEndTest();
}

void GameManagerBlocks::OnBarHasBeenRefilled() {
    start(Wait4AllPentominoUnit());
}

void GameManagerBlocks::PlayerController_PlayerDied() {
    // However many ways reach it, a game ends once.
    if (ending_ || _gameState == GameStateBlocks::GameOver) return;
    // Covers the notice, during which the state isn't GameOver yet and another test could come
    // due.
    ending_ = true;
    start(Wait2GameOver());
}

// The notice shows for 1.5 seconds, then the state changes, and the board stays visible for one
// more second before it is wiped.
Task GameManagerBlocks::Wait2GameOver() {
    NoMoreMovesGO = true;
    co_await seconds(1.5f);
    NoMoreMovesGO = false;
    GameOver();
    PlayerDied.raise();
    co_await seconds(1);
    ClearAll();
}

void GameManagerBlocks::GameOver() {
    if (_gameState == GameStateBlocks::GameOver) return;
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) {
        if (sound->background.clip) sound->StopMusic();
        sound->PlaySound(sound->gameOver, true, 1);
    }
    setGameState(GameStateBlocks::GameOver);
    // Raised after GameStateChanged but before PlayerDied, so handlers of the first still read the
    // old count and those of the second the new one.
    ++_gameCount;
}

}  // namespace qh::colour_blocks
