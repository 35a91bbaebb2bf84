#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

// A catalog is a JSON array that lists a word game's categories, topics or sections.
namespace qh::catalog {

/// Hands each entry to `read`. An entry for which it throws is logged as a bad `what` and costs no other.
void forEachEntry(std::string_view text, std::string_view what,
                  const std::function<void(const nlohmann::json&)>& read);

/// Rejects the entry being read unless the condition holds.
void require(bool condition, const char* fault);

/// These reject the entry when the member is missing, empty, of another type or out of range.
std::string text(const nlohmann::json& entry, const char* member);
int number(const nlohmann::json& entry, const char* member, int least, int most);

/// Whether there is at least one character and all are of A to Z.
bool isCapitalWord(std::string_view word);

}  // namespace qh::catalog
