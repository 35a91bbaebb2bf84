#pragma once

#include <string>
#include <vector>

#include "games/arcade/colour_blocks/pentomino_holder.h"

namespace qh::colour_blocks {

/// The slots below the board, one piece in each, filled again once all of its pieces are placed.
class pentominoBar : public Component {
public:
    std::vector<Handle<Node>> defaultPositionList;
    /// The piece template.
    std::string pentominoHoderPreFab;
    /// Where new pieces go: shown only while the game is played.
    Handle<Node> piecesParent;
    std::vector<Handle<PentominoHolder>> pentominoHolderList;

    static inline Event<> BarHasBeenRefilled;

    static pentominoBar* Instance() { return instance_.get(); }

    void reFillPentominoBar();
    void OnPentominoSnapToGrid(PentominoHolder& piece);
    /// The pieces still in the bar.
    int pieceCount();
    bool refilling() const { return refilling_; }
    /// Puts the pieces that wait in the bar onto their slots again, for a new layout.
    void placeOnSlots();

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    void fill();
    Task GeneratePentominoHolder();

    bool refilling_ = false;
    static inline Handle<pentominoBar> instance_;
};

}  // namespace qh::colour_blocks
