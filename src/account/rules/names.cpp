#include "account/rules/names.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace qh::account {

bool isNameCharacter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

std::string filterName(std::string_view text) {
    std::string kept;
    for (const char32_t character : decodeUtf8(text)) {
        if (isNameCharacter(character) && kept.size() < kLongestName) kept += static_cast<char>(character);
    }
    return kept;
}

bool isSavableName(std::string_view name) {
    return decodeUtf8(name).size() > 2 && name != "    ";
}

bool isKeepableName(std::string_view name) {
    return !name.empty() && name != "    ";
}

bool isPostableName(std::string_view name) {
    const std::u32string characters = decodeUtf8(name);
    const auto isControl = [](char32_t character) { return character < U' ' || character == U'\x7f'; };
    return !characters.empty() && characters.size() <= kLongestName &&
           std::ranges::none_of(characters, isControl) && encodeUtf8(characters) == name;
}

std::string invitationLink(std::string_view siteAddress, const std::array<std::string, 3>& groups) {
    std::string link =
        "mailto:?subject=Quillharbor&body=I%20found%20this%20great%20trivia%20and%20puzzle%20app%20called%"
        "20Quillharbor.";
    // With no site to give, the mail names none.
    if (!siteAddress.empty()) link += "%20%20Check%20it%20out%20at%20" + percentEncode(siteAddress);
    link +=
        "%0A%0AIf%20you%20download%20it%2C%20please%20add%20one%20of%20my%20friend%20groups%20so%20that%"
        "20we%20can%20play%20each%20other%3A%0A%0AGroup%201:%20";
    // The names hold only letters and digits, which encoding leaves as they are; anything else that a
    // damaged store might hold cannot break out of the body.
    link += percentEncode(groups[0]);
    link += "%0AGroup%202:%20";
    link += percentEncode(groups[1]);
    link += "%0AGroup%203:%20";
    link += percentEncode(groups[2]);
    link += "%0A%0AHave%20a%20great%20day!";
    return link;
}

}  // namespace qh::account
