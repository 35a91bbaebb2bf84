// Times a step with its move list, and saving, journalling and resuming a long game, against their budgets.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/bench_options.h"
#include "games/solitaire/rules/hints.h"
#include "games/solitaire/rules/saved_game.h"
#include "platform/base/files.h"
#include "platform/storage/preferences.h"

namespace {

using namespace qh::solitaire::rules;
using Clock = std::chrono::steady_clock;
// The snapshot before each step and the one after the last make a saved game of 1501 states.
constexpr int kSteps = 1500;

// Milliseconds with their fraction, as the budgets are compared in that unit.
double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One step of play: a move when there is one, else the stock; then the lists for the next step.
void step(Table& table, qh::Random& random) {
    // The list is built here to choose the move and again after it, so a timed step pays for two
    // lists.
    const auto moves = GenerateHints(table, availableCards(table), false).Hints;
    // Even with moves at hand, a draw of 0 turns to the stock, so play does not circle among the
    // same moves. With no moves, the draw is skipped.
    if (moves.empty() || random.below(3) == 0) {
        table.OnClickPack();
    } else {
        const Move move = random.pick(moves);
        table.moveRun(move.card, move.deck);
    }
    // The result is dropped: the call is here for its cost, which a player would wait for after
    // each move.
    GenerateHints(table, availableCards(table), false);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App options(
        "Times a solitaire step with its move list, and saving, journalling and resuming a long game.",
        "solitaire_bench");
    // A value means that the options have already settled the outcome, and it becomes the exit
    // code.
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    // A fixed seed deals the same cards and makes the same choices on each run, so timings can be
    // compared.
    qh::Random random(1);
    std::vector<double> steps;
    UndoData game;
    Table table;
    table.Shuffle(false, random);
    for (int i = 0; i < kSteps; ++i) {
        // Taken before the clock starts, so the growing history does not count towards the step.
        game.States.push_back(snapshot(table));
        const auto start = Clock::now();
        step(table, random);
        steps.push_back(since(start));
    }
    // Sorting puts the worst step last and the median at index 750.
    std::ranges::sort(steps);
    const double worstStep = steps.back();

    // Adds the position after the last step, which is the one that resuming has to bring back.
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
        // Resuming is timed as a whole: reading the text and then setting up a table from its last
        // state.
        const auto read = parseSavedGame(text);
        Table resumed;
        if (read) restore(resumed, read->States.back());
        resumes.push_back(since(start));
        // One failed run makes this false for good, and with it the exit code, however fast the
        // runs were.
        whole = whole && read && resumed.isWhole();
    }
    std::ranges::sort(saves);
    std::ranges::sort(resumes);
    // The third of five sorted times is the median.
    const double save = saves[2];
    const double resume = resumes[2];

    // As the app stores it on leaving: the document under its key, committed.
    const qh::TemporaryFolder folder;
    std::vector<double> stores;
    {
        qh::Preferences preferences(folder.path() / "preferences.db");
        for (int run = 0; run < 5; ++run) {
            const auto start = Clock::now();
            // The text is made again inside the timing, because leaving the game pays for that
            // too.
            preferences.setString("LastGameKey", toJson(game));
            preferences.commit();
            stores.push_back(since(start));
            game.Time = run;
        }
    }
    std::ranges::sort(stores);

    // In play: each write of the journal holds the last move and the table, whatever the game's length.
    std::vector<double> lines;
    const auto journal = folder.path() / "solitaire_game.journal";
    // The 1 in the header must be the number given when the journal is read back below.
    qh::writeFileAtomically(journal, journalHeader(1));
    for (int run = 0; run < 200; ++run) {
        // Played outside the timing, since steps have their own budget.
        step(table, random);
        const auto start = Clock::now();
        // Holds two states, the one before the move and the one after. The game's own list still
        // ends with the former, as the new state joins it only after the clock is read.
        UndoData part{.Steps = kSteps + run, .States = {game.States.back(), snapshot(table)}};
        part.CardsNums = table.CardNumberArray;
        // The index is that of the part's first state within the whole game: 1500 on the first
        // run, when the game holds 1501 states.
        qh::appendToFile(journal, journalLine(part, game.States.size() - 1));
        lines.push_back(since(start));
        game.States.push_back(part.States.back());
    }
    std::ranges::sort(lines);
    std::size_t used = 0;
    const std::string written = qh::readFile(journal).value_or("");
    // Applies the journal to the text saved before these 200 moves. The result must have all 1701
    // states, and the journal must have been used to its last byte.
    const auto journalled = withJournal(parseSavedGame(text), 1, written, used);
    whole = whole && journalled && used == written.size() && journalled->States.size() == game.States.size();

    fmt::print("step with move list: median {:.3f} ms, worst {:.3f} ms (budget 1)\n", steps[steps.size() / 2],
               worstStep);
    fmt::print("{}-step game of {} KiB: save {:.1f} ms, resume {:.1f} ms (budget 400 each)\n", kSteps,
               text.size() / 1024, save, resume);
    fmt::print("stored and committed on leaving: {:.1f} ms (budget 1000)\n", stores[2]);
    fmt::print("journal write in play: median {:.3f} ms, worst {:.3f} ms (budget 2)\n",
               lines[lines.size() / 2], lines.back());
    // Steps and journal writes are judged by their worst time, as a single slow one would be felt
    // in play. Saving, resuming and storing are judged by their medians.
    return worstStep <= 1 && save <= 400 && resume <= 400 && stores[2] <= 1000 && lines.back() <= 2 && whole
               ? 0
               : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "solitaire_bench: {}\n", error.what());
    return 1;
}
