#pragma once

#include <filesystem>

#include "core/singleton.h"
#include "games/arcade/tallest_towers/blocks.h"
#include "games/arcade/tallest_towers/rules/challenges.h"
#include "games/arcade/tallest_towers/rules/drop.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"

namespace qh::towers {

class LevelManagerTowers;

/// Stacks the blocks: the one sliding drops on a tap, is cut to what lands on the block below, and a
/// miss ends the game. Its events tell the level manager and the screen what happens.
class GameManagerTower : public Singleton<GameManagerTower> {
public:
    using Event = qh::Event<>;

    static inline Event onHomeEvent;
    static inline Event onGameReadyEvent;
    static inline Event onGameStartedEvent;
    static inline Event onGameRunningEvent;
    static inline Event onGamePausedEvent;
    static inline Event onGameResumedEvent;
    static inline Event onGameOverEvent;
    static inline Event onTapEvent;
    static inline Event onScoreEvent;
    static inline Event onPerfectScoreEvent;
    static inline Event onBestScoreEvent;

    static inline bool isGameOver = false;
    static constexpr const char* DATA_FILE_PATH = "/playerInfo.db";

    // Set with the scene.
    Handle<Node> blockBasePrefab;
    std::string blockPrefab = "Block";
    std::string perfectFxPrefab = "PerfectFx";
    Color blockPrimaryMaterial;
    Color blockSecondaryMaterial;
    AudioClip blockDropAudioClip;
    float blockSnapOffset = 0.1f;
    float blockSpeedIncrement = 0.2f;
    bool resetDataOnStart = false;

    Handle<Node> activeBlock;
    Handle<BlockProperties> activeBlockProperties;
    Handle<BlockMovement> activeBlockMovement;
    Handle<Node> oldBlock;
    Handle<BlockProperties> oldBlockProperties;
    Handle<Node> brokenBlock;
    int totalScore = 0;
    int totalPerfectScore = 0;
    int bestScore = 0;
    float imperfectBlockSpeed = 0;
    float blockBaseHeight = 0;
    float blockHeight = 0;
    bool isFirstTap = true;
    Handle<LevelManagerTowers> levelManager;

    void onClickPlayButton() { onGameReadyAction(); }
    void onClickPauseButton() { onGamePausedAction(); }
    void onClickResumeButton() { onGameResumedAction(); }
    void onClickHomeButton() {}
    void onClickUndoButton() {}

    void onGameReadyAction();
    void onGameStartedAction();
    void onGameRunningAction(const Drop& drop);
    void onGamePausedAction();
    void onGameResumedAction();
    void onGameOverAction();
    void onTapAction() { onTapEvent.raise(); }
    void onScoreAction() { onScoreEvent.raise(); }
    void onPerfectScoreAction() { onPerfectScoreEvent.raise(); }
    void onBestScoreAction() { onBestScoreEvent.raise(); }
    void onHomeAction() { onHomeEvent.raise(); }

    void resetScene();
    void initialize();
    void oldBlockInitialize();
    void createNewBlock(bool shouldResize);
    void checkForGameOver(const Drop& drop);
    void snapToOldBlock(const Drop& drop);
    void resizeActiveBlock(const Drop& drop);
    void repositionActiveBlock(const Drop& drop);
    void createBrokenBlock(float newScaleX);
    void updateHighestPointer(bool visibility);
    void checkForBestScore();

    void SaveData();
    void LoadData();
    void ResetData();
    std::filesystem::path getDataFilePath() const;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void tap();
    float leftEdge(const Node& block) const { return block.position.x; }

    /// What the progress file would hold now.
    PlayerData progress() const;

    /// The level manager's indices as last seen, for a save after it has gone with the scene.
    int levelIndex_ = 0;
    int challengeIndex_ = 0;
    /// What the progress file holds, so that a change is written the frame after it is made: a killed app
    /// keeps a best score, a challenge done and the sound switch from the middle of a game.
    PlayerData onFile_;
};

}  // namespace qh::towers
