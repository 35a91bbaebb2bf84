// Times a step with its move list, and saving and resuming a long game, against their budgets.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "games/solitaire/rules/hints.h"
#include "games/solitaire/rules/saved_game.h"

namespace {

using namespace qh::solitaire::rules;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One step of play: a move when there is one, else the stock; then the lists for the next step.
void step(Table& table, qh::Random& random) {
    const auto moves = GenerateHints(table, availableCards(table), false).Hints;
    if (moves.empty() || random.below(3) == 0) {
        table.OnClickPack();
    } else {
        const Move move = random.pick(moves);
        table.moveRun(move.card, move.deck);
    }
    GenerateHints(table, availableCards(table), false);
}

}  // namespace

int main() {
    qh::Random random(1);
    std::vector<double> steps;
    UndoData game;
    Table table;
    table.Shuffle(false, random);
    for (int i = 0; i < 500; ++i) {
        game.States.push_back(snapshot(table));
        const auto start = Clock::now();
        step(table, random);
        steps.push_back(since(start));
    }
    std::ranges::sort(steps);
    const double worstStep = steps.back();

    game.States.push_back(snapshot(table));
    game.CardsNums = table.CardNumberArray;
    auto start = Clock::now();
    const std::string text = toJson(game);
    const double save = since(start);
    start = Clock::now();
    const auto read = parseSavedGame(text);
    Table resumed;
    if (read) restore(resumed, read->States.back());
    const double resume = since(start);

    fmt::print("step with move list: median {:.3f} ms, worst {:.3f} ms (budget 1)\n", steps[steps.size() / 2],
               worstStep);
    fmt::print("500-step game of {} KiB: save {:.1f} ms, resume {:.1f} ms (budget 100 each)\n",
               text.size() / 1024, save, resume);
    return worstStep <= 1 && save <= 100 && resume <= 100 && read ? 0 : 1;
}
