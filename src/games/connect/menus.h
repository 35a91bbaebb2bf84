#pragma once

#include "games/connect/scene_parts.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/ui/toggle.h"

namespace qh::connect {

/// The start-up scene: it goes straight on to the main menu.
class StartSplash : public Component {
protected:
    void onStart() override;

private:
    Task openMainMenu();
};

/// The main menu.
class PanelMain : public Component {
public:
    Handle<Image> title;
    Handle<Toggle> toggleMusic;
    Handle<Toggle> toggleSFX;
    Handle<FadeMask> mask;
    Handle<Button> btnStart;

    /// For "btnStart".
    void OnClick(std::string_view button);
    /// For "ToggleMusic" and "ToggleSfx".
    void OnToggle(const Toggle& toggle);

protected:
    void onStart() override;
    void onUpdate() override;
};

/// Pages of eight level buttons, with dots, arrows, the total score and a button for the next level.
class LevelMenuBase : public Component {
public:
    struct Settings {
        /// The key of the total score's label.
        const char* scoreKey;
        const char* gameScene;
        /// Whether the arrows, the level buttons, continue and back click.
        bool clicks;
    };

    explicit LevelMenuBase(Settings settings) : settings_(settings) {}

    static constexpr int perpage = 8;

    Handle<Node> mainContainer;
    /// The common parent of the pages, which slides.
    Handle<Node> pagesHolder;
    Handle<Node> dotsHolder;
    std::vector<Handle<Node>> gContainer;
    std::vector<Handle<Node>> pageDots;
    Handle<Text> txtScore;
    Handle<Button> confirm;
    Handle<FadeMask> mask;
    int page = 0;
    int pages = 0;
    bool isMoving = false;
    bool canSlide = true;

    void continueLevel();
    void backMain();
    void loadGameScene();
    void loadMainScene();
    void clickDot(const Node& dot);
    void GoRight();
    void GoLeft();
    void returnPage();
    void clickLevel(const Node& button);
    void move(float distance);
    void swipePage(float force);
    /// The width of one page.
    float pageWidth() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLayout() override;

private:
    void buildView();
    void addLevelButton(int level);
    void markDots();
    void slide();
    void click() const;
    Task clearMovingAtFrameEnd();

    Settings settings_;
    TaskHandle clearMoving_;
    float laidOutWidth_ = 0;
};

/// The level menu that pages by taps and arrows alone.
class LevelMenu1 : public LevelMenuBase {
public:
    LevelMenu1() : LevelMenuBase({"totalScore", "game", false}) {}
};

/// The level menu that pages by swipes too.
class LevelMenu : public LevelMenuBase {
public:
    LevelMenu() : LevelMenuBase({"Total Score: ", "Game", true}) {}
};

/// Turns a finger's drag over the pages into moves, and its end into a page turn.
class SwipeHandler : public Component {
public:
    bool handleSwipes = true;
    bool handleFlicks = true;
    float requiredForceForFlick = 7;
    bool lockToClosest = true;
    float maxForce = 15;

    Vec2 startpos{0}, oldpos{0}, endpos{0}, finalPosition{0};
    float length = 0;
    float startTime = 0;
    float force = 0;
    /// A drag is under way.
    bool SW = false;
    Handle<LevelMenu> levelMenu;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool touching_ = false;
};

}  // namespace qh::connect
