#pragma once

#include <string>
#include <vector>

#include "games/connect/rules/level.h"
#include "platform/scene/handle.h"

namespace qh::connect {

class MainScript;

/// Stored keys of the connect puzzle.
namespace keys {
inline constexpr const char* kLevelPassed = "levelPassed";
inline constexpr const char* kLevelScore = "levelScore_";
inline constexpr const char* kLevelStar = "levelStar_";
inline constexpr const char* kTipRemain = "tipRemain";
inline constexpr const char* kTipStart = "tipStart";
inline constexpr const char* kFirstLaunch = "Dotsfirstlaunch";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kSfx = "sfx";

inline std::string levelScore(int level) {
    return kLevelScore + std::to_string(level);
}
inline std::string levelStar(int level) {
    return kLevelStar + std::to_string(level);
}
}  // namespace keys

/// The state that the connect scenes share. It lasts as long as the process.
class GameData {
public:
    static GameData& getInstance();

    /// Links still to draw.
    int nLink = 0;
    /// Index of the highest unlocked level.
    int levelPassed = 0;
    /// Index of the level being played; -1 on the main menu, where none is chosen.
    int cLevel = 0;
    /// The sum of every level's best seconds left.
    int bestScore = 0;
    int isSoundOn = 0;
    int isSfxOn = 0;
    int tipRemain = 3;
    Handle<MainScript> main;
    /// The last touched node could not be joined to the path.
    bool FailLink = false;
    bool isWin = false;
    /// Input waits while the hint panel shows.
    bool isLock = false;
    bool isfail = false;
    std::string tickStartTime = "0";
    std::vector<int> lvStar;

    /// Before each attempt.
    void resetData();
    /// Always the first language.
    static int GetSystemLaguage() { return 0; }
    /// The next level after `level`, from the last back to the first.
    static int levelAfter(int level) { return level + 1 < totalLevel ? level + 1 : 0; }

private:
    GameData() = default;
};

/// Loads the stored progress into GameData.
class GameManager2 {
public:
    static GameManager2& getInstance();

    /// Reads the progress afresh whenever a menu opens, so that cleared scores never show again. The
    /// language is set on the first call of the process only.
    void init();

private:
    GameManager2() = default;
    static inline bool inited = false;
};

}  // namespace qh::connect
