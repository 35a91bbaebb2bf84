// Kills the app at random moments while it plays and saves, and checks after each kill that it starts again
// with its progress. Usage: quillharbor-kill-saves [KILLS] [SEED]

#include <fmt/core.h>

#include <charconv>
#include <cstring>

#include "kill_saves/kill_saves.h"
#include "platform/base/files.h"

int main(int argc, char** argv) {
    qh::KillRun run{.kills = 200};
    if (argc > 1) std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), run.kills);
    if (argc > 2) std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), run.seed);

    const qh::TemporaryFolder folder;
    const qh::KillReport report = qh::killWhileSaving(folder.path(), run);
    for (const auto& fault : report.faults) fmt::print("{}\n", fault);
    fmt::print(
        "{} kills, {} while playing, {} in the middle of writing a file, {} events kept, "
        "{} restarts exactly as last committed, {} faults\n",
        report.kills, report.killsWhilePlaying, report.killsWhileWritingAFile, report.eventsPlayed,
        report.exactMatches, report.faults.size());
    return report.faults.empty() ? 0 : 1;
}
