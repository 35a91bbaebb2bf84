#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qh {

/// Plays the app in a child process over one data folder and kills it at random moments, then checks
/// that every store starts again: nothing set aside, the preferences as last committed, no save older
/// than the last one that was completely written, no letter of the crossword or move of solitaire lost
/// that was made more than a few seconds before the kill, and every saving scene opening its save.
struct KillRun {
    int kills = 20;
    std::uint64_t seed = 1;
    /// A kill lands this long after the child starts playing (or now and then starting), at random.
    int earliestMilliseconds = 0;
    int latestMilliseconds = 250;
    /// In the crossword and solitaire, a kill waits until the app's clock has gone this far in the round.
    double playedSeconds = 0;
    /// The share of kills that may land before the child has started playing.
    float killsWhileStarting = 0.15f;
    std::vector<std::string> scenes;
    /// Runs on the data folder after each kill, before the stores start again.
    std::function<void(const std::filesystem::path&)> afterEachKill;
};

struct KillReport {
    int kills = 0;
    /// Kills that landed after the child had finished starting and was playing.
    int killsWhilePlaying = 0;
    /// Kills that left a file half written beside the one it was to replace.
    int killsWhileWritingAFile = 0;
    /// Events whose stores were completely written before their kill, over all rounds.
    long eventsPlayed = 0;
    /// Rounds whose restarted preferences matched the last state reported before the kill exactly.
    int exactMatches = 0;
    /// Letters of the crossword and moves of solitaire made long enough before a kill that they had to be
    /// kept, and were looked for after it.
    long progressChecked = 0;
    std::vector<std::string> faults;
};

/// The scenes that keep progress of their own.
std::vector<std::string> savingScenes();

KillReport killWhileSaving(const std::filesystem::path& dataFolder, const KillRun& run);

}  // namespace qh
