/*
 * Keeps the state shared by the connect scenes in one object and fills it from the preferences.
 * GameManager2::init loads the progress for the menus, while resetData clears the flags of a
 * single attempt and leaves the chosen level alone.
 */
#include "games/connect/game_data.h"

#include <algorithm>

#include "games/connect/localization.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/storage/preferences.h"

namespace qh::connect {

GameData& GameData::getInstance() {
    static GameData data;
    return data;
}

void GameData::resetData() {
    isLock = false;
    isfail = false;
    FailLink = false;
    isWin = false;
    // A stored count below zero is taken as none.
    tipRemain = std::max(0, prefs().getInt(keys::kTipRemain, 3));
    tickStartTime = prefs().getString(keys::kTipStart, "0");
}

GameManager2& GameManager2::getInstance() {
    static GameManager2 manager;
    return manager;
}

void GameManager2::init() {
    if (!inited) {
        inited = true;
        if (Localization::IsInstance()) Localization::Instance()->SetLanguage(0);
    }
    GameData& data = GameData::getInstance();
    // Emptied first, because init runs repeatedly and would otherwise append a second set of
    // stars.
    data.lvStar.clear();
    int sum = 0;
    for (int level = 0; level < totalLevel; ++level) {
        data.lvStar.push_back(std::clamp(prefs().getInt(keys::levelStar(level)), 0, 3));
        // Stops at the limit of int instead of overflowing when stored scores are huge.
        sum = saturatingAdd(sum, prefs().getInt(keys::levelScore(level)));
    }
    log::info("bestScore is:{}", sum);
    // A stored level from elsewhere may lie outside the course.
    data.levelPassed = std::clamp(prefs().getInt(keys::kLevelPassed), 0, totalLevel - 1);
    log::info("current passed level = {}", data.levelPassed);
    // Selects the highest unlocked level, so a caller that wants another choice must make it after
    // init.
    data.cLevel = data.levelPassed;
    data.bestScore = sum;
    data.isSoundOn = prefs().getInt(keys::kSound);
    data.isSfxOn = prefs().getInt(keys::kSfx);
}

}  // namespace qh::connect
