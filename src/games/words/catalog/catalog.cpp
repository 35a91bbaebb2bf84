/*
 * Reads a JSON list entry by entry, with the checks a reader needs. forEachEntry passes the
 * entries in order to the caller's reader and turns an exception from it into a log line; require,
 * text and number are called inside that reader and reject the entry by throwing.
 */
#include "games/words/catalog/catalog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"

namespace qh::catalog {

void forEachEntry(std::string_view text, std::string_view what,
                  const std::function<void(const nlohmann::json&)>& read) {
    // With exceptions off, text that does not parse gives a discarded value. That is not an array,
    // so it ends in the error below.
    const auto entries = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!entries.is_array()) {
        log::error("The {} list is not a JSON array", what);
        return;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            read(entries[index]);
        } catch (const std::exception& fault) {
            log::error("Skipping {} {}: {}", what, index, fault.what());
        }
    }
}

void require(bool condition, const char* fault) {
    if (!condition) throw std::invalid_argument(fault);
}

std::string text(const nlohmann::json& entry, const char* member) {
    auto value = entry.at(member).get<std::string>();
    if (value.empty()) throw std::invalid_argument(fmt::format("{} is empty", member));
    return value;
}

int number(const nlohmann::json& entry, const char* member, int least, int most) {
    const auto& value = entry.at(member);
    // Compared as double before get<int>, which would wrap: 4294967299 would become 3 and pass a
    // range of 1 to 6. A value written as 3.0 is refused as well.
    if (!value.is_number_integer() || value.get<double>() < least || value.get<double>() > most)
        throw std::invalid_argument(fmt::format("{} is not one of {} to {}", member, least, most));
    return value.get<int>();
}

bool isCapitalWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace qh::catalog
