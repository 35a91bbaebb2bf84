/*
 * Keeps named builders and changes scenes in two steps: load() only notes the request, and
 * swapIfAsked() empties the one Scene object and fills it anew. Kept nodes survive because that
 * object is reused.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/clock.h"

namespace qh {

void SceneManager::define(std::string name, Builder builder) {
    const auto same = std::ranges::find_if(
        definitions_, [&name](const Definition& each) { return equalsIgnoringCase(each.name, name); });
    if (same != definitions_.end()) {
        same->builder = std::move(builder);
        return;
    }
    definitions_.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> names;
    for (const auto& definition : definitions_) names.push_back(definition.name);
    return names;
}

bool SceneManager::load(std::string_view name) {
    const auto found = std::ranges::find_if(
        definitions_, [&](const auto& each) { return equalsIgnoringCase(each.name, name); });
    if (found == definitions_.end()) {
        log::error("There is no scene \"{}\"", name);
        return false;
    }
    // A copy, so defining the name again before the swap does not alter this request; a further
    // load() replaces it.
    next_ = *found;
    return true;
}

bool SceneManager::swapIfAsked() {
    if (!next_) return false;
    // Emptied before the builder runs, so a load() from within it stays for the next swap.
    const Definition next = *std::exchange(next_, std::nullopt);
    scene_.clear(/*includingKept=*/false);
    appClock().timeScale = 1;
    appClock().frameRate = Clock::kDefaultFrameRate;
    activeName_ = next.name;
    scene_.build([&] {
        next.builder(scene_);
        if (finish_) finish_(scene_);
    });
    return true;
}

}  // namespace qh
