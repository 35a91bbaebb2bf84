/*
 * Fills the word scramble screens from the state held by GameManager and turns clicks into calls
 * on it. OnShowing reads that state afresh, so a screen is right only as of its last showing; the
 * hint count and the daily countdown are refreshed on update instead. Screens hand values to each
 * other through std::any: the level list expects a category name as std::string, the complete
 * overlay a bool. The game screen is shown only once the manager has a level or daily puzzle
 * started.
 */
#include "games/words/scramble/scramble_screens.h"

#include "platform/base/strings.h"
#include "platform/scene/clock.h"

namespace qh::scramble {
namespace {

GameManager& manager() {
    return *GameManager::Instance();
}

UIScreenController& screens() {
    return *UIScreenController::Instance();
}

std::string capitals(const std::string& text) {
    return toUpper(text);
}

}  // namespace

// Adds up progress over the categories and picks the level that Play will start. With 5 of 5
// levels done in the first category and 2 of 5 in the second, the ring stands at 0.7 and, with
// nothing to resume, the target is in the second category.
void UIScreenMain::OnShowing(const std::any& /*data*/) {
    GameManager& game = manager();
    int done = 0;
    int all = 0;
    for (const CategoryInfo& category : game.categoryInfos) {
        done += game.GetCompletedLevelCount(category);
        all += int(category.levelInfos.size());
    }
    progressRing->SetProgress(all > 0 ? float(done) / float(all) : 0);

    // An active daily puzzle does not count as a level to resume, so the button then offers the
    // next unfinished level.
    const bool resuming = !game.ActiveCategory.empty() && !game.isDailyActive();
    if (resuming) {
        targetCategory = game.ActiveCategory;
        targetLevel = game.ActiveLevelIndex;
    } else {
        // This default stands when every level is completed: the first category from its first
        // level. With no categories the name stays empty, and Play then does nothing.
        targetCategory = game.categoryInfos.empty() ? "" : game.categoryInfos.front().name;
        targetLevel = 0;
        for (const CategoryInfo& category : game.categoryInfos) {
            const int completed = game.GetCompletedLevelCount(category);
            if (completed < int(category.levelInfos.size())) {
                targetCategory = category.name;
                // The loop has no bound of its own and relies on the count check above, which
                // promises a level not yet completed. With levels 0 and 1 done it stops at 2,
                // shown as LEVEL 3.
                for (targetLevel = 0; game.IsLevelCompleted(category.name, targetLevel); ++targetLevel) {
                }
                break;
            }
        }
    }
    playTopText->text = resuming ? "CONTINUE" : "PLAY";
    if (const CategoryInfo* target = game.GetCategoryInfo(targetCategory)) {
        playBottomText->text = capitals(target->displayName) + " LEVEL " + std::to_string(targetLevel + 1);
        playIcon->text = target->icon;
    }
}

// Uses the target chosen by the last OnShowing, and stays on this screen if the level does not
// start.
void UIScreenMain::Play() {
    if (!targetCategory.empty() && manager().StartLevel(targetCategory, targetLevel))
        screens().Show(UIScreenController::GameScreenId);
}

void CategoryListItem::Setup(const CategoryInfo& category) {
    name = category.name;
    categoryText->text = capitals(category.displayName);
    const int completed = manager().GetCompletedLevelCount(category);
    const int count = int(category.levelInfos.size());
    infoText->text = "SIZE: " + category.description + " - LEVELS: " + std::to_string(completed) + "/" +
                     std::to_string(count);
    iconText->text = category.icon;
    completedMark->setActive(completed == count);
}

// The name must travel as a std::string, because the level list casts to exactly that type and
// ignores anything else.
void CategoryListItem::Click() {
    screens().Show(UIScreenController::CategoryLevelsScreenId, false, true, false,
                   wordgame::Tween::TweenStyle::EaseOut, {}, std::any(name));
}

void UIScreenCategories::OnShowing(const std::any& /*data*/) {
    // Rows from an earlier showing go back first; otherwise each showing would add a second set to
    // the list.
    pool->ReturnAllObjectsToPool();
    for (const CategoryInfo& category : manager().CategoryInfos()) {
        // The daily puzzle is started by DailyPuzzleButton, not from this list.
        if (category.name == GameManager::dailyPuzzleId) continue;
        Node& item = pool->GetObject(*listContainer);
        item.get<CategoryListItem>()->Setup(category);
        // Puts the row last, so the list follows the category order whichever row the pool hands
        // out.
        item.setSiblingIndex(int(listContainer->children().size()));
        item.setActive(true);
    }
}

void LevelListItem::Setup(const CategoryInfo& info, int levelIndex, Type levelType) {
    category = info.name;
    index = levelIndex;
    type = levelType;
    levelText->text = capitals(info.displayName) + " - LEVEL " + std::to_string(levelIndex + 1);
    // A board that cannot be read is shown as such, and the others still play.
    if (!Utilities::LoadWordBoard(Utilities::FormatBoardId(info.name, levelIndex))) {
        levelText->text += " - UNAVAILABLE";
        // Overrides the type the caller asked for, even Completed, so that the marks, the button
        // and Click below all treat the level as locked.
        type = Type::Locked;
    }
    iconText->text = info.icon;
    completedMark->setActive(type == Type::Completed);
    lockedMark->setActive(type == Type::Locked);
    if (auto* button = node().get<Button>()) button->interactable = type != Type::Locked;
}

void LevelListItem::Click() {
    if (type != Type::Locked && manager().StartLevel(category, index))
        screens().Show(UIScreenController::GameScreenId);
}

// Needs the category name as data. Without a known one it returns before touching the title or the
// rows, which stay as they were.
void UIScreenCategoryLevels::OnShowing(const std::any& data) {
    const auto* name = std::any_cast<std::string>(&data);
    if (!name) return;
    const CategoryInfo* category = manager().GetCategoryInfo(*name);
    if (!category) return;
    titleText->text = category->displayName;
    pool->ReturnAllObjectsToPool();
    // Stays true up to the first level not completed. That level is playable and all later ones
    // are locked, even one completed out of order: with levels 0, 1 and 3 done, the rows are
    // Completed, Completed, Normal, Locked.
    bool open = true;
    for (int level = 0; level < int(category->levelInfos.size()); ++level) {
        LevelListItem::Type type = LevelListItem::Type::Locked;
        if (open && manager().IsLevelCompleted(category->name, level)) {
            type = LevelListItem::Type::Completed;
        } else if (open) {
            type = LevelListItem::Type::Normal;
            open = false;
        }
        Node& item = pool->GetObject(*listContainer);
        item.get<LevelListItem>()->Setup(*category, level, type);
        item.setSiblingIndex(int(listContainer->children().size()));
        item.setActive(true);
    }
}

void UIScreenGame::OnShowing(const std::any& /*data*/) {
    GameManager& game = manager();
    const CategoryInfo* category = game.GetCategoryInfo(game.ActiveCategory);
    if (!category) return;
    categoryText->text = capitals(category->displayName);
    categoryIcon->text = category->icon;
    levelText->text = game.isDailyActive() ? "COMPLETE TO GAIN 1 HINT"
                                           : "LEVEL " + std::to_string(game.ActiveLevelIndex + 1);
    // Clears the letters left over from the board shown before.
    selectedWordText->text.clear();
}

// Reads the count on each update, so a hint spent or gained during play shows without a
// notification.
void UIScreenGame::onUpdate() {
    hintButtonText->text = "HINT (" + std::to_string(manager().CurrentHints) + ")";
}

void UIScreenGame::Back() {
    GameManager& game = manager();
    // Leaving is ignored while a word is still being animated.
    if (game.AnimatingWord) return;
    // The daily puzzle has no level list to return to, so it leads to the main screen. Other
    // levels go back to their category, whose name the level list needs as data.
    if (game.isDailyActive() || game.ActiveCategory.empty()) {
        screens().Show(UIScreenController::MainScreenId, true);
    } else {
        screens().Show(UIScreenController::CategoryLevelsScreenId, true, true, false,
                       wordgame::Tween::TweenStyle::EaseOut, {}, std::any(game.ActiveCategory));
    }
}

void UIScreenCompleteOverlay::OnShowing(const std::any& data) {
    GameManager& game = manager();
    if (const CategoryInfo* category = game.GetCategoryInfo(game.ActiveCategory)) {
        categoryIcon->text = category->icon;
        categoryText->text = category->displayName;
    }
    levelText->node().setActive(!game.isDailyActive());
    levelText->text = "Level " + std::to_string(game.ActiveLevelIndex + 1);
    // The pointer form of any_cast gives null for empty data or another type, so the hint notice
    // is then hidden rather than an exception thrown.
    const auto* gained = std::any_cast<bool>(&data);
    hintGained->setActive(gained && *gained);
}

// Formats hours, minutes and seconds, dropping fractions and taking negative times as zero. For
// 3725.9 the whole seconds are 3725, which gives 01:02:05. Hours do not wrap at a day: 90000 gives
// 25:00:00.
std::string DailyPuzzleButton::countdown(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    const auto two = [](long long value) { return (value <= 9 ? "0" : "") + std::to_string(value); };
    return two(whole / 3600) + ":" + two(whole / 60 % 60) + ":" + two(whole % 60);
}

void DailyPuzzleButton::onStart() {
    button->onClick(*this, [] {
        manager().StartDailyPuzzle();
        // The start is judged by the state it leaves behind: the game screen opens only if a board
        // is active and it is the daily one.
        if (manager().ActiveBoardState && manager().isDailyActive())
            screens().Show(UIScreenController::GameScreenId);
    });
}

void DailyPuzzleButton::onUpdate() {
    const DateTime now = appClock().now();
    const DateTime next = manager().NextDailyPuzzleAt;
    // The puzzle opens at the very moment it is due, so the countdown below is given only times
    // greater than zero.
    const bool open = now >= next;
    countdownText->node().setActive(!open);
    button->interactable = open;
    if (!open) countdownText->text = countdown(next.secondsSince(now));
}

}  // namespace qh::scramble
