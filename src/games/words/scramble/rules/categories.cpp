/*
 * Turns the JSON text of the category catalogue into CategoryInfo values, one per usable entry,
 * with the levels in their listed order.
 */
#include "games/words/scramble/rules/categories.h"

#include "games/words/catalog/catalog.h"
#include "platform/base/strings.h"

namespace qh::scramble {

std::vector<CategoryInfo> parseCategories(std::string_view text) {
    std::vector<CategoryInfo> categories;
    catalog::forEachEntry(text, "word scramble category", [&](const nlohmann::json& entry) {
        CategoryInfo read;
        read.name = catalog::text(entry, "name");
        read.displayName = catalog::text(entry, "displayName");
        read.description = entry.value("description", "");
        read.icon = entry.value("icon", "");
        for (const auto& level : entry.at("levelInfos").get<std::vector<std::string>>()) {
            // A level is one string with its words parted by spaces: "CAT DOG" gives CAT and DOG.
            const auto words = split(level, ' ');
            read.levelInfos.push_back({std::vector<std::string>(words.begin(), words.end())});
        }
        // Tested before the push, so that a category without levels never reaches the result.
        catalog::require(!read.levelInfos.empty(), "it has no levels");
        categories.push_back(std::move(read));
    });
    return categories;
}

}  // namespace qh::scramble
