/*
 * Offers the quiz categories in two ways: a grid whose categories open as earlier ones are won,
 * and a selector that plays them in turn. Both build their faces on start through the maker
 * functions and drive the node tagged "GameController" by messages, with the questions and name
 * sent before the start. A category that has its own loader lends the settings instead, and the
 * quiz fetches the set. The selector keeps its place in `currentCategory_`, which moves on at each
 * start.
 */
#include "quiz/play/category_choosers.h"

#include "kit/icons.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_router.h"
#include "quiz/play/kvr_dynamic_xml.h"
#include "quiz/play/kvr_game_controller.h"
#include "quiz/rules/quiz_results.h"

namespace qh::quiz {
namespace {

void setText(Node& node, std::string_view child, const std::string& text) {
    if (Node* found = node.find(child)) {
        if (auto* label = found->get<Text>()) label->text = text;
    }
}

/// The category's loader, if it has one, becomes the quiz's: the quiz then fetches its set.
bool lendLoader(Category& category, Node& gameController) {
    const auto* own = category.node().get<KVRDynamicXML>();
    auto* controller = gameController.get<KVRGameController>();
    if (!own || !controller) return false;
    // One loader on the controller's node serves every category: a later loan overwrites the
    // settings of the one before.
    auto& lent = gameController.getOrAdd<KVRDynamicXML>();
    lent.addressType = own->addressType;
    lent.xmlAddress = own->xmlAddress;
    lent.CorrectXMLURL = own->CorrectXMLURL;
    lent.xmlLoadTimeout = own->xmlLoadTimeout;
    lent.xmlLoadErrorCanvas = own->xmlLoadErrorCanvas;
    // Given here, so the loader does not search the scene for a controller when it starts.
    lent.gameController = *controller;
    controller->dynamicXml = lent;
    return true;
}

}  // namespace

void KVRCategoryGrid::onStart() {
    gameController_ = scene().findWithTag("GameController");
    grid_ = scene().find("CategoryGrid");
    if (!grid_ || !makeButton) return;
    bool focused = false;
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
        Category& category = *categories[static_cast<std::size_t>(i)];
        Button& button = makeButton(*grid_, category);
        setText(button.node(), "Text", category.categoryName);
        setText(button.node(), "Icon", category.categoryIcon);
        category.categoryObject = button.node();
        if (isOpen(i)) {
            if (auto* surface = button.node().get<Image>()) surface->color = category.categoryColor;
            button.onClick(*this, [this, i] {
                SetCategory(i);
                node().setActive(false);
            });
            // The first open category takes the keyboard's focus.
            if (!focused) ui().setFocus(&button);
            focused = true;
        } else {
            // A locked button gets no click handler, and its name and icon give way to the message
            // and the lock.
            setText(button.node(), "Text", lockedMessage);
            setText(button.node(), "Icon", kit::icon::kLock);
            if (auto* surface = button.node().get<Image>()) surface->color = lockedColor;
        }
    }
}

bool KVRCategoryGrid::isOpen(int index) const {
    // With 3 starting categories, 0 to 2 are open at once, and category 3 opens when the value
    // stored for category 2 is 1.
    if (index < startingCategories) return true;
    if (index <= 0 || index > static_cast<int>(categories.size())) return false;
    const auto& previous = categories[static_cast<std::size_t>(index - 1)];
    return previous && prefs().getInt(completionKey(previous->categoryName)) == 1;
}

void KVRCategoryGrid::SetCategory(int index) {
    if (!grid_ || !gameController_ || index < 0 || index >= static_cast<int>(categories.size())) return;
    Category& category = *categories[static_cast<std::size_t>(index)];
    if (!lendLoader(category, *gameController_)) {
        // Joined only now, so the quiz gets what the subcategories hold at the moment of choice.
        if (!category.subcategories.empty()) category.UpdateSubcategories();
        gameController_->sendMessage("SetQuestions", category.questions);
    }
    gameController_->sendMessage("SetCategoryName", category.categoryName);
    gameController_->sendMessage("StartGame");
}

