/*
 * Drives the main menu and the paged level menu, and turns finger movement into page changes.
 * LevelMenuBase keeps its pages side by side in pagesHolder and shows page p by moving the holder
 * to -p times the page width. Arrows, dots and swipes end in slide(), which holds canSlide false
 * until its tween reports slideOver. SwipeHandler moves the holder during a drag and leaves the
 * choice of page to swipePage on release. Choosing a level stores it in GameData::cLevel before
 * the mask fades to the game scene.
 */
#include "games/connect/menus.h"

#include <algorithm>
#include <cmath>

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/connect/game_data.h"
#include "games/connect/localization.h"
#include "games/connect/scenes.h"
#include "kit/buttons.h"
#include "platform/animation/named_tween.h"
#include "platform/graphics/canvas.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/pointer_target.h"

namespace qh::connect {
namespace {

constexpr float kSlideSeconds = 0.3f;

void clickSound() {
    if (SoundManagerMS* sound = SoundManagerMS::Instance()) sound->MakeClickSound();
}

/// The number after the first `skip` characters of a name.
int numberAfter(std::string_view name, std::size_t skip) {
    // "level12" with a skip of 5 gives 12. A name with nothing after the skipped part gives 0, as
    // does text that doesn't start with a number. The copy supplies the terminating null that atoi
    // needs and a string_view lacks.
    return name.size() > skip ? std::atoi(std::string(name.substr(skip)).c_str()) : 0;
}

Vec2 canvasPoint(Vec2 pixel) {
    return Canvas::toPixels().inverse() * pixel;
}

}  // namespace

void StartSplash::onStart() {
    start(openMainMenu());
}

// After one frame, so that the start-up scene has been on screen when it hands over.
Task StartSplash::openMainMenu() {
    co_await nextFrame();
    scenes().load("mainMenu");
}

void PanelMain::onStart() {
    GameManager2::getInstance().init();
    GameData& data = GameData::getInstance();
    // No level is chosen yet. MainScript::initData clamps a negative level to 0.
    data.cLevel = -1;
    mask->fadeIn();
    toggleMusic->setOn(data.isSoundOn == 1);
    toggleSFX->setOn(data.isSfxOn == 1);
    kit::labelOf(*btnStart).text = Localization::Get("btnStart");
    // The picture's name is itself a translated text, so each language can bring its own title.
    title->sprite = resources().sprite("graphic/sprites/" + Localization::Get("titleImageName"));
}

void PanelMain::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void PanelMain::OnClick(std::string_view button) {
    if (button != "btnStart") return;
    clickSound();
    mask->fadeOut(names::kLevelMenu);
}

void PanelMain::OnToggle(const Toggle& toggle) {
    GameData& data = GameData::getInstance();
    const int on = toggle.isOn() ? 1 : 0;
    if (toggle.node().name == "ToggleMusic") {
        // Kept twice: in GameData for the running program and in the preferences for the next
        // start.
        data.isSoundOn = on;
        prefs().setInt(keys::kSound, on);
    } else if (toggle.node().name == "ToggleSfx") {
        data.isSfxOn = on;
        prefs().setInt(keys::kSfx, on);
    }
}

void LevelMenuBase::onCreate() {
    // Raised by the tween of slide() when it ends. Paging opens again, and the dots move to the
    // new page now, not at the start of the slide.
    listen("slideOver", [this](const std::any&) {
        canSlide = true;
        markDots();
    });
}

void LevelMenuBase::onStart() {
    // The game data and the language have to be ready before buildView, which reads the stars, the
    // score and the translated texts.
    GameManager2::getInstance().init();
    GameData::getInstance().resetData();
    if (Localization* localization = Localization::Instance()) localization->SetLanguage(0);
    buildView();
}

void LevelMenuBase::onUpdate() {
    if (input().backPressed()) backMain();
}

namespace {

/// The row of page dots as one target as tall as a button: a tap or a slide along it picks the dot under
/// the finger, for dots far too small to press one by one.
class PageDotStrip : public PointerTarget {
public:
    explicit PageDotStrip(LevelMenuBase& menu) : menu_(menu) {}

