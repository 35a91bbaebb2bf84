#pragma once

#include <string_view>

#include "platform/graphics/text.h"

namespace qh::balls {

/// Earns an achievement once: it is stored, and the banner announces it.
void unlockAchievement(std::string_view key, std::string_view englishName);

/// The picture of an achievement: an emoji on a coloured badge.
struct BadgeLook {
    const char* symbol;
    Color color;
};
BadgeLook badgeLook(std::string_view key);

/// The banner that slides down from above the field, rests for five seconds and slides back. It lives
/// on "Canvas", switched off until an achievement switches it on.
class AchievementUnlocked : public Component {
public:
    Handle<Node> achievement;
    float timer = 0;
    bool down = true;

    void NameOfTheAchievement(std::string_view name);

protected:
    void onEnable() override;
    void onUpdate() override;
};

/// Puts the banner's text on a layer above the interface.
class AchievementPanelSortingLayer : public Component {
public:
    std::string SortingLayerName = "UI";
    int SortingOrder = 0;

protected:
    void onCreate() override;
};

/// The achievements screen: earned badges are lit each time it is shown.
class AchievementMenuOrbix : public Component {
protected:
    void onEnable() override;
};

}  // namespace qh::balls
