#pragma once

#include "games/solitaire/rules/saved_game.h"
#include "platform/base/random.h"

namespace qh::solitaire::rules {

/// Deals `table` with `seed` and saves it twice: as dealt, and after one turn of the stock.
inline UndoData savedAfterOneTurn(Table& table, std::uint64_t seed) {
    Random random(seed);
    table.Shuffle(false, random);
    UndoData data{.IsCountable = true, .AvailableUndoCounts = 2, .Score = 40, .Steps = 9, .Time = 61};
    data.States.push_back(snapshot(table));
    table.OnClickPack();
    data.States.push_back(snapshot(table));
    data.CardsNums = table.CardNumberArray;
    return data;
}

}  // namespace qh::solitaire::rules
