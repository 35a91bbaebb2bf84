/*
 * Keeps the pending notifications in a list and writes the whole list to a JSON file after each
 * change. The constructor fills the list from that file, leaving out entries it cannot use. The
 * service is optional and set after construction, so each use of it is guarded.
 */
#include "platform/device/notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/data_folder.h"

namespace qh {
namespace {

constexpr const char* kFile = "notifications.json";
// Writing and parsing share this format. An entry whose moment does not parse is dropped on
// loading, and fractions of a second are not kept.
constexpr const char* kMomentFormat = "yyyy-MM-ddTHH:mm:ss";

nlohmann::json toJson(const PendingNotification& pending) {
    const Notification& each = pending.notification;
    const Color& tint = each.smallIconColor;
    return {{"id", each.id},
            {"title", each.title},
            {"message", each.message},
            {"delaySeconds", each.delaySeconds},
            {"smallIcon", static_cast<int>(each.smallIcon)},
            {"smallIconColor", {tint.r, tint.g, tint.b, tint.a}},
            {"largeIcon", each.largeIcon},
            {"ticker", each.ticker},
            {"sound", each.sound},
            {"vibration", each.vibration},
            {"light", each.light},
            {"due", pending.due.format(kMomentFormat)}};
}

// A missing key takes its default, but one of the wrong type throws a json exception, which the
// constructor catches for each entry.
std::optional<PendingNotification> fromJson(const nlohmann::json& json) {
    const auto due = DateTime::parse(json.value("due", ""), kMomentFormat);
    if (!due) return std::nullopt;
    Notification each;
    each.id = json.value("id", 0);
    each.title = json.value("title", "");
    each.message = json.value("message", "");
    each.delaySeconds = json.value("delaySeconds", 0.0);
    // The bounds are the first and last icon of the enum, so a stored 9 becomes 5, Star. A new
    // icon needs a higher limit here.
    each.smallIcon = static_cast<NotificationIcon>(std::clamp(json.value("smallIcon", 0), 0, 5));
    if (const auto tint = json.value("smallIconColor", std::vector<float>{}); tint.size() == 4)
        each.smallIconColor = {tint[0], tint[1], tint[2], tint[3]};
    each.largeIcon = json.value("largeIcon", "");
    each.ticker = json.value("ticker", "");
    each.sound = json.value("sound", false);
    each.vibration = json.value("vibration", false);
    each.light = json.value("light", false);
    return PendingNotification{each, *due};
}

}  // namespace

Notifications::Notifications(const DataFolder& folder) : folder_(folder) {
    const auto text = folder_.read(kFile);
    if (!text) {
        // One that is there but cannot be read would be replaced by the next save.
        folder_.setAside(kFile);
        return;
    }
    // Without exceptions, broken text gives a discarded value. That is not an array either, so one
    // check covers both cases.
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_array()) {
        log::warning("The pending notifications could not be read, and start afresh");
        folder_.setAside(kFile);
        return;
    }
    for (const auto& entry : json) {
        // The try stands inside the loop so that a bad entry costs only itself and the rest still
        // load.
        try {
            if (auto pending = entry.is_object() ? fromJson(entry) : std::nullopt)
                pending_.push_back(*pending);
        } catch (const nlohmann::json::exception& fault) {
            log::warning("A pending notification is skipped: {}", fault.what());
        }
    }
}

void Notifications::schedule(const Notification& notification, DateTime now) {
    // The entry is saved whatever setTimer answers, since deliverDue works from the list alone.
    pending_.push_back({notification, now.plusSeconds(notification.delaySeconds)});
    if (service_) service_->setTimer(pending_.back(), now);
    save();
}

void Notifications::cancelAll() {
    pending_.clear();
    if (service_) service_->cancelTimers();
    save();
}

void Notifications::deliverDue(DateTime now) {
    const auto due = [now](const PendingNotification& each) { return each.due <= now; };
    // The engine calls this every frame, so it returns before the file is written when nothing has
    // fallen due.
    if (std::ranges::none_of(pending_, due)) return;
    for (const auto& each : pending_) {
        if (due(each) && service_) service_->show(each.notification);
    }
    std::erase_if(pending_, due);
    save();
}

void Notifications::save() const {
    nlohmann::json json = nlohmann::json::array();
    for (const auto& pending : pending_) json.push_back(toJson(pending));
    folder_.write(kFile, json.dump(2));
}

}  // namespace qh
