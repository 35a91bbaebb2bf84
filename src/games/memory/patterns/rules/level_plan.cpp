#include "games/memory/patterns/rules/level_plan.h"

#include <algorithm>
#include <numeric>

namespace qh::patterns {
namespace {

constexpr int kLastStage = 101;
/// The grid stops growing at 51 columns.
constexpr int kLastGrowth = 49;

int stageStart(int stage) {
    return 2 * stage + stage * (stage - 1) / 2;
}

}  // namespace

int tilesToFind(int levelsWon) {
    int stage = kLastStage;
    for (int s = 0; s < kLastStage; ++s) {
        if (stageStart(s) <= levelsWon && levelsWon < stageStart(s) + s + 2) {
            stage = s;
            break;
        }
    }
    // Far along, a level asks for no more tiles than a pattern can hold, so that it can still be won.
    return std::min(levelsWon - stage - stage * (stage - 1) / 2 + 3, kMaxTargets);
}

GridStep gridAfter(int levelsWon) {
    int sum = 0;
    for (int k = 2; k <= kLastGrowth; ++k) {
        sum += k;
        const int columns = k + 2;
        if (levelsWon == sum) return {columns, columns * columns, (columns - 1) * (columns - 1), true};
        if (levelsWon < sum) return {k + 1, (k + 1) * (k + 1), (k + 1) * (k + 1), false};
    }
    const int columns = kLastGrowth + 2;
    return {columns, columns * columns, columns * columns, false};
}

std::vector<int> pickTargets(int count, int tiles, Random& random) {
    // A partial shuffle draws each target from the tiles not yet taken, so no tile is drawn twice.
    std::vector<int> order(static_cast<std::size_t>(std::max(tiles, 0)));
    std::iota(order.begin(), order.end(), 0);
    const int taken = std::clamp(count, 0, std::min(tiles, kMaxTargets));
    for (int i = 0; i < taken; ++i) std::swap(order[i], order[random.range(i, tiles)]);
    order.resize(static_cast<std::size_t>(taken));
    return order;
}

}  // namespace qh::patterns
