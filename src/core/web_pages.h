#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qh {

/// The addresses that the shell opens.
struct WebPages {
    std::string site;
    std::string help;
    std::string privacy;
    std::string news;

    /// The pages of the server at that address, given with no final slash.
    static WebPages of(std::string_view server);
};

/// The site that a mail to a friend names: the shared server's, or else the public site that the build
/// names. Empty with neither: the built-in server's address means nothing off this machine.
std::string mailedSiteAddress();

/// The e-mail that invites a friend, with the friend groups to join. With no site it names none.
std::string emailFriendLink(std::string_view site, const std::array<std::string, 3>& friendGroups);

}  // namespace qh
