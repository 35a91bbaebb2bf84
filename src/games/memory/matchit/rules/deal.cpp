/*
 * Draws the pictures for a board, shuffles its cards and compares finished times. deal puts its
 * problems in errors and still returns, so the caller has to look there.
 */
#include "games/memory/matchit/rules/deal.h"

namespace qh::matchit {

Deal deal(const Level& level, Random& random) {
    Deal made;
    const int cells = level.x * level.y;
    // An odd grid is still dealt: 3 by 3 gives 4 pairs and 8 cards.
    if (cells % 2 != 0) made.errors.emplace_back("Odd number of tiles");
    const int pairs = cells / 2;
    if (static_cast<int>(level.images.size()) < pairs) {
        made.errors.emplace_back("Not enough images");
        return made;
    }
    // Drawing from a copy without putting back uses no entry twice and leaves the level's list
    // whole.
    std::vector<std::string> pool = level.images;
    for (int pair = 0; pair < pairs; ++pair) {
        const auto drawn = pool.begin() + random.below(static_cast<int>(pool.size()));
        made.pictures.push_back(*drawn);
        pool.erase(drawn);
    }
    std::vector<int> unplaced;
    // Two pairs give 0, 0, 1, 1, which the random draws below put in order of laying.
    for (int pair = 0; pair < pairs; ++pair) unplaced.insert(unplaced.end(), {pair, pair});
    while (!unplaced.empty()) {
        const auto taken = unplaced.begin() + random.below(static_cast<int>(unplaced.size()));
        made.cards.push_back(*taken);
        unplaced.erase(taken);
    }
    return made;
}

bool isNewBest(std::optional<float> stored, float time) {
    // A time equal to the stored one is not a new best.
    return !stored || time < *stored;
}

}  // namespace qh::matchit
