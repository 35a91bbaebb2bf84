/*
 * Builds the addresses that the shell opens and the mail link that invites a friend. Page
 * addresses are fixed paths appended to a server's address, so "host" gives "host/" and
 * "host/help/".
 */
#include "core/web_pages.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/net/network.h"

namespace qh {

WebPages WebPages::of(std::string_view server) {
    return {fmt::format("{}/", server), fmt::format("{}/help/", server), fmt::format("{}/privacy/", server),
            fmt::format("{}/getthenews/", server)};
}

std::string mailedSiteAddress() {
    if (!network().embedded()) return WebPages::of(network().serverUrl()).site;
    return QH_PUBLIC_SITE;
}

std::string emailFriendLink(std::string_view site, const std::array<std::string, 3>& friendGroups) {
    // An empty site drops the whole sentence. The text is encoded already and goes in as it is
    // below; encoding it again would turn "%20" into "%2520".
    const std::string visit =
        site.empty() ? std::string() : "%20%20Check%20it%20out%20at%20" + percentEncode(site);
    // A group name could hold "&" or "%", which would break the body off or garble it.
    return fmt::format(
        "mailto:?subject=Quillharbor&body=I%20found%20this%20great%20trivia%20and%20puzzle%20app%20called%20"
        "Quillharbor.{}"
        "%0A%0AIf%20you%20downloading%20it%2C%20please%20add%20one%20of%20my%20friend%20groups%20so%20that%20"
        "we%20can%20play%20each%20other%3A%0A%0AGroup%201:%20{}%0AGroup%202:%20{}%0AGroup%203:%20{}"
        "%0A%0AHave%20a%20great%20day!",
        visit, percentEncode(friendGroups[0]), percentEncode(friendGroups[1]),
        percentEncode(friendGroups[2]));
}

}  // namespace qh
