/*
 * Runs the launch screen: it starts the timed move to the home scene, reports the launch and signs
 * in anonymously when no user is present. The countdown coroutine and the bar drained in onUpdate
 * keep separate time, so changing one doesn't change the other.
 */
#include "core/launch_ads.h"

#include "core/analytics_event.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "platform/base/log.h"
#include "platform/graphics/image.h"
#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr const char* kFirstLaunchDone = "QHUSERIDCOMPLETED";

}  // namespace

void LaunchAds::onCreate() {
    timerIcon = scene().find("TimerIcon");
    if (Node* bar = scene().find("TimerIcon/Bar")) timerBar = bar->get<Image>();
}

void LaunchAds::onStart() {
    GenerateQHID();
    // Started before the sign-in, so a slow or failed sign-in doesn't hold back the home scene.
    start(LaunchHomeMenu());
    network().analytics().setCollectionEnabled(true);
    logEvent("Launch_Page");

    Auth& auth = network().auth();
    if (auth.currentUser()) return;
    // The callback captures nothing, so it doesn't depend on this component still existing.
    auth.signInAnonymously([](const SignInResult& result) {
        if (!result.ok()) {
            log::error("The anonymous sign-in failed: {}", result.error);
            return;
        }
        log::info("User signed in successfully: {} ({})", result.user.nameForLog(), result.user.id);
    });
    if (const auto& user = auth.currentUser()) {
        QHUserIDnum = user->id;
        prefs().setString(key::kPlayerId, user->id);
    }
}

void LaunchAds::onUpdate() {
    if (timeLeft <= 0.1f) return;
    // With timeLeft starting at 4, the first fill is 4 / 5 = 0.8.
    timerBar->fillAmount = timeLeft / kSecondsShown;
    timeLeft -= appClock().deltaTime();
}

void LaunchAds::GenerateQHID() {
    if (prefs().getInt(kFirstLaunchDone) == 0) prefs().setInt(kFirstLaunchDone, 1);
}

Task LaunchAds::LaunchHomeMenu() {
    co_await seconds(kSecondsShown);
    scenes().load(scene_name::kHome);
    logEvent("Launch Home Page");
}

}  // namespace qh
