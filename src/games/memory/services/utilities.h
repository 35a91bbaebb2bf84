#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/scene/task.h"

namespace qh::game_services {

/// Link, scene and small helpers that games' buttons call. A link that is not set leads nowhere.
struct Utilities {
    /// The store page of this platform, when there is one and it is set.
    static std::optional<std::string> rateLink();
    static std::optional<std::string> moreGamesLink();
    static std::optional<std::string> facebookLink();
    static std::optional<std::string> twitterLink();
    static std::optional<std::string> contactLink();

    static void RateApp();
    static void ShowMoreGames();
    static void OpenFacebookPage();
    static void OpenTwitterPage();
    static void ContactUs();

    /// Form-encoded, with spaces as %20.
    static std::string EscapeURL(std::string_view url);
    static void GoToScene(std::string_view sceneName);
    /// A uniformly shuffled 0 .. length - 1.
    static std::vector<int> GenerateShuffleIndices(int length);
    static void StoreTime(const std::string& ppkey, DateTime time);
    static DateTime GetTime(const std::string& ppkey, DateTime defaultTime);
    static Wait CRWaitForRealSeconds(float time) { return realSeconds(time); }
};

/// A game's helpers: the shared ones, and a click on its own sound service.
template <class SoundManager>
struct UtilitiesOf : Utilities {
    static void ButtonClickSound() {
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(sound->button, true, 1);
    }
};

}  // namespace qh::game_services
