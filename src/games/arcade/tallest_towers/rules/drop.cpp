#include "games/arcade/tallest_towers/rules/drop.h"

#include <cmath>

namespace qh::towers {

Drop dropOnto(Span below, Span sliding, float snapOffset) {
    Drop drop;
    const float a = below.left;
    float b = sliding.left;
    if (b > below.right() || sliding.right() < a) {
        drop.missed = true;
        return drop;
    }
    const float d = a - b;
    if (std::abs(d) <= snapOffset) {
        drop.perfect = true;
        b = a;
    }
    const float r = std::abs(a - b) / sliding.width;
    const float kept = std::abs(1 - r);
    const float newWidth = sliding.width * kept;
    drop.keptShare = kept;
    drop.pieceShare = std::abs(r);
    drop.cut = kept < 1;
    const float pieceWidth = sliding.width * std::abs(r);
    drop.kept = {b, newWidth};
    drop.piece = {b, pieceWidth};
    if (a > b) {
        // Overhang on the left: the kept part moves onto the block below, the piece keeps the old edge.
        drop.kept.left = a;
    } else if (a < b) {
        // Overhang on the right: the kept part ends at the block below's right edge, the piece beyond it.
        drop.kept.left = a + below.width - newWidth;
        drop.piece.left = drop.kept.right();
    }
    return drop;
}

}  // namespace qh::towers
