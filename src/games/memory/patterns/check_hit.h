#pragma once

#include "platform/graphics/particles.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer_target.h"

namespace qh::patterns {

class ChangePic;
class PickRandom;

/// Judges the taps on the grid: a find, a tile found before, or the wrong tile that ends the game.
class CheckHit : public Component {
public:
    /// Found this level.
    int count = 0;
    int numberOfWinning = 0;
    /// To find this level.
    int numberOfHit = 3;
    /// A wrong tile was tapped; no tap counts after it.
    bool isFail = false;

    Handle<PickRandom> pickRandom;
    /// The grid, which shakes at a wrong tap.
    Handle<Node> gameTiles;
    Handle<Particles> checkParticle;
    /// Shows or hides the count of tiles still to find.
    std::function<void(bool)> showRemainedTiles;

    static inline Event<> LevelCompleted;
    static inline Event<> LevelFailed;

    void press(ChangePic& tile);
    void DeactiveParticle();

protected:
    void onUpdate() override;

private:
    Task correctTap(ChangePic* tile);
    Task wrongTap(ChangePic* tile);
    Task shake();
    void ResetLevel();
    void Die();
};

}  // namespace qh::patterns
