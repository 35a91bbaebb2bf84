/*
 * Reads a target folder and a seed, builds every sound in memory, then writes each one to the
 * folder as its name plus ".wav".
 */
#include <CLI/CLI.hpp>

#include "effects.h"
#include "music.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

// What cannot start ends with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::string folder;
    std::uint64_t seed = 1;
    CLI::App options("Synthesises the app's effects and music as WAV files.", "make-sounds");
    options.set_version_flag("--version", "make-sounds " QH_VERSION);
    options.add_option("folder", folder, "Where to write, usually assets/Sounds")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("--seed", seed, "Seed of the noise")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    qh::Random random(seed);
    // One generator feeds both calls, and a braced list is evaluated left to right, so the effects
    // draw first and a change in how much they draw alters the music's noise too.
    for (const auto& sounds : {qh::sounds::makeEffects(random), qh::sounds::makeMusic(random)}) {
        for (const auto& [name, track] : sounds) {
            const auto path = std::filesystem::path(folder) / (name + ".wav");
            if (!qh::writeFileAtomically(path, track.wav())) {
                qh::log::error("Cannot write {}", path.string());
                return 1;
            }
        }
    }
}
