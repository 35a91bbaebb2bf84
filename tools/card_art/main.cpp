/*
 * Builds three sets of SVG pictures in memory and then writes each picture as a file of its own,
 * in one subfolder per set below the folder given on the command line. The first failed write ends
 * the run with exit code 1, and the files written before it stay.
 */
#include <CLI/CLI.hpp>

#include "card_art.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

// What cannot start ends with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::string folder;
    CLI::App options("Draws the solitaire cards, card backs, pile places and table backgrounds as SVG files.",
                     "make-card-art");
    options.set_version_flag("--version", "make-card-art " QH_VERSION);
    options.add_option("folder", folder, "The sprites folder, usually assets/Sprites")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);

    const std::pair<const char*, qh::card_art::Files> sets[] = {{"cards", qh::card_art::cards()},
                                                                {"decks", qh::card_art::decks()},
                                                                {"backgrounds", qh::card_art::backgrounds()}};
    for (const auto& [subfolder, files] : sets) {
        const auto place = std::filesystem::path(folder) / subfolder;
        // An existing subfolder is no error, so a second run replaces the pictures of the first.
        std::filesystem::create_directories(place);
        for (const auto& [name, svg] : files) {
            if (!qh::writeFileAtomically(place / (name + ".svg"), svg)) {
                qh::log::error("Cannot write {}", (place / name).string());
                return 1;
            }
        }
    }
}
