// Kills the app at random moments while it plays and saves, and checks after each kill that it starts again
// with its progress. Usage: quillharbor-kill-saves [KILLS] [SEED]

#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <string_view>

#include "kill_saves/kill_saves.h"
#include "platform/base/files.h"

namespace {

constexpr const char* kUsage =
    "Usage: quillharbor-kill-saves [KILLS] [SEED]\n"
    "Plays the app in a child process over a fresh data folder, kills it KILLS times (200) at random\n"
    "moments, and checks after each kill that every store opens with its progress: nothing set aside, the\n"
    "preferences as last committed, no save older than its last complete write, and no letter of the\n"
    "crossword or move of solitaire lost that was made more than a few seconds before the kill. SEED (1)\n"
    "chooses the moments and the play. Exits with 1 when a fault was found, 2 on a wrong argument.\n"
    "Options: --help prints this, --version the version.\n";

// Succeeds only when from_chars consumes the whole text, so "20x", " 20" and a number too large
// for the type are all refused. `into` is still written when digits are followed by other text:
// "20x" stores 20 and returns false, so its value counts only after a true result.
bool readNumber(const char* text, auto& into) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, into);
    return error == std::errc() && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
    qh::KillRun run{.kills = 200};
    // Options are looked for at every position before any number is read, so --help after a
    // malformed KILLS still prints the usage and exits with 0.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            fmt::print("{}", kUsage);
            return 0;
        }
        if (argument == "--version") {
            fmt::print("quillharbor-kill-saves {}\n", QH_VERSION);
            return 0;
        }
    }
    // The order of the tests matters: || and && stop early, so argv[1] and argv[2] are read only
    // when they exist. Zero or negative KILLS are refused here; a SEED of "-1" already fails in
    // readNumber, as from_chars takes no minus sign for an unsigned type.
    if (argc > 3 || (argc > 1 && (!readNumber(argv[1], run.kills) || run.kills < 1)) ||
        (argc > 2 && !readNumber(argv[2], run.seed))) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }

    const qh::TemporaryFolder folder;
    const qh::KillReport report = qh::killWhileSaving(folder.path(), run);
    for (const auto& fault : report.faults) fmt::print("{}\n", fault);
    fmt::print(
        "{} kills, {} while playing, {} in the middle of writing a file, {} events kept, "
        "{} restarts exactly as last committed, {} letters and moves looked for after a kill, {} faults\n",
        report.kills, report.killsWhilePlaying, report.killsWhileWritingAFile, report.eventsPlayed,
        report.exactMatches, report.progressChecked, report.faults.size());
    return report.faults.empty() ? 0 : 1;
}
