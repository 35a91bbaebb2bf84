#pragma once

#include <string>

namespace qh::game_services {

/// Where the store, social and support links of the app point. Bracketed values are not set yet.
struct AppInfo {
    std::string APP_NAME = "[YOUR_APP_NAME]";
    std::string APPSTORE_ID = "[YOUR_APPSTORE_ID]";
    std::string BUNDLE_ID = "[YOUR_BUNDLE_ID]";
    std::string APPSTORE_LINK = "itms-apps://itunes.apple.com/app/id";
    std::string PLAYSTORE_LINK = "market://details?id=";
    std::string APPSTORE_SHARE_LINK = "https://itunes.apple.com/app/id";
    std::string PLAYSTORE_SHARE_LINK = "https://play.google.com/store/apps/details?id=";
    std::string APPSTORE_HOMEPAGE = "[YOUR_APPSTORE_PUBLISHER_PAGE]";
    std::string PLAYSTORE_HOMEPAGE = "[YOUR_PLAYSTORE_PUBLISHER_PAGE]";
    std::string FACEBOOK_ID = "[YOUR_FACEBOOK_PAGE_ID]";
    std::string TWITTER_NAME = "[YOUR_TWITTER_NAME]";
    std::string SUPPORT_EMAIL = "[YOUR_SUPPORT_EMAIL]";
    std::string FACEBOOK_LINK = "https://facebook.com/";
    std::string TWITTER_LINK = "https://twitter.com/";

    /// Appends the ids to the link prefixes, once.
    void completeLinks(bool forIos);

    /// A link that holds no placeholder, and so leads somewhere.
    static bool isSet(const std::string& link);

private:
    bool completed_ = false;
};

/// The app's one copy, completed for the platform the first time it is asked for.
AppInfo& appInfo();

}  // namespace qh::game_services
