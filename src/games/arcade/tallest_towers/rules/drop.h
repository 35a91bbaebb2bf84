#pragma once

namespace qh::towers {

/// A block's left edge and width along the x axis.
struct Span {
    float left;
    float width;

    float right() const { return left + width; }
};

/// What becomes of a sliding block dropped onto the one below.
struct Drop {
    bool missed = false;
    bool perfect = false;
    /// The dropped block's scale, and the cut piece's, as shares of its scale before the drop.
    float keptShare = 1;
    float pieceShare = 0;
    /// Where the kept part ends up.
    Span kept{0, 0};
    /// The part cut off, if any; it falls from where it is.
    bool cut = false;
    Span piece{0, 0};
};

/// Edges that touch still overlap. A left edge within `snapOffset` of the one below snaps onto it.
Drop dropOnto(Span below, Span sliding, float snapOffset);

}  // namespace qh::towers
