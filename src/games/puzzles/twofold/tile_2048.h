#pragma once

#include "platform/base/color.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::twofold {

struct TileStyle {
    int Number = 0;
    Color TileColor;
    Color TextColor;
};

/// The looks of the values 2 to 4096, in that order.
class TileStyleHolder2048C : public Component {
public:
    static inline Handle<TileStyleHolder2048C> Instance;

    std::vector<TileStyle> TileStyles;

protected:
    void onCreate() override { Instance = this; }
};

/// One cell of the board, which shows the tile on it.
class Tile2048C : public Component {
public:
    Tile2048C(int row, int column) : indRow(row), indCol(column) {}

    int indRow;
    int indCol;
    bool mergedThisTurn = false;

    int number() const { return number_; }
    /// 0 empties the cell.
    void setNumber(int value);
    void PlayMergeAnimation();
    void PlayAppearAnimation();
    /// Glides the tile in from another cell's place, over that many seconds.
    void SlideFrom(const Tile2048C& cell, float seconds);

protected:
    void onCreate() override;

private:
    void ApplyStyle(int value);

    int number_ = 0;
    Handle<Text> tileText;
    Handle<Image> tileImage;
};

}  // namespace qh::twofold
