/*
 * Runs the stacking game: a block slides above the tower, a tap stops it, dropOnto compares it
 * with the block below, and the result either ends the game or trims the block and brings on the
 * next. activeBlock is the sliding block and oldBlock the one it must land on; createNewBlock
 * hands the first over to the second. Best score, level, challenge and volume are loaded at the
 * start, compared with onFile_ every frame, and written when they differ, at game over and on
 * leaving the scene.
 */
#include "games/arcade/tallest_towers/game_manager_tower.h"

#include "games/arcade/tallest_towers/level_manager_towers.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/graphics/text.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_router.h"

namespace qh::towers {
namespace {

constexpr const char* kBestKey = "BestScoreTallestTower";
constexpr float kHiddenMarkerY = -10;

/// The file's name in the data folder, without the leading slash of the stored constant.
std::string_view fileName() {
    return std::string_view(GameManagerTower::DATA_FILE_PATH).substr(1);
}

}  // namespace

void GameManagerTower::onStart() {
    // The order here counts: createNewBlock, reached through initialize, needs the base height,
    // and LoadData writes into the level manager, so that must be found first.
    blockBaseHeight = blockBasePrefab->size().y / 2;
    // A block is made just to measure its scaled height for the best-score marker, and destroyed
    // at once so that it never joins the tower.
    if (Node* probe = scene().instantiate(blockPrefab, scene().root())) {
        blockHeight = probe->size().y * probe->scale.y;
        probe->destroyNow();
    }
    levelManager = LevelManagerTowers::Instance();
    LoadData();
    initialize();
    onGameReadyEvent.raise();
}

void GameManagerTower::onDestroy() {
    // Leaving the scene keeps what this visit reached.
    SaveData();
}

void GameManagerTower::initialize() {
    totalScore = 0;
    totalPerfectScore = 0;
    imperfectBlockSpeed = 0;
    isGameOver = false;
    isFirstTap = true;
    oldBlockInitialize();
    createNewBlock(false);
    updateHighestPointer(false);
}

void GameManagerTower::oldBlockInitialize() {
    activeBlock = {};
    oldBlock = blockBasePrefab;
    oldBlockProperties = blockBasePrefab->get<BlockProperties>();
}

void GameManagerTower::createNewBlock(bool shouldResize) {
    // The block just placed becomes the one to land on. After oldBlockInitialize there is no
    // active block, so the base keeps that role.
    if (activeBlock) {
        oldBlock = activeBlock;
        oldBlockProperties = activeBlockProperties;
    }
    Node* made = scene().instantiate(blockPrefab, scene().root());
    if (!made) return;
    activeBlock = made;
    activeBlockProperties = made->get<BlockProperties>();
    activeBlockMovement = made->get<BlockMovement>();
    if (auto* look = made->getInChildren<BlockLook>()) {
        look->color = totalScore % 2 == 1 ? blockSecondaryMaterial : blockPrimaryMaterial;
    }
    // The new block is as wide as what was left of the last one, so lost width is not regained.
    if (oldBlock && shouldResize) made->scale.x = oldBlock->scale.x;
    BlockMovement& movement = *activeBlockMovement;
    // Positions are left edges, so a narrower block needs a further right limit for its right edge
    // to reach the same place. A block of width 2 cut to 1.5 gets a limit of 2.5 instead of 2, and
    // its right edge still stops at 4.
    movement.maxMovementRight += activeBlockProperties->originalSize.x - activeBlockProperties->getWidth();
    movement.direction = chance().below(2) == 0 ? -1 : 1;
    // Height comes from the score, which has already gone up for the block just placed: at score 0
    // the block is one height above the base offset, at score 3 four heights.
    made->position = {movement.direction == -1 ? movement.maxMovementLeft : movement.maxMovementRight,
                      made->position.y + blockBaseHeight +
                          activeBlockProperties->getHeight() * static_cast<float>(totalScore + 1)};
    // Each imperfect drop so far makes this and later blocks faster; perfect drops add nothing.
    movement.speed += imperfectBlockSpeed;
    movement.shouldMove = true;
}

void GameManagerTower::onUpdate() {
    // Copies of the indices are kept so that progress can still be recorded when the level manager
    // is gone.
    if (levelManager) {
        levelIndex_ = levelManager->progress.currentLevelIndex;
        challengeIndex_ = levelManager->progress.currentChallengeIndex;
    }
    const PlayerData now = progress();
    // SaveData refreshes onFile_, so a change leads to one write and not to one in every frame.
    if (now.highestPosition != onFile_.highestPosition || now.soundVolume != onFile_.soundVolume ||
        now.currentLevelIndex != onFile_.currentLevelIndex ||
        now.currentChallengeIndex != onFile_.currentChallengeIndex)
        SaveData();
    if (!input().pointerPressed()) return;
    const bool offControls = ui().targetAt(input().pointer()) == nullptr;
    // The first tap counts anywhere, even on a control; later ones count only where no control is
    // hit.
    if (offControls || isFirstTap) tap();
}

// The first tap does two things: it starts the game and, as the method runs on, also drops the
// first block.
void GameManagerTower::tap() {
    onTapAction();
    if (isFirstTap) {
        onGameStartedAction();
        isFirstTap = false;
    }
    if (isGameOver || !activeBlock) return;
    // The block must stand still before its edges are measured.
    activeBlockMovement->stopMovement();
    const Drop drop = dropOnto({leftEdge(*oldBlock), oldBlockProperties->getWidth()},
                               {leftEdge(*activeBlock), activeBlockProperties->getWidth()}, blockSnapOffset);
    checkForGameOver(drop);
    if (isGameOver) {
        onGameOverAction();
    } else {
        onGameRunningAction(drop);
    }
}

void GameManagerTower::onGameStartedAction() {
    updateHighestPointer(true);
    onGameStartedEvent.raise();
}

void GameManagerTower::checkForGameOver(const Drop& drop) {
    if (drop.missed) {
        isGameOver = true;
        return;
    }
    // The score rises before the next block is made, because that block's height and colour are
    // worked out from it.
    ++totalScore;
    onScoreAction();
}

// The steps depend on this order. Snapping reads the block's width before the cut, repositioning
// needs the broken piece that resizing makes, and createNewBlock comes last because it copies the
// trimmed scale. From then on activeBlockMovement belongs to the new block, which is the one
// allowed to speed up.
void GameManagerTower::onGameRunningAction(const Drop& drop) {
    checkForBestScore();
    snapToOldBlock(drop);
    resizeActiveBlock(drop);
    repositionActiveBlock(drop);
    createNewBlock(true);
    activeBlockMovement->shouldIncreaseSpeed = true;
    onGameRunningEvent.raise();
}

void GameManagerTower::checkForBestScore() {
    if (bestScore >= totalScore) return;
    bestScore = totalScore;
    onBestScoreAction();
}

void GameManagerTower::snapToOldBlock(const Drop& drop) {
    if (drop.perfect) {
        activeBlock->position.x = drop.kept.left;
        const float centre = drop.kept.left + activeBlockProperties->getWidth() * 0.5f;
        if (Node* effect = scene().instantiate(perfectFxPrefab, scene().root())) {
            effect->position = {centre, activeBlock->position.y};
        }
        ++totalPerfectScore;
        onPerfectScoreAction();
    } else {
        imperfectBlockSpeed += blockSpeedIncrement;
    }
}

void GameManagerTower::resizeActiveBlock(const Drop& drop) {
    // Clearing the handle keeps repositionActiveBlock from moving the piece of an earlier drop
    // when this one cuts nothing.
    brokenBlock = {};
    if (!drop.cut) return;
    // Both shares refer to the uncut scale, so it is read before it changes: scale 0.8 with shares
    // 0.75 and 0.25 leaves 0.6 and a piece of 0.2.
    const float scale = activeBlock->scale.x;
    activeBlock->scale.x = scale * drop.keptShare;
    createBrokenBlock(scale * drop.pieceShare);
    if (blockDropAudioClip) audio().play(blockDropAudioClip);
}

void GameManagerTower::repositionActiveBlock(const Drop& drop) {
    activeBlock->position.x = drop.kept.left;
    if (brokenBlock) brokenBlock->position.x = drop.piece.left;
}

void GameManagerTower::createBrokenBlock(float newScaleX) {
    Node* piece = scene().instantiate(blockPrefab, scene().root());
    if (!piece) return;
    piece->position = activeBlock->position;
    piece->scale = {newScaleX, activeBlock->scale.y};
    // The piece comes from the same template as a playing block, so its sliding is switched off
    // before falling and fading are added. By its defaults the fade waits 0.2 seconds and then
    // fades out.
    if (auto* movement = piece->get<BlockMovement>()) movement->setEnabled(false);
    const auto* look = activeBlock->getInChildren<BlockLook>();
    if (auto* pieceLook = piece->getInChildren<BlockLook>(); pieceLook && look)
        pieceLook->color = look->color;
    piece->add<BrokenBlockMovement>();
    piece->add<FadeObjectInOut>();
    brokenBlock = piece;
}

// On a miss the whole block falls: a piece of full width takes its place. That piece copies
// position, height and colour from activeBlock, so it must be made before the block is destroyed.
// The cleared handle makes later taps stop short of a drop.
void GameManagerTower::onGameOverAction() {
    createBrokenBlock(activeBlock->scale.x);
    updateHighestPointer(true);
    SaveData();
    activeBlock->destroy();
    activeBlock = {};
    CameraManagerTower::downSpeed = 2;
    CameraManagerTower::shouldResetPosition = true;
    onGameOverEvent.raise();
    // The game over may itself complete a challenge; that is kept too.
    SaveData();
}

void GameManagerTower::onGameReadyAction() {
    CameraManagerTower::downSpeed = 100;
    resetScene();
    initialize();
    onGameReadyEvent.raise();
}

// The handles go back to the base first, then the tagged blocks are destroyed at once, so none are
// left when initialize makes the first block of the new game.
void GameManagerTower::resetScene() {
    oldBlockInitialize();
    for (Node* block : scene().findAllWithTag("Block")) block->destroyNow();
}

void GameManagerTower::onGamePausedAction() {
    onGamePausedEvent.raise();
}

// Pausing reaches the block through its own subscription to the pause event; resuming has no such
// listener in BlockMovement, so it is started directly here.
void GameManagerTower::onGameResumedAction() {
    if (activeBlockMovement) activeBlockMovement->startMovement();
    onGameResumedEvent.raise();
}

// Places the best-score marker with its top edge level with a tower of that many blocks. With base
// height 1, block height 0.5, a best of 4 and a marker 0.2 high, y is 1 + 2 - 0.1 = 2.9.
void GameManagerTower::updateHighestPointer(bool visibility) {
    Node* marker = scene().find("Highest Point");
    if (!marker) return;
    if (!visibility) {
        marker->position.y = kHiddenMarkerY;
        return;
    }
    // With no best score yet the marker stays where it is, which after initialize is the hidden
    // position.
    if (bestScore <= 0) return;
    if (auto* text = marker->getInChildren<Text>()) text->text = std::to_string(bestScore);
    const Node* renderer = marker->find("Renderer");
    const float markerHeight = renderer ? renderer->size().y : 0;
    // A block stands from its top down, so the top of a tower of n blocks is n heights above the base.
    marker->position.y = blockBaseHeight + blockHeight * static_cast<float>(bestScore) - 0.5f * markerHeight;
}

std::filesystem::path GameManagerTower::getDataFilePath() const {
    return dataFolder().path() / fileName();
}

// Runs at the start of LoadData, so with the flag set the file is gone before it is looked for and
// the defaults stand.
void GameManagerTower::ResetData() {
    if (resetDataOnStart && dataFolder().exists(fileName())) dataFolder().remove(fileName());
}

void GameManagerTower::LoadData() {
    ResetData();
    if (!dataFolder().exists(fileName())) return;
    const auto bytes = dataFolder().read(fileName());
    const auto record = bytes ? PlayerData::decode(*bytes) : std::nullopt;
    if (!record) {
        log::warning("The tower progress could not be read; it is kept aside and the game starts afresh");
        dataFolder().setAside(fileName());
        return;
    }
    // Remembering the record as already on file keeps onUpdate from writing the same values
    // straight back.
    onFile_ = *record;
    bestScore = record->highestPosition;
    prefs().setInt(kBestKey, bestScore);
    levelIndex_ = record->currentLevelIndex;
    challengeIndex_ = record->currentChallengeIndex;
    // The level manager must receive the loaded indices, since onUpdate and SaveData copy them
    // back from it and would otherwise replace them with its own.
    if (levelManager) {
        levelManager->progress.currentLevelIndex = levelIndex_;
        levelManager->progress.currentChallengeIndex = challengeIndex_;
    }
    audio().listenerVolume = record->soundVolume;
}

PlayerData GameManagerTower::progress() const {
    // The running score is recorded as 0, so a game in progress is not carried over to the next
    // visit.
    PlayerData record{.highestPosition = bestScore, .totalScore = 0, .soundVolume = audio().listenerVolume};
    record.setCurrentLevelIndex(levelIndex_);
    record.setCurrentChallengeIndex(challengeIndex_);
    return record;
}

void GameManagerTower::SaveData() {
    // The indices are read again because a listener may have moved them on since the last frame,
    // as at game over.
    if (levelManager) {
        levelIndex_ = levelManager->progress.currentLevelIndex;
        challengeIndex_ = levelManager->progress.currentChallengeIndex;
    }
    onFile_ = progress();
    dataFolder().write(fileName(), onFile_.encode());
    prefs().setInt(kBestKey, bestScore);
}

}  // namespace qh::towers
