/*
 * Declares the screens, list rows and daily puzzle button of the word scramble. The classes do not
 * set their own public handles and pools; whoever builds the scene must do so before a screen is
 * first shown, since the methods use them directly. List screens own a pool of rows and call Setup
 * on each row before activating it, and the row keeps what its Click needs later.
 */
#pragma once

#include "games/words/scramble/game_manager.h"
#include "games/words/screens/popup.h"

namespace qh::scramble {

class UIScreenMain : public wordgame::UIScreen {
public:
    Handle<wordgame::ProgressRing> progressRing;
    Handle<Text> playTopText;
    Handle<Text> playBottomText;
    Handle<Text> playIcon;
    // Set by OnShowing and read by Play; empty means there is nothing to play.
    std::string targetCategory;
    int targetLevel = 0;

    void OnShowing(const std::any& data) override;
    void Play();
};

/// One category of the list.
class CategoryListItem : public Component {
public:
    Handle<Text> categoryText;
    Handle<Text> infoText;
    Handle<Text> iconText;
    Handle<Node> completedMark;
    // The category's key rather than its display text; Click passes it to the level list.
    std::string name;

    void Setup(const CategoryInfo& category);
    void Click();
};

class UIScreenCategories : public wordgame::UIScreen {
public:
    Handle<Node> listContainer;
    // Its objects must carry a CategoryListItem, which OnShowing looks up without a check.
    std::unique_ptr<wordgame::ObjectPool> pool;

    void OnShowing(const std::any& data) override;
};

class LevelListItem : public Component {
public:
    // Only Locked stops a click, so completed levels can be played again.
    enum class Type { Normal, Completed, Locked };

    Handle<Text> levelText;
    Handle<Text> iconText;
    Handle<Node> completedMark;
    Handle<Node> lockedMark;
    std::string category;
    // Counts from zero; the label shows one more.
    int index = 0;
    Type type = Type::Normal;

    void Setup(const CategoryInfo& info, int levelIndex, Type levelType);
    void Click();
};

class UIScreenCategoryLevels : public wordgame::UIScreen {
public:
    Handle<Node> listContainer;
    Handle<Text> titleText;
    std::unique_ptr<wordgame::ObjectPool> pool;

    void OnShowing(const std::any& data) override;
};

class UIScreenGame : public wordgame::UIScreen {
public:
    Handle<Text> categoryText;
    Handle<Text> categoryIcon;
    Handle<Text> levelText;
    Handle<Text> hintButtonText;
    Handle<Text> selectedWordText;

    void OnShowing(const std::any& data) override;
    void Back();

protected:
    void onUpdate() override;
};

class UIScreenCompleteOverlay : public wordgame::UIScreen {
public:
    Handle<Text> categoryIcon;
    Handle<Text> categoryText;
    Handle<Text> levelText;
    Handle<Node> hintGained;

    void OnShowing(const std::any& data) override;
};

/// Starts the day's puzzle, or counts down to the next one.
class DailyPuzzleButton : public Component {
public:
    Handle<Button> button;
    Handle<Text> countdownText;

    static std::string countdown(double seconds);

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace qh::scramble
