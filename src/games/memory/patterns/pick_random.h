#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh::patterns {

class ChangePic;
class CheckHit;
class SetUp;

/// Chooses each level's pattern and slides the grid out and back in between levels.
class PickRandom : public Component {
public:
    bool canClick = false;
    /// This level's targets.
    std::vector<int> z;
    Handle<Node> groupObject;
    Handle<SetUp> setUp;
    Handle<CheckHit> checkHit;

    /// The tiles in grid order.
    std::vector<ChangePic*> pics() const;

    void RandomAppear();
    void SetCanClickTrue() { canClick = true; }
    void ResetBack();
    void OnLevelCompleted();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    Task slide();

    Vec2 leaveStartPoint{0};
    Vec2 leaveEndPoint{0};
    Vec2 comeBackStartPoint{0};
    Vec2 comeBackEndPoint{0};
};

}  // namespace qh::patterns
