/*
 * Builds and opens the app's outside links, and holds small helpers for scenes, shuffling and
 * stored times. Each link method returns nothing when its AppInfo value is empty or still a
 * placeholder, and the matching open method then does nothing. Store links also depend on the
 * system the app runs on.
 */
#include "games/memory/services/utilities.h"

#include <numeric>

#include "games/memory/services/app_info.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/scene/scene_manager.h"
#include "platform/services.h"
#include "platform/storage/preferences.h"

namespace qh::game_services {
namespace {

// Turns an unusable link into an empty optional, so callers test one thing only.
std::optional<std::string> ifSet(const std::string& link) {
    return AppInfo::isSet(link) ? std::optional(link) : std::nullopt;
}

/// Only a phone has an app store.
std::optional<std::string> forStore(const std::string& android, const std::string& ios) {
    switch (device().system()) {
        case OperatingSystem::Android: return ifSet(android);
        case OperatingSystem::IPhone: return ifSet(ios);
        // Leaves the switch for the empty result below, so rating and more games do nothing on
        // this system.
        case OperatingSystem::Linux: break;
    }
    return std::nullopt;
}

void openIfSet(const std::optional<std::string>& link) {
    if (link) links().open(*link);
}

}  // namespace

std::optional<std::string> Utilities::rateLink() {
    return forStore(appInfo().PLAYSTORE_LINK, appInfo().APPSTORE_LINK);
}

std::optional<std::string> Utilities::moreGamesLink() {
    return forStore(appInfo().PLAYSTORE_HOMEPAGE, appInfo().APPSTORE_HOMEPAGE);
}

std::optional<std::string> Utilities::facebookLink() {
    return ifSet(appInfo().FACEBOOK_LINK);
}

std::optional<std::string> Utilities::twitterLink() {
    return ifSet(appInfo().TWITTER_LINK);
}

std::optional<std::string> Utilities::contactLink() {
    const AppInfo& info = appInfo();
    // The name and address are checked before they are joined: escaping would turn a placeholder's
    // bracket into %5B, which isSet() no longer recognises.
    if (!AppInfo::isSet(info.SUPPORT_EMAIL) || !AppInfo::isSet(info.APP_NAME)) return std::nullopt;
    // The subject is escaped so that a space or an ampersand in the app's name cannot break the
    // query. QH_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time.
    return "mailto:" + info.SUPPORT_EMAIL +
           "?subject=" + EscapeURL(info.APP_NAME + " [" QH_VERSION "] Support") + "&body=" + EscapeURL("");
}

void Utilities::RateApp() {
    openIfSet(rateLink());
}

void Utilities::ShowMoreGames() {
    openIfSet(moreGamesLink());
}

void Utilities::OpenFacebookPage() {
    openIfSet(facebookLink());
}

void Utilities::OpenTwitterPage() {
    openIfSet(twitterLink());
}

void Utilities::ContactUs() {
    openIfSet(contactLink());
}

std::string Utilities::EscapeURL(std::string_view url) {
    // Percent-encoding already writes a space as %20, which form-encoding followed by that swap gives.
    return percentEncode(url);
}

void Utilities::GoToScene(std::string_view sceneName) {
    scenes().load(sceneName);
}

std::vector<int> Utilities::GenerateShuffleIndices(int length) {
    // A negative length is treated as zero and gives an empty list. A length of 4 gives 0, 1, 2
    // and 3 in shuffled order.
    std::vector<int> indices(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    chance().shuffle(indices);
    return indices;
}

void Utilities::StoreTime(const std::string& ppkey, DateTime time) {
    const auto milliseconds = time.point().time_since_epoch().count();
    // Stored as decimal text, so a count too large for a 32-bit int survives; GetTime() reads it
    // back as milliseconds.
    prefs().setString(ppkey, std::to_string(milliseconds));
    prefs().commit();
}

DateTime Utilities::GetTime(const std::string& ppkey, DateTime defaultTime) {
    const std::string text = prefs().getString(ppkey);
    if (text.empty()) return defaultTime;
    try {
        // Text that does not start with a number, or one too large for a long long, makes stoll
        // throw, and the default time is returned.
        return DateTime(DateTime::Point(std::chrono::milliseconds(std::stoll(text))));
    } catch (const std::exception&) {
        return defaultTime;
    }
}

}  // namespace qh::game_services
