/*
 * Stores earned achievements and shows them, both in a sliding banner and on the achievements
 * screen. unlockAchievement writes 1 under the achievement's key, then enables the
 * AchievementUnlocked component on "Canvas". That component makes its panel when enabled, has it
 * filled with name and picture, moves it from onUpdate, and finally destroys it and disables
 * itself. The achievements screen reads the same keys, and badgeLook gives both places the same
 * symbol colours.
 */
#include "games/arcade/balls_vs_blocks/achievements.h"

#include <algorithm>

#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "platform/graphics/image.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::balls {
namespace {

constexpr float kHiddenY = 7;
constexpr float kShownY = 4.3f;
// The way from 7 down to 4.3 is 2.7, or about 54 steps. At most one step is taken per update, so a
// frame rate below 100 per second slows the slide.
constexpr float kStep = 0.05f;
constexpr float kStepSeconds = 0.01f;
constexpr float kRestSeconds = 5;
/// The sorting layer named "UI", above the field.
constexpr int kInterfaceLayer = 10;

Text* textOf(Node& banner, std::string_view child) {
    Node* node = banner.find(child);
    return node ? node->get<Text>() : nullptr;
}

}  // namespace

BadgeLook badgeLook(std::string_view key) {
    struct Entry {
        std::string_view key;
        BadgeLook look;
    };
    static constexpr std::array kLooks{
        Entry{"play10Games", {"🎮", Color::hex(0x2667C9)}},
        Entry{"play100Games", {"🕹️", Color::hex(0x1F5AA8)}},
        Entry{"play1000Games", {"👾", Color::hex(0x16407A)}},
        Entry{"collect1000balls", {"⚪", Color::hex(0x0B7A75)}},
        Entry{"collect1000Stars", {"⭐", Color::hex(0xD99A00)}},
        Entry{"destroy100bricks", {"🧱", Color::hex(0xC45252)}},
        Entry{"destroy1000bricks", {"💥", Color::hex(0xA83C3C)}},
        Entry{"destroy10000bricks", {"🔥", Color::hex(0x7E2A2A)}},
        Entry{"score100points", {"🏆", Color::hex(0xB8860B)}},
        Entry{"unlockFootballBall", {"⚽", Color::hex(0x2E8B57)}},
        Entry{"unlockGolfBall", {"⛳", Color::hex(0x3C9D5D)}},
        Entry{"allBallsUnlocked", {"🎁", Color::hex(0x8A2BE2)}},
    };
    // An unlisted key gets a medal on grey, so callers need no check.
    const auto found = std::ranges::find(kLooks, key, &Entry::key);
    return found == kLooks.end() ? BadgeLook{"🏅", Color::hex(0x5B6478)} : found->look;
}

void unlockAchievement(std::string_view key, std::string_view englishName) {
    const std::string stored(key);
    if (prefs().getInt(stored) == 1) return;
    // Stored before the banner is looked for, so an achievement earned in a scene with no banner
    // still counts.
    prefs().setInt(stored, 1);
    Node* canvas = scenes().active().find("Canvas");
    auto* banner = canvas ? canvas->get<AchievementUnlocked>() : nullptr;
    if (!banner) return;
    // Enabling comes first, because onEnable makes the panel that NameOfTheAchievement fills in;
    // without a panel that call does nothing.
    banner->setEnabled(true);
    banner->NameOfTheAchievement(englishName);
}

void AchievementUnlocked::onEnable() {
    // A panel that is already out is kept: a second achievement changes its text and picture, and
    // the slide goes on from where it was.
    if (achievement) return;
    Node* made = scene().instantiate("achievementPanel", scene().root());
    if (!made) return;
    made->position = {0, kHiddenY};
    achievement = made;
    timer = 0;
    down = true;
}

void AchievementUnlocked::NameOfTheAchievement(std::string_view name) {
    if (!achievement) return;
    const int language = prefs().getInt("currentLanguage");
    const Achievement* known = findAchievementNamed(name);
    Text* nameText = textOf(*achievement, "nameOfAchievement");
    // Language 0 shows the name as passed in. Languages 1 and 2 read entries 0 and 1 of the
    // translated arrays, and a name the catalogue lacks leaves the panel's own text. With another
    // value both texts stay as the panel has them.
    if (language == 0 && nameText) {
        nameText->text = std::string(name);
    } else if (language == 1 || language == 2) {
        const auto index = static_cast<std::size_t>(language - 1);
        if (Text* heading = textOf(*achievement, "achievementUlnockedText")) {
            heading->text = std::string(kBannerHeadings[index]);
        }
        if (known && nameText) nameText->text = std::string(known->bannerNames[index]);
    }
    // The picture hangs on the catalogue's key, so an unknown name keeps the panel's own.
    if (!known) return;
    const BadgeLook look = badgeLook(known->key);
    if (Node* sprite = achievement->find("achievementSprite")) {
        if (auto* disc = sprite->get<Image>()) disc->color = look.color;
        if (Text* symbol = textOf(*sprite, "Symbol")) symbol->text = look.symbol;
    }
}

void AchievementUnlocked::onUpdate() {
    if (!achievement) {
        setEnabled(false);
        return;
    }
    timer += appClock().deltaTime();
    if (timer < kStepSeconds) return;
    timer = 0;
    Vec2& position = achievement->position;
    position.x = 0;
    if (down) {
        position.y -= kStep;
        if (position.y <= kShownY) {
            down = false;
            // The rest is made by starting the timer below zero: it climbs from -5 to 0.01 before
            // the next step is taken, now upwards.
            timer = -kRestSeconds;
        }
        return;
    }
    position.y += kStep;
    if (position.y >= kHiddenY) {
        achievement->destroy();
        // An empty handle is what lets the next onEnable make a new panel.
        achievement = {};
        down = true;
        setEnabled(false);
    }
}

void AchievementPanelSortingLayer::onCreate() {
    node().sortingLayer = SortingLayerName == "UI" ? kInterfaceLayer : 0;
    node().sortingOrder = SortingOrder;
}

void AchievementMenuOrbix::onEnable() {
    for (const Achievement& each : achievements()) {
        // Badges are only ever lit here; one not yet earned keeps the look it has.
        if (prefs().getInt(std::string(each.key)) != 1) continue;
        Node* badge = node().find("Badges/" + std::string(each.badge));
        if (!badge) continue;
        const BadgeLook look = badgeLook(each.key);
        for (Node* part : badge->children()) {
            part->opacity = 1;
            if (auto* image = part->get<Image>()) image->color = look.color;
            if (auto* text = part->get<Text>()) text->color = kWhite;
        }
    }
}

}  // namespace qh::balls
