#pragma once

#include <functional>

#include "kit/dialog.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/button.h"
#include "quiz/play/category.h"

namespace qh::quiz {

using kit::Dialog;

/// Makes one category's button in a chooser's grid: a Button with an Image surface, "Text" and "Icon".
using CategoryButtonMaker = std::function<Button&(Node& grid, const Category& category)>;

/// A grid of categories in which each opens once the one before it has been won.
class KVRCategoryGrid : public Component {
public:
    std::vector<Handle<Category>> categories;
    int startingCategories = 3;
    std::string lockedMessage = "Must complete previous category";
    Color lockedColor = Color::hex(0x8A8F9C);
    CategoryButtonMaker makeButton;

    /// Prepares the quiz on that category and starts it.
    void SetCategory(int index);
    bool isOpen(int index) const;

protected:
    void onStart() override;

private:
    Handle<Node> gameController_;
    Handle<Node> grid_;
};

/// A wheel, or a grid, that plays the categories one after another until enough have been won.
class KVRCategorySelector : public Component {
public:
    std::vector<Handle<Category>> categories;
    bool randomize = true;
    int categoriesToVictory = 3;
    Handle<Dialog> victoryCanvas;
    AudioClip soundVictory;
    CategoryButtonMaker makeButton;
    /// Makes one slice of the wheel under "Wheel": a node with "Slice" (a radial Image), "Text" and "Icon".
    std::function<Node&(Node& wheel, const Category& category)> makeSlice;

    /// Turns the wheel to that category and hands its questions to the quiz.
    void SetCategory(int index);
    /// Starts the quiz on the current category.
    void StartGame();

    int currentCategory() const { return currentCategory_; }
    float sliceSize() const { return sliceSize_; }
    float sliceAngle() const { return sliceAngle_; }

protected:
    void onStart() override;
    void onEnable() override;

private:
    void turnWheel();

    Handle<Node> gameController_;
    Handle<Node> wheel_;
    int currentCategory_ = 0;
    float sliceSize_ = 1;
    float sliceAngle_ = 360;
    bool started_ = false;
};

}  // namespace qh::quiz
