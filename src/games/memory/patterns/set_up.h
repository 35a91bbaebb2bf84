#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace qh::patterns {

class CheckHit;

/// The grid of tiles: nine at first, and one more row and column at the start of each stage.
class SetUp : public Component {
public:
    using TileTemplate = std::function<Node&(Node& grid)>;

    explicit SetUp(TileTemplate tile) : pics(std::move(tile)) {}

    Handle<CheckHit> checkHit;
    TileTemplate pics;
    /// Columns minus two, after a growth.
    int i = 1;
    int tempNumberOfWinning = 0;
    int numberOfPics = 9;
    int numberOfPreviousPics = 9;
    bool canInstantiate = false;

    int columns() const { return columns_; }
    void InstantiaObject();

protected:
    void onStart() override;
    void onUpdate() override;
    void onLayout() override;

private:
    void addTiles(int count);

    int columns_ = 3;
};

}  // namespace qh::patterns
