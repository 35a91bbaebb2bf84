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
    // The median of a few runs, so that another program's burst on the machine does not decide.
    std::vector<double> saves;
    std::vector<double> resumes;
    std::string text;
    bool whole = true;
    for (int run = 0; run < 5; ++run) {
        auto start = Clock::now();
        text = toJson(game);
        saves.push_back(since(start));
        start = Clock::now();
        const auto read = parseSavedGame(text);
        Table resumed;
        if (read) restore(resumed, read->States.back());
        resumes.push_back(since(start));
        whole = whole && read && resumed.isWhole();
    }
    std::ranges::sort(saves);
    std::ranges::sort(resumes);
    const double save = saves[2];
    const double resume = resumes[2];

    fmt::print("step with move list: median {:.3f} ms, worst {:.3f} ms (budget 1)\n", steps[steps.size() / 2],
               worstStep);
    fmt::print("500-step game of {} KiB: save {:.1f} ms, resume {:.1f} ms (budget 100 each)\n",
               text.size() / 1024, save, resume);
    return worstStep <= 1 && save <= 100 && resume <= 100 && whole ? 0 : 1;
}