void KVRCategorySelector::onStart() {
    // Shuffled before anything is built, so slices, buttons and indices all follow the order of
    // play.
    if (randomize) chance().shuffle(categories);
    gameController_ = scene().findWithTag("GameController");
    wheel_ = scene().find("CategoryWheel/WheelHolder/Wheel");
    const int count = static_cast<int>(categories.size());
    if (count == 0) return;
    sliceSize_ = 1.0f / static_cast<float>(count);
    sliceAngle_ = static_cast<float>(360 / count);
    if (wheel_ && makeSlice) {
        for (int i = 0; i < count; ++i) {
            Category& category = *categories[static_cast<std::size_t>(i)];
            Node& slice = makeSlice(*wheel_, category);
            // With 8 categories a slice takes 45 degrees, so slice 3 is turned by 135 and fills
            // 0.125 of the circle.
            slice.rotation = static_cast<float>(i) * sliceAngle_;
            if (Node* face = slice.find("Slice")) {
                auto* image = face->get<Image>();
                image->color = category.categoryColor;
                image->fill = Image::Fill::Radial;
                image->fillAmount = sliceSize_;
            }
            setText(slice, "Text", category.categoryName);
            setText(slice, "Icon", category.categoryIcon);
            category.categoryObject = slice;
        }
    }
    if (Node* grid = scene().find("CategoryGrid"); grid && makeButton) {
        for (int i = 0; i < count; ++i) {
            Category& category = *categories[static_cast<std::size_t>(i)];
            Button& button = makeButton(*grid, category);
            setText(button.node(), "Text", category.categoryName);
            setText(button.node(), "Icon", category.categoryIcon);
            if (auto* surface = button.node().get<Image>()) surface->color = category.categoryColor;
            category.categoryIndex = i;
            // This is the face that `StartGame` hides once the category is used: the slice where
            // there is a wheel, otherwise the button.
            if (!wheel_) category.categoryObject = button.node();
            button.onClick(*this, [this, i] { SetCategory(i); });
        }
    }
    // Until this is set `onEnable` does nothing, as the categories may not be shuffled or the
    // nodes found yet.
    started_ = true;
    SetCategory(currentCategory_);
}

void KVRCategorySelector::onEnable() {
    // `StartGame` has moved the index on by the time the selector is enabled again, so this
    // prepares the next category. Past the last one, `SetCategory` returns at once.
    if (started_) SetCategory(currentCategory_);
}

void KVRCategorySelector::SetCategory(int index) {
    if (index < 0 || index >= static_cast<int>(categories.size()) || !gameController_) return;
    Category& category = *categories[static_cast<std::size_t>(index)];
    if (!category.subcategories.empty()) category.UpdateSubcategories();
    if (wheel_) turnWheel();
    gameController_->sendMessage("SetQuestions", category.questions);
}

void KVRCategorySelector::turnWheel() {
    // Two whole turns before it settles, so that each category is a spin of the wheel.
    const float target = -(static_cast<float>(currentCategory_) * sliceAngle_) - 720;
    // Drops the whole turns left from earlier spins, without which the next spin would be short.
    // With slices of 45 degrees, category 2 ends at -810 and category 3 at -855, only 45 apart;
    // wrapped to -90 first, the wheel travels 765.
    wheel_->rotation = std::fmod(wheel_->rotation, 360.0f);
    animate(*wheel_).rotateTo(target, {1.2f, Ease::OutCubic});
}

void KVRCategorySelector::StartGame() {
    if (currentCategory_ >= static_cast<int>(categories.size()) || !gameController_) return;
    Category& category = *categories[static_cast<std::size_t>(currentCategory_)];
    // Without a loader, the quiz plays the questions that `SetCategory` sent earlier.
    lendLoader(category, *gameController_);
    gameController_->sendMessage("SetCategoryName", category.categoryName);
    gameController_->sendMessage("StartGame");
    if (category.categoryObject) category.categoryObject->setActive(false);
    category.alreadyUsed = true;
    ++currentCategory_;
    // With 3 to victory, the third start brings the index to 3, so the controller has the victory
    // dialog and sound for the quiz that was just started.
    if (currentCategory_ >= categoriesToVictory) {
        if (auto* controller = gameController_->get<KVRGameController>()) {
            if (victoryCanvas) controller->views.victoryCanvas = victoryCanvas;
            if (soundVictory) controller->soundVictory = soundVictory;
        }
    }
}

}  // namespace qh::quiz
