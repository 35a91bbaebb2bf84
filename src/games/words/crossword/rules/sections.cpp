/*
 * Turns the text of the section list into SectionInfo values, in the order in which the catalog
 * hands over the entries.
 */
#include "games/words/crossword/rules/sections.h"

#include "games/words/catalog/catalog.h"

namespace qh::crossword {

std::vector<SectionInfo> parseSections(std::string_view text) {
    std::vector<SectionInfo> sections;
    catalog::forEachEntry(text, "crossword section", [&](const nlohmann::json& entry) {
        SectionInfo read;
        read.displayName = catalog::text(entry, "displayName");
        read.uniqueId = catalog::text(entry, "uniqueId");
        // Throws when the list is absent or holds something other than strings.
        entry.at("crosswordFiles").get_to(read.crosswordFiles);
        catalog::require(!read.crosswordFiles.empty(), "it has no puzzles");
        // Added last, so an entry that throws earlier leaves no half-read section behind.
        sections.push_back(std::move(read));
    });
    return sections;
}

}  // namespace qh::crossword
