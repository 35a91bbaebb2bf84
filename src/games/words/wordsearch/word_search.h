#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/words/wordsearch/rules/categories.h"
#include "games/words/wordsearch/rules/placement.h"
#include "platform/graphics/text.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace qh::wordsearch {

inline constexpr const char* kCategoryKey = "category";
inline constexpr const char* kFirstLaunchKey = "WordSearchfirstlaunch";
/// The stored index of a category's current puzzle.
std::string levelKey(int categoryIndex);

struct characterCell {
    Handle<Text> label;
    std::string character;
    int x = 0;
    int y = 0;
};

struct wordData {
    std::string word;
    bool found = false;
    int startPosition = 0;
    int endPosition = 0;
    Handle<Node> labelCheckmark;
};

/// Hides a category's next puzzle in a grid of letters and finds the words along the lines drawn on it.
class WordSearch : public Component {
public:
    struct Settings {
        float effectTime = 0.6f;
        bool center = true;
        float fadespeed = 4;
        int triesBeforeResetting = 60;
        bool wordEffects = true;
        float newWordEffectTime = 1;
        bool textFileWords = true;
        bool includeWordsWithSameLength = false;
        std::array<bool, 8> enabledDirections{true, true, true, true, true, true, true, true};
    };

    explicit WordSearch(Settings initial) : settings(initial) {}

    Settings settings;
    std::vector<wordsearch::category> categories;

    Handle<Node> LowerPanelCntrl;
    /// Holds the cells; a cell's first child holds its letter.
    Handle<Node> grid;
    Handle<Node> categoryList;
    Handle<Node> wordLabelList;
    /// The category choice.
    Handle<Node> startLevelUI;
    Handle<Text> levelLabel;
    /// The puzzle's place in its category, and how many of its words are found.
    Handle<Text> puzzleLabel;
    Handle<Text> foundLabel;
    Handle<Text> endMessage;
    Handle<Text> endNextLabel;
    /// The end panel's way back to the list, which the next button takes over after a category's last puzzle.
    Handle<Node> endCategoriesButton;
    Handle<Text> wordEffectLabel;
    Handle<Node> endPanelForDone;
    /// Makes a category's button under `categoryList`.
    std::function<Node&(Node&, const wordsearch::category&, int index)> categoryButton;
    /// Makes a word's label under `wordLabelList`: returns its tick.
    std::function<Node&(Node&, const std::string&)> wordLabel;
    /// Makes a cell under `grid`: returns its letter.
    std::function<Text&(Node&, int index)> characterCellTemplate;

    // The level, once built.
    int size = 0;
    int category = -1;
    float width = 0;
    Color lastColor = kClear;
    std::vector<characterCell> characters;
    std::vector<std::string> words;
    std::vector<wordData> allWordData;
    bool fade = false;
    int resetCount = 0;
    bool levelDone = false;
    bool backToMenu = false;
    std::array<int, 8> possibleDirections{};
    int checkUserWord = 0;

    void startLevel(int categoryIndex);
    void newGame(bool useCategories);
    void drewNewLine(int start, int end, bool remove);
    void quit();

    /// Where a cell's centre is, in the grid's space.
    Vec2 cellCentre(int index) const;
    /// The cell whose centre is nearest the point, within `reach` of it; -1 for none.
    int closestCharacter(Vec2 inGrid, float reach) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showCategories();
    void buildGrid(const LetterGrid& placed);
    void showWordEffect(const std::string& word);
    void endLevel();
    Task reveal(std::vector<Handle<Node>> nodes, float spacing);

    TaskHandle wordEffect_;
    TaskHandle revealing_;
};

}  // namespace qh::wordsearch
