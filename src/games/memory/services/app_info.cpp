/*
 * Completes the app's links by adding ids to their prefixes, once per copy, and tells finished
 * links from those still holding a bracketed placeholder.
 */
#include "games/memory/services/app_info.h"

#include "platform/device/device.h"
#include "platform/services.h"

namespace qh::game_services {

void AppInfo::completeLinks(bool forIos) {
    // The ids are appended in place, so a second pass would double them, turning id123 into
    // id123123.
    if (completed_) return;
    completed_ = true;
    const std::string& id = forIos ? APPSTORE_ID : BUNDLE_ID;
    APPSTORE_LINK += id;
    PLAYSTORE_LINK += id;
    APPSTORE_SHARE_LINK += id;
    PLAYSTORE_SHARE_LINK += id;
    FACEBOOK_LINK += FACEBOOK_ID;
    TWITTER_LINK += TWITTER_NAME;
}

bool AppInfo::isSet(const std::string& link) {
    return !link.empty() && link.find('[') == std::string::npos;
}

AppInfo& appInfo() {
    static AppInfo info;
    info.completeLinks(device().system() == OperatingSystem::IPhone);
    return info;
}

}  // namespace qh::game_services