    void onPress(const Pointer& pointer) override { pick(pointer); }
    bool takesDrag(const Pointer& /*pointer*/) override { return true; }
    void onDrag(const Pointer& pointer) override { pick(pointer); }

private:
    void pick(const Pointer& pointer) {
        const auto& dots = menu_.pageDots;
        if (dots.empty()) return;
        const Rect row = node().rect();
        // Splits the strip evenly among the dots. On a strip 100 wide with 4 dots, a finger at 60
        // gives 0.6 * 4 = 2.4, so dot 2. The right edge gives 4 and is clamped to 3. The minimum
        // width of 1 prevents a division by zero.
        const float share = (pointer.in(node()).x - row.min.x) / std::max(row.size().x, 1.0f);
        const auto last = static_cast<int>(dots.size()) - 1;
        const int index = std::clamp(static_cast<int>(share * static_cast<float>(dots.size())), 0, last);
        const Node* dot = dots[static_cast<std::size_t>(index)].get();
        // Drag events keep coming while the finger stays over one dot; skipping the current page
        // stops them from restarting the slide each time.
        if (dot && index != menu_.page) menu_.clickDot(*dot->find("Dot"));
    }

    LevelMenuBase& menu_;
};

}  // namespace

void LevelMenuBase::buildView() {
    const GameData& data = GameData::getInstance();
    // The index of the last page, not the number of pages: 20 levels at 8 a page give 19 / 8 = 2,
    // for pages 0 to 2. That is why the loops below run to <= pages.
    pages = (totalLevel - 1) / perpage;
    // Open where the player has got to.
    page = std::clamp(data.levelPassed / perpage, 0, pages);
    // Forces onLayout to see a new width and, while canSlide holds, to put the open page in place
    // without a slide.
    laidOutWidth_ = 0;
    for (int index = 0; index <= pages; ++index) {
        // clickDot reads the page back from this name, after the four characters of "dot_".
        Node& dot = dotsHolder->addChild("dot_" + std::to_string(index));
        kit::sized(dot, 11);
        dot.addChild("Dot", Anchors::centered(Vec2{8})).add<Image>(kWhite, Box{4});
        pageDots.emplace_back(dot);
    }
    dotsHolder->add<PageDotStrip>(*this);
    markDots();
    mask->fadeIn(true);

    for (int index = 0; index <= pages; ++index) {
        Node& container = pagesHolder->addChild("page_" + std::to_string(index));
        // The columns and rows are a starting value; onLayout sets them again to suit the shape of
        // the window.
        container.add<Grid>(
            Grid::Settings{.columns = 4, .rows = 2, .gap = kit::kWideGap, .cellAspect = 1.5f});
        gContainer.emplace_back(container);
    }
    for (int level = 0; level < totalLevel; ++level) addLevelButton(level);

    txtScore->text = Localization::Get(settings_.scoreKey) + std::to_string(data.bestScore);
    kit::labelOf(*confirm).text = Localization::Get("continue");
}

void LevelMenuBase::addLevelButton(int level) {
    const GameData& data = GameData::getInstance();
    // The pages must exist already. With 8 levels a page, level index 11 goes on page 1.
    Node& page = *gContainer[static_cast<std::size_t>(level / perpage)];
    Button& button = kit::button(page, "levelButton",
                                 {std::to_string(level + 1), {}, kit::Emphasis::Secondary, kit::kFigure});
    Node& node = button.node();
    Node& number = *node.find("Text");
    number.anchors = {{{0, 0.3f}, {1, 1}}, {}};
    Node& lock = kit::glyph(node, "lock", kit::icon::kLock, 34, kit::kMutedOnInk).node();
    lock.anchors = {{{0, 0.3f}, {1, 1}}, {}};

    Node& stars = kit::row(node, "Stars", 2);
    stars.anchors = {{{0, 0.06f}, {1, 0.36f}}, {}};
    stars.get<Stack>()->settings.alignment = 0.5f;
    // lvStar can be shorter than the list of levels; a level beyond its end shows no stars.
    const int starCount = level < std::ssize(data.lvStar) ? data.lvStar[static_cast<std::size_t>(level)] : 0;
    for (int star = 1; star <= 3; ++star) {
        const Color colour = star <= starCount ? kit::kAmber : kit::kOnInk.track;
        kit::sized(kit::glyph(stars, "star" + std::to_string(star), kit::icon::kStar, 22, colour), 22);
    }

    // levelPassed is the highest open index, and the first level is open whatever it holds. An
    // open button is named with the number counted from 1, which clickLevel turns back into an
    // index. A locked one gets no click handler.
    if (level == 0 || level <= data.levelPassed) {
        node.name = "level" + std::to_string(level + 1);
        button.onClick(*this, [this, &node] { clickLevel(node); });
        lock.setActive(false);
    } else {
        number.setActive(false);
        stars.setActive(false);
        button.interactable = false;
        node.get<kit::ControlFeedback>()->disabledOpacity = 0.6f;
    }
}

float LevelMenuBase::pageWidth() const {
    return mainContainer->size().x;
}

void LevelMenuBase::onLayout() {
    const float width = pageWidth();
    const bool wide = Canvas::landscape();
    for (int index = 0; index < std::ssize(gContainer); ++index) {
        const float left = static_cast<float>(index) * width;
        Node& container = *gContainer[static_cast<std::size_t>(index)];
        // The same offset on both sides moves the page without changing its width: page 2 of a 600
        // wide area starts at 1200.
        container.anchors = {{Vec2{0}, Vec2{1}}, {{left, 0}, {left, 0}}};
        Grid::Settings& grid = container.get<Grid>()->settings;
        // With 8 levels a page this gives 4 by 2 in landscape and 2 by 4 in portrait, so a page
        // holds the same levels either way.
        grid.columns = wide ? perpage / 2 : 2;
        grid.rows = wide ? 2 : perpage / 2;
    }
    // A turned window gives the pages a new width: rest on the current one.
    if (width != laidOutWidth_ && canSlide) pagesHolder->position.x = -static_cast<float>(page) * width;
    laidOutWidth_ = width;
}

void LevelMenuBase::markDots() {
    for (int index = 0; index < std::ssize(pageDots); ++index) {
        Image& dot = *pageDots[static_cast<std::size_t>(index)]->find("Dot")->get<Image>();
        dot.color = kWhite.withAlpha(index == page ? 1 : 0.5f);
    }
}

void LevelMenuBase::slide() {
    canSlide = false;
    // Page 2 at a width of 600 rests at -1200. After a drag the same call with an unchanged page
    // brings the holder back to rest.
    const float target = -static_cast<float>(page) * pageWidth();
    tweens(*pagesHolder)
        .moveTo({target, pagesHolder->position.y}, {.time = kSlideSeconds,
                                                    .easeType = "easeOutExpo",
                                                    .ignoreTimeScale = true,
                                                    .oncomplete = "slideOver",
                                                    .target = node()});
}

void LevelMenuBase::click() const {
    if (settings_.clicks) clickSound();
}

void LevelMenuBase::GoRight() {
    click();
    if (!canSlide || page >= pages) return;
    ++page;
    slide();
}

void LevelMenuBase::GoLeft() {
    click();
    if (!canSlide || page <= 0) return;
    --page;
    slide();
}

void LevelMenuBase::returnPage() {
    slide();
}

void LevelMenuBase::clickDot(const Node& dot) {
    // The number is in the name of the dot's parent: "dot_3" without its first four characters
    // gives page 3.
    page = std::clamp(numberAfter(dot.parent()->name, 4), 0, pages);
    slide();
}

void LevelMenuBase::clickLevel(const Node& button) {
    click();
    // A drag that ends on a level button must not open that level; move() sets this flag, and it
    // outlasts the release by a frame.
    if (isMoving) return;
    GameData::getInstance().cLevel = numberAfter(button.name, 5) - 1;
    mask->fadeOut(settings_.gameScene);
}

void LevelMenuBase::continueLevel() {
    click();
    GameData::getInstance().cLevel = GameData::getInstance().levelPassed;
    mask->fadeOut(settings_.gameScene);
}

void LevelMenuBase::backMain() {
    click();
    mask->fadeOut(names::kMainMenu);
}

void LevelMenuBase::loadGameScene() {
    scenes().load(names::kGame);
}

void LevelMenuBase::loadMainScene() {
    scenes().load(names::kMainMenu);
}

void LevelMenuBase::move(float distance) {
    if (!canSlide) return;
    pagesHolder->position.x += distance;
    isMoving = true;
}

void LevelMenuBase::swipePage(float force) {
    const Rect view = mainContainer->toScene().bounds(mainContainer->rect());
    const float x = gContainer[static_cast<std::size_t>(page)]->scenePosition().x - view.min.x;
    const int width = static_cast<int>(view.size().x);
    // With a view 800 wide, a slow swipe turns right when the page's position is below 200, turns
    // left above 800, and slides back in between. From a force of 1 up, both limits are 400, so a
    // small shift is enough.
    const int threshold = std::abs(force) < 1 ? width / 4 : width / 2;
    const int backThreshold = std::abs(force) < 1 ? width : width / 2;
    if (x < static_cast<float>(threshold)) {
        // The last page has none to its right, so it slides back into place instead.
        if (page >= 0 && page < pages)
            GoRight();
        else
            returnPage();
    } else if (x > static_cast<float>(backThreshold)) {
        if (page >= 1 && page <= pages)
            GoLeft();
        else
            returnPage();
    } else {
        returnPage();
    }
    // A reset still pending from an earlier release is dropped, so it can't clear the flag too
    // early for this one.
    clearMoving_.cancel();
    clearMoving_ = start(clearMovingAtFrameEnd());
}

Task LevelMenuBase::clearMovingAtFrameEnd() {
    co_await nextFrame();
    isMoving = false;
}

void SwipeHandler::onStart() {
    if (Node* canvas = scene().find("Canvas")) levelMenu = canvas->getInChildren<LevelMenu>();
}

void SwipeHandler::onUpdate() {
    if (!levelMenu) return;
    const Vec2 finger = canvasPoint(input().pointer());
    if (input().pointerPressed()) {
        const Node& area = *levelMenu->mainContainer;
        // Judged by where the press began, since the finger may have moved by the time this runs.
        // The answer holds until release, so a drag that started elsewhere never moves the pages.
        touching_ = area.toScene().bounds(area.rect()).contains(canvasPoint(input().pressOrigin()));
        if (touching_) {
            startTime = static_cast<float>(appClock().time());
            startpos = oldpos = finger;
            finalPosition = Vec2{0};
            length = 0;
            SW = false;
        }
    }
    if (!touching_) return;
    if (input().pointerHeld() && finger.x != oldpos.x) {
        SW = true;
        if (handleSwipes) {
            const Vec2 step = finger - oldpos;
            // The step's full length counts, vertical part included, while its direction comes
            // from x alone. A step of 50 to the left in a frame of 0.02 s gives 50 * 0.02 = 1, so
            // the pages move by -40.
            const float moved = glm::length(step) * appClock().deltaTime();
            levelMenu->move(40 * moved * (step.x < 0 ? -1.0f : 1.0f));
            oldpos = finger;
        }
    }
    if (input().pointerReleased()) {
        touching_ = false;
        SW = false;
        endpos = finger;
        finalPosition = endpos - startpos;
        // A swipe of 200 to the left, released in a frame of 0.02 s, gives -0.35 * 200 * 0.02 =
        // -1.4. Over 0.2 s that is a force of -7 before the clamp. swipePage looks at the size of
        // the force alone and takes the direction from where the page lies.
        length = 0.35f * glm::length(finalPosition) * appClock().deltaTime() *
                 (finalPosition.x < 0 ? -1.0f : 1.0f);
        // At least a millisecond, so that a press and release at the same clock time don't divide
        // by zero.
        const float seconds = std::max(static_cast<float>(appClock().time()) - startTime, 1e-3f);
        force = std::clamp(length / seconds, -maxForce, maxForce);
        levelMenu->swipePage(force);
    }
}

}  // namespace qh::connect
