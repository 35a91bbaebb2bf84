/*
 * Keeps the chosen card back and table background, marks them in their pickers, and runs the
 * first-play panel and the win screen's praise. onCreate names the card-back entries and reads the
 * stored choices; onStart applies them through the public setters. Entries are matched with stored
 * choices by their node's name, so those names must be in place before a lookup. Cards read
 * ShirtName through Instance.
 */
#include "games/solitaire/card_shirt_manager.h"

#include "games/solitaire/card_logic.h"
#include "platform/base/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::solitaire {

CardShirtManager* CardShirtManager::Instance = nullptr;

void VisualiseElement::ActivateCheckmark() {
    if (CheckMark) CheckMark->setActive(true);
    chosen_ = true;
    // Restarts the bounce, even for an entry that was already chosen.
    pulse_ = 0;
}

void VisualiseElement::DeactivateCheckmark() {
    if (CheckMark) CheckMark->setActive(false);
    chosen_ = false;
    node().scale = Vec2{1};
    node().rotation = 0;
}

void VisualiseElement::onUpdate() {
    if (!chosen_ || pulse_ >= 1) return;
    // A short bounce tells which entry was just chosen.
    pulse_ = std::min(1.0f, pulse_ + appClock().deltaTime() / 0.3f);
    // Half a sine wave: the scale is 1 at the start, 1.08 after 0.15 s and 1 again after 0.3 s.
    node().scale = Vec2{1 + 0.08f * std::sin(pulse_ * 3.14159265f)};
}

void CardShirtManager::onCreate() {
    Instance = this;
    // Stops at the shorter list. With 5 entries and 3 names, entries 3 and 4 keep the node names
    // and pictures they had.
    for (std::size_t i = 0; i < ShirtsImage.size() && i < settings_.Shirts.size(); ++i) {
        ShirtsImage[i]->node().name = settings_.Shirts[i];
        ShirtsImage[i]->VisualImage->sprite = resources().sprite("Sprites/cards/" + settings_.Shirts[i]);
    }
    const auto stored = [](const char* key, const std::string& fallback,
                           const std::vector<Handle<VisualiseElement>>& entries) {
        std::string name = prefs().getString(key);
        // A name that no entry has, say from an older version, falls back to the default.
        if (!named(entries, name)) {
            name = fallback;
            // The fallback is stored without being checked against the entries; if none has that
            // name, onStart applies nothing.
            prefs().setString(key, name);
        }
        return name;
    };
    ShirtName = stored(CURRENT_SHIRT, settings_.DefaultShirtName, ShirtsImage);
    BackGroundName = stored(CURRENT_BG, settings_.DefaultBackGround, BackGroundImages);
}

void CardShirtManager::onStart() {
    if (auto* shirt = named(ShirtsImage, ShirtName)) SetShirtForCards(*shirt);
    if (auto* background = named(BackGroundImages, BackGroundName)) SetBackGround(*background);
}

void CardShirtManager::onDestroy() {
    // Another manager may already have taken Instance, and then it must stay.
    if (Instance == this) Instance = nullptr;
}

VisualiseElement* CardShirtManager::named(const std::vector<Handle<VisualiseElement>>& entries,
                                          const std::string& name) {
    for (const auto& entry : entries) {
        if (entry && entry->node().name == name) return entry.get();
    }
    return nullptr;
}

void CardShirtManager::mark(const std::vector<Handle<VisualiseElement>>& entries, const std::string& name) {
    for (const auto& entry : entries) {
        if (entry->node().name == name)
            entry->ActivateCheckmark();
        else
            entry->DeactivateCheckmark();
    }
}

void CardShirtManager::SetShirtForCards(VisualiseElement& entry) {
    CurrentShirt = entry.node();
    ShirtName = entry.node().name;
    prefs().setString(CURRENT_SHIRT, ShirtName);
    mark(ShirtsImage, ShirtName);
    // Comes last, because each face-down card reads the new ShirtName while it redraws.
    if (CLComponent) CLComponent->refreshPictures();
}

void CardShirtManager::SetBackGround(VisualiseElement& entry) {
    CurrentBackGround = entry.node();
    BackGroundName = entry.node().name;
    prefs().setString(CURRENT_BG, BackGroundName);
    if (GameBG) GameBG->sprite = entry.VisualImage->sprite;
    mark(BackGroundImages, BackGroundName);
}

void CardShirtManager::SetSettings() {
    mark(ShirtsImage, ShirtName);
    mark(BackGroundImages, BackGroundName);
}

void TutorialManagerSolitaire::CloseTutorial() {
    // The key's presence is what counts, as IsHasKey never looks at the value.
    prefs().setInt(FIRST_PLAY, 1);
    if (Tutorial) Tutorial->setActive(false);
}

void TutorialManagerSolitaire::onStart() {
    after(kShowDelay, guarded([this] {
              // Tested after the delay, so a panel closed in the meantime stays closed.
              if (!IsHasKey() && Tutorial) Tutorial->setActive(true);
          }));
}

bool TutorialManagerSolitaire::IsHasKey() {
    return prefs().has(FIRST_PLAY);
}

void CongratulationManager::CongratulationTextFill() {
    if (CongratsArray.empty() || !CongratulationText) return;
    CongratulationText->text = chance().pick(CongratsArray);
}

}  // namespace qh::solitaire
