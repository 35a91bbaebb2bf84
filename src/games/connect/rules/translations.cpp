/*
 * Parses translation text into a map, line by line, with the spaces around each key and text
 * trimmed.
 */
#include "games/connect/rules/translations.h"

#include "platform/base/strings.h"

namespace qh::connect {
namespace {

std::string withLineBreaks(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has no partner and is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

Translations readTranslations(std::string_view file) {
    Translations entries;
    for (const std::string_view line : splitLines(file)) {
        // Only the first equals sign splits the line: "a = b=c" gives the key "a" and the text
        // "b=c".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        entries.insert_or_assign(std::string(trim(line.substr(0, equals))),
                                 withLineBreaks(trim(line.substr(equals + 1))));
    }
    return entries;
}

}  // namespace qh::connect
