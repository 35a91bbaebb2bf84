/*
 * Filters and checks nicknames, normalises group names and builds the invitation mail. Character
 * and display rules come from the server's text functions, so the app and the server judge a name
 * alike.
 */
#include "account/rules/names.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "server/text.h"

namespace qh::account {

bool isNameCharacter(char32_t character) {
    return server::isNameCharacter(character);
}

// Works on decoded characters, so the limit cannot cut a multi-byte letter in half. Unwanted
// characters use up none of the 14 places: "ab-c d" becomes "abcd".
std::string filterName(std::string_view text) {
    std::u32string kept;
    for (const char32_t character : decodeUtf8(text)) {
        if (isNameCharacter(character) && kept.size() < kLongestName) kept += character;
    }
    return encodeUtf8(kept);
}

// The length counts code points, not bytes, so two accented letters are still too short.
bool isSavableName(std::string_view name) {
    return decodeUtf8(name).size() > 2 && isPostableName(name);
}

bool isKeepableName(std::string_view name) {
    return !name.empty() && name != "    ";
}

bool isPostableName(std::string_view name) {
    return server::isShowableName(name, kLongestName);
}

std::string groupNameOf(std::string_view typed) {
    return server::lowerCased(typed);
}

// The fixed text is already percent-encoded; only the inserted values are encoded here, since
// encoding the whole link would escape it twice. An empty group leaves its label with nothing
// after it.
std::string invitationLink(std::string_view siteAddress, const std::array<std::string, 3>& groups) {
    std::string link =
        "mailto:?subject=Quillharbor&body=I%20found%20this%20great%20trivia%20and%20puzzle%20app%20called%"
        "20Quillharbor.";
    // With no site to give, the mail names none.
    if (!siteAddress.empty()) link += "%20%20Check%20it%20out%20at%20" + percentEncode(siteAddress);
    link +=
        "%0A%0AIf%20you%20download%20it%2C%20please%20add%20one%20of%20my%20friend%20groups%20so%20that%"
        "20we%20can%20play%20each%20other%3A%0A%0AGroup%201:%20";
    // Each name is percent-encoded, so that nothing a damaged store might hold can break out of the body.
    link += percentEncode(groups[0]);
    link += "%0AGroup%202:%20";
    link += percentEncode(groups[1]);
    link += "%0AGroup%203:%20";
    link += percentEncode(groups[2]);
    link += "%0A%0AHave%20a%20great%20day!";
    return link;
}

}  // namespace qh::account
