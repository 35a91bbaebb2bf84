#pragma once

#include <memory>
#include <optional>

#include "core/singleton.h"
#include "games/words/scramble/board_views.h"
#include "games/words/scramble/rules/categories.h"
#include "games/words/screens/ui_screen.h"

namespace qh::scramble {

/// The word scramble's screens. Showing the screen already shown slides it in again, and an overlay does
/// not become the current screen.
class UIScreenController
    : public wordgame::BasicScreenController<UIScreenController, SingletonLookup::RegisteredOnly> {
public:
    static constexpr const char* MainScreenId = "main";
    static constexpr const char* CategoriesScreenId = "categories";
    static constexpr const char* CategoryLevelsScreenId = "category_levels";
    static constexpr const char* GameScreenId = "game";
    static constexpr const char* CompleteScreenId = "complete";

    UIScreenController()
        : BasicScreenController({.ignoresCurrentScreen = false, .overlayBecomesCurrent = false}) {}

    void Show(const std::string& id, bool fromLeft = false, bool animate = true, bool overlay = false,
              wordgame::Tween::TweenStyle style = wordgame::Tween::TweenStyle::EaseOut,
              const std::function<void()>& onTweenFinished = {}, const std::any& data = {}) {
        switcher.Show(id, fromLeft, animate, overlay, style, onTweenFinished, data);
    }
    void HideOverlay(const std::string& id, bool fromLeft, wordgame::Tween::TweenStyle style,
                     const std::function<void()>& onTweenFinished = {}) {
        switcher.HideOverlay(id, fromLeft, style, onTweenFinished);
    }
};

using UIScreenButton = wordgame::BasicScreenButton<UIScreenController>;

/// The word scramble's levels, hints, daily puzzle and save file.
class GameManager : public Larkspurworks::WordGame::SingletonComponent<GameManager> {
public:
    static constexpr const char* dailyPuzzleId = "DailyPuzzle";

    int startingHints = 3;
    Handle<LetterBoard> letterBoard;
    Handle<WordGrid> wordGrid;
    /// Makes a letter tile under the given parent.
    wordgame::ObjectPool::Template letterTilePrefab;
    std::vector<CategoryInfo> categoryInfos;
    std::vector<LevelInfo> dailyPuzzles;
    std::string dailyPuzzleIcon = "📅";
    std::string dailyPuzzleDisplayName = "Daily Puzzle";

    std::unique_ptr<wordgame::ObjectPool> LetterTilePool;
    Progress progress;
    int& CurrentHints = progress.CurrentHints;
    std::string& ActiveCategory = progress.ActiveCategory;
    int& ActiveLevelIndex = progress.ActiveLevelIndex;
    int& ActiveDailyPuzzleIndex = progress.ActiveDailyPuzzleIndex;
    DateTime& NextDailyPuzzleAt = progress.NextDailyPuzzleAt;
    std::optional<BoardState> ActiveBoardState;
    bool AnimatingWord = false;

    /// The categories with the daily puzzle's last.
    const std::vector<CategoryInfo>& CategoryInfos();
    const CategoryInfo* GetCategoryInfo(const std::string& name);
    bool IsLevelCompleted(const std::string& category, int levelIndex) const;
    int GetCompletedLevelCount(const CategoryInfo& category) const;
    bool isDailyActive() const { return ActiveCategory == dailyPuzzleId; }

    /// False, with the previous board left on screen, when the level's board cannot be read.
    bool StartLevel(const std::string& category, int levelIndex);
    void StartDailyPuzzle();
    void DisplayNextHint();
    /// Nothing while a found word flies.
    void RestartBoard();
    void AddHint();
    void OnWordFound(const std::string& word, const std::vector<Handle<LetterTile>>& tiles, bool allFound);

    bool LoadSave();
    void Save();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override { Save(); }
    void onAppPause(bool paused) override {
        if (paused) Save();
    }
    void onAppQuit() override { Save(); }

private:
    void SetupActiveBoard();
    /// Marks the active board finished, and tells whether a hint was gained.
    bool BoardComplete();
    void OnCompleteScreenShown();

    std::optional<std::vector<CategoryInfo>> allCategories_;
    int wordsInFlight_ = 0;
};

}  // namespace qh::scramble
