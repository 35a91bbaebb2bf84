#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qh::connect {

using Translations = std::map<std::string, std::string, std::less<>>;

/// Lines of "key = text". A backslash and an n in a text stand for a line break; lines without "=" are
/// skipped, and a key given twice keeps its last text.
Translations readTranslations(std::string_view file);

}  // namespace qh::connect
