#pragma once

#include "core/singleton.h"
#include "games/arcade/tallest_towers/rules/challenges.h"
#include "platform/scene/event.h"

namespace qh::towers {

/// Counts the game's events towards the current challenge, and announces completed challenges and levels.
class LevelManagerTowers : public Singleton<LevelManagerTowers> {
public:
    using Event = qh::Event<>;
    static inline Event onLevelUpEvent;
    static inline Event onChallengeUpEvent;

    TowerProgress progress;

    int currentLevelIndex() const { return progress.currentLevelIndex; }
    LevelTowers& getCurrentLevel() { return progress.getCurrentLevel(); }
    Challenge& getCurrentChallenge() { return progress.getCurrentChallenge(); }

    void initialize() { progress.initialize(); }
    void updateCurrentLevel() { progress.updateCurrentLevel(); }
    void updateCurrentChallenge() { progress.updateCurrentChallenge(); }

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void subscribe();
    void announce(TowerProgress::Announcements told);

    bool started_ = false;
};

/// Keeps the camera a little below the block that slides, and brings it back down after a game.
class CameraManagerTower : public Component {
public:
    float speed = 1;
    float movementYOffset = 2;
    static inline float downSpeed = 2;
    static inline bool shouldResetPosition = false;

protected:
    void onStart() override { start_ = node().position; }
    void onUpdate() override;

private:
    Vec2 start_{0};
};

}  // namespace qh::towers
