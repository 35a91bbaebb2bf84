/*
 * Deals the numbers of a level onto the cells of a 7 by 9 grid and looks up colours for numbers.
 * dealLevel fills one list of values and one of cells and takes from both through draw, which
 * spares the last entry and so decides which value comes last and which cells can occur.
 */
#include "games/memory/chimp/rules/chimp_rules.h"

#include "platform/base/numbers.h"

#include <array>
#include <cmath>
#include <numeric>

namespace qh::chimp {
namespace {

/// Any entry but the last, unless it is the only one; the entry leaves the list.
int draw(std::vector<int>& entries, Random& random) {
    const int range = entries.size() > 1 ? static_cast<int>(entries.size()) - 1 : 1;
    const auto taken = entries.begin() + random.below(range);
    const int value = *taken;
    entries.erase(taken);
    return value;
}

Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace

std::vector<Placed> dealLevel(int level, Random& random) {
    std::vector<int> values(static_cast<std::size_t>(level));
    std::iota(values.begin(), values.end(), 1);
    // The list runs from 1 to 63, which leaves out cell 0. Cell 63 would be row 9, below the grid,
    // but draw spares it while other entries remain, so up to 62 numbers get cells 1 to 62.
    std::vector<int> cells(kColumns * kRows);
    std::iota(cells.begin(), cells.end(), 1);
    std::vector<Placed> dealt;
    for (int button = 0; button < level; ++button) {
        // At level 3 the first two draws take 1 and 2 in either order, and 3 is left for the last.
        const int value = draw(values, random);
        dealt.push_back({value, draw(cells, random)});
    }
    return dealt;
}

NumberColors growingColors(int number) {
    const Color orange = rgb(255, 85, 0);
    const Color olive = rgb(100, 135, 5);
    const std::array<NumberColors, kMostNumbers> table{{
        {rgb(255, 255, 140), orange},
        {rgb(255, 36, 36), kWhite},
        {rgb(0, 243, 181), kWhite},
        {rgb(40, 145, 255), kWhite},
        {rgb(225, 165, 250), kWhite},
        {rgb(55, 235, 0), kWhite},
        {rgb(255, 210, 190), orange},
        {rgb(165, 0, 240), kWhite},
        {rgb(255, 178, 0), kWhite},
        {rgb(33, 36, 255), kWhite},
        {rgb(205, 250, 0), olive},
        {rgb(255, 255, 0), olive},
        {rgb(255, 25, 123), kWhite},
        {rgb(0, 211, 239), kWhite},
        {rgb(132, 130, 132), kWhite},
        {rgb(190, 120, 225), kWhite},
        {rgb(231, 75, 59), kWhite},
    }};
    // Numbers outside 1 to 17 take the nearest end of the table: 0 gets the first entry and 20 the
    // seventeenth.
    return table[static_cast<std::size_t>(std::clamp(number, 1, kMostNumbers) - 1)];
}

int winPercentage(int wins, int attempts) {
    return percentOf(wins, attempts);
}

}  // namespace qh::chimp
