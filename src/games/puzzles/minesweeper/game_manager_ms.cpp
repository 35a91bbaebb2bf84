/*
 * Keeps listeners by event type and calls them in the order they were added, passing over those
 * whose owner handle is empty. The hub listens to its own GAMEOVER, which raises the flag that
 * stops taps and the clock.
 */
#include "games/puzzles/minesweeper/game_manager_ms.h"

#include "core/scene_names.h"
#include "platform/storage/preferences.h"

namespace qh::minesweeper {
namespace {
constexpr const char* kBestTimeKey = "BestTime";
// Stands for no stored time. It is over eleven days in milliseconds, so an ordinary first win
// beats it.
constexpr int kNoBestTime = 999999999;
}  // namespace

void GameManagerMS::onStart() {
    IsFlagMode = false;
    IsGameOver = false;
    RemoveRedundancies();
    AddListener(EVENT_TYPE::GAMEOVER, *this);
}

void GameManagerMS::AddListener(EVENT_TYPE type, IListener& listener) {
    listeners[type].push_back({dynamic_cast<Component*>(&listener), &listener});
}

void GameManagerMS::PostNotification(EVENT_TYPE type, Component* sender, const std::any& parameter) {
    const auto found = listeners.find(type);
    if (found == listeners.end()) return;
    // Works on a copy, since a listener may add or remove listeners while it is being called.
    const std::vector<Entry> entries = found->second;
    for (const Entry& entry : entries)
        if (entry.owner) entry.listener->OnEvent(type, sender, parameter);
}

void GameManagerMS::RemoveEvent(EVENT_TYPE type) {
    listeners.erase(type);
}

void GameManagerMS::RemoveRedundancies() {
    for (auto each = listeners.begin(); each != listeners.end();) {
        std::erase_if(each->second, [](const Entry& entry) { return !entry.owner; });
        each = each->second.empty() ? listeners.erase(each) : std::next(each);
    }
}

void GameManagerMS::Restart() {
    // IsPause is left alone here; GameUIMS clears it before calling.
    IsFlagMode = false;
    IsGameOver = false;
    scenes().load(scene_name::kMinesweeper);
}

int GameManagerMS::BestTime() {
    return prefs().getInt(kBestTimeKey, kNoBestTime);
}

void GameManagerMS::setBestTime(int milliseconds) {
    prefs().setInt(kBestTimeKey, milliseconds);
}

void GameManagerMS::OnEvent(EVENT_TYPE type, Component* /*sender*/, const std::any& /*parameter*/) {
    if (type == EVENT_TYPE::GAMEOVER) IsGameOver = true;
}

}  // namespace qh::minesweeper
