/*
 * Plays one puzzle per scene load. On start it either shows the category list or goes straight
 * into the category stored in the preferences. Starting a level picks the words, places them,
 * builds the cells and fades the list away; each line drawn or removed then updates which words
 * are found. Finding them all stores the next puzzle's index. Moving on always goes through
 * `newGame`, which stores where to resume and reloads the scene, so level state is never reset by
 * hand.
 */
#include "games/words/wordsearch/word_search.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "kit/theme.h"
#include "platform/animation/tween.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::wordsearch {
namespace {

constexpr float kSpacing = 2;
constexpr float kPadding = 8;
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void playClick() {
    if (auto* sound = SoundManagerMS::Instance()) sound->MakeClickSound();
}

}  // namespace

// Index 3 gives "3Word Search Level". Progress is saved under this text and under the category's
// position, so changing the wording or the order of categories detaches saved progress.
std::string levelKey(int categoryIndex) {
    return std::to_string(categoryIndex) + "Word Search Level";
}

void WordSearch::onStart() {
    checkUserWord = 0;
    wordEffectLabel->node().parent()->setActive(false);
    LowerPanelCntrl->setActive(false);
    endPanelForDone->setActive(false);
    // The stored number is the category's index plus one, leaving 0 to mean none: a stored 3
    // starts category 2.
    if (const int stored = prefs().getInt(kCategoryKey); stored != 0) {
        // A stored number below 0 names no category either; it must not wrap round to one.
        startLevel(stored < 0 ? -1 : stored - 1);
        return;
    }
    showCategories();
}

void WordSearch::showCategories() {
    std::vector<Handle<Node>> buttons;
    for (int index = 0; index < int(categories.size()); ++index) {
        Node& button = categoryButton(*categoryList, categories[index], index);
        button.name = std::to_string(index);
        button.setActive(false);
        buttons.emplace_back(button);
    }
    // The whole list takes `effectTime` to appear, however long it is: six buttons at 0.6 seconds
    // come 0.1 apart. The check also keeps the division from meeting a zero.
    if (!buttons.empty()) revealing_ = start(reveal(buttons, settings.effectTime / float(buttons.size())));
}

// The handles are taken by value because the task goes on after the caller's vector is gone. A
// node destroyed in the meantime is skipped without a pause.
Task WordSearch::reveal(std::vector<Handle<Node>> nodes, float spacing) {
    for (const Handle<Node>& node : nodes) {
        if (!node) continue;
        node->setActive(true);
        node->scale = Vec2{0.7f};
        animate(*node).scaleTo(Vec2{1}, {0.2f, Ease::OutBack});
        co_await seconds(spacing);
    }
}

void WordSearch::startLevel(int categoryIndex) {
    if (categoryIndex < 0 || categoryIndex >= int(categories.size())) {
        log::warning("There is no word search category {}", categoryIndex);
        // This stores 0 before reloading, so an index that names no category leads to the list and
        // not back here.
        newGame(true);
        return;
    }
    LowerPanelCntrl->setActive(true);
    category = categoryIndex;
    // The `struct` is needed because the member `category`, an int, hides the type's name inside
    // this class.
    const struct category& chosen = categories[categoryIndex];
    const int puzzle = prefs().getInt(levelKey(categoryIndex));
    if (puzzle >= int(chosen.wordPuzzles.size()) || puzzle < 0) {
        newGame(true);
        return;
    }
    const wordPuzzle& level = chosen.wordPuzzles[puzzle];
    size = level.size;
    const auto choice =
        chooseWords(chosen, level, chance(), {settings.textFileWords, settings.includeWordsWithSameLength});
    if (!choice) {
        log::error("Word search category \"{}\" has too few words for puzzle {}", chosen.name, puzzle + 1);
        LowerPanelCntrl->setActive(false);
        return;
    }
    words = *choice;

    allWordData.clear();
    std::vector<Handle<Node>> labels;
    for (const std::string& word : words) {
        Node& tick = wordLabel(*wordLabelList, word);
        tick.setActive(false);
        allWordData.push_back({.word = word, .labelCheckmark = tick});
        // The factory returns only the tick, so this climbs to the ancestor directly under the
        // list. That whole label is hidden and revealed, while the tick stays hidden until its
        // word is found.
        Node* label = tick.parent();
        while (label && label->parent() != wordLabelList.get()) label = label->parent();
        if (label) {
            label->setActive(false);
            labels.emplace_back(*label);
        }
    }
    levelLabel->text = chosen.name;
    puzzleLabel->text = std::to_string(puzzle + 1) + " / " + std::to_string(chosen.wordPuzzles.size());
    foundLabel->text = "0 / " + std::to_string(words.size());

    const int n = size;
    // Cell index offsets in the same clockwise order as the enabled directions. For n = 10 they
    // are -10, -9, 1, 11, 10, 9, -1 and -11.
    possibleDirections = {-n, 1 - n, 1, n + 1, n, n - 1, -1, -n - 1};
    PlacementSettings placement{settings.enabledDirections, settings.triesBeforeResetting};
    const auto placed = placeWords(words, n, chance(), placement);
    // `fade` is not yet set here, so the category list stays up when placement fails.
    if (!placed) {
        log::error("The words of \"{}\" puzzle {} could not be placed", chosen.name, puzzle + 1);
        LowerPanelCntrl->setActive(false);
        return;
    }
    resetCount = placed->resetCount;
    // Relies on `placeWords` keeping the order of `words`, from which `allWordData` was filled.
    for (std::size_t i = 0; i < allWordData.size(); ++i) {
        allWordData[i].startPosition = placed->words[i].startPosition;
        allWordData[i].endPosition = placed->words[i].endPosition;
    }
    buildGrid(*placed);
    fade = true;
    revealing_ = start(reveal(labels, settings.effectTime / float(std::max<std::size_t>(labels.size(), 1))));
}

void WordSearch::buildGrid(const LetterGrid& placed) {
    endPanelForDone->setActive(false);
    grid->destroyChildrenNow();
    characters.clear();
    for (int index = 0; index < size * size; ++index) {
        Text& letter = characterCellTemplate(*grid, index);
        // The letter's parent is its cell, and the grid's layout reads the cell's index back from
        // this name.
        letter.node().parent()->name = std::to_string(index);
        char character = placed.letters[index];
        if (character < 'A' || character > 'Z') character = kAlphabet[chance().below(26)];
        letter.text = std::string(1, character);
        characters.push_back({letter, letter.text, index % size, index / size});
    }
}

Vec2 WordSearch::cellCentre(int index) const {
    const Rect rect = grid->rect();
    // Before a level is built `size` is 0, which would divide by zero.
    const int n = std::max(size, 1);
    // The side of a cell is what remains of the width after both paddings and the n - 1 gaps,
    // shared among n cells. A width of 400 with n = 10 gives (400 - 16 - 18) / 10 = 36.6.
    // `onUpdate` computes `width` the same way, and the two must agree or cells would no longer
    // match their centres.
    const float cell =
        rect.size().x / float(n) - kSpacing * float(n - 1) / float(n) - 2 * kPadding / float(n);
    // When centred, the rows count as n times cell plus gap: 10 * 38.6 = 386 in a height of 400
    // leaves 7 above.
    const float top = settings.center ? rect.size().y * 0.5f - (cell + kSpacing) * float(n) * 0.5f : kPadding;
    const int column = index % n;
    const int row = index / n;
    // Height grows upwards while rows count downwards, so rows are subtracted from the top edge.
    return {rect.min.x + kPadding + float(column) * (cell + kSpacing) + cell / 2,
            rect.max.y - top - float(row) * (cell + kSpacing) - cell / 2};
}

int WordSearch::closestCharacter(Vec2 inGrid, float reach) const {
    int best = -1;
    float nearest = reach;
    for (int index = 0; index < int(characters.size()); ++index) {
        const float distance = glm::distance(cellCentre(index), inGrid);
        // A centre exactly at `reach` still counts, and of two equally near cells the one with the
        // higher index wins.
        if (distance <= nearest) {
            nearest = distance;
            best = index;
        }
    }
    return best;
}

void WordSearch::onUpdate() {
    if (size > 0) {
        const Rect rect = grid->rect();
        const int n = size;
        // Worked out on every update so that the cells follow a change in the grid's size.
        width = rect.size().x / float(n) - kSpacing * float(n - 1) / float(n) - 2 * kPadding / float(n);
    }
    if (fade) {
        // At a speed of 4, full opacity is gone in a quarter of a second.
        startLevelUI->opacity -= appClock().deltaTime() * settings.fadespeed;
        if (startLevelUI->opacity <= 0) {
            startLevelUI->setActive(false);
            fade = false;
        }
    }
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void WordSearch::drewNewLine(int start, int end, bool remove) {
    // Lines drawn after the end are ignored; otherwise `endLevel` could run again and move the
    // stored puzzle on twice.
    if (levelDone) return;
    for (wordData& data : allWordData) {
        if (start == end) continue;
        // Both ends of the word must be ends of the line, in either order: a word from 32 to 35 is
        // matched by 32 to 35 and by 35 to 32. Lines of a single cell were skipped above.
        const bool matches = (start == data.startPosition || end == data.startPosition) &&
                             (start == data.endPosition || end == data.endPosition);
        if (!matches) continue;
        checkUserWord = 1;
        // Taking a line away clears the mark again, which is how undo reaches the word list.
        data.found = !remove;
        if (!remove && settings.wordEffects) showWordEffect(data.word);
    }
    int found = 0;
    // Counted afresh each time, so drawing over a found word twice does not count it twice.
    for (const wordData& data : allWordData) {
        if (data.labelCheckmark) data.labelCheckmark->setActive(data.found);
        found += data.found ? 1 : 0;
    }
    foundLabel->text = std::to_string(found) + " / " + std::to_string(allWordData.size());
    const bool all = !allWordData.empty() && found == int(allWordData.size());
    if (all) endLevel();
}

void WordSearch::showWordEffect(const std::string& word) {
    // Without this, the timer of the previous word would hide the pill early for this one.
    wordEffect_.cancel();
    Text& label = *wordEffectLabel;
    // The label shows on a light pill, so the line's colour is deepened until it reads there.
    if (lastColor != kClear) label.color = blend(lastColor.withAlpha(1), kit::kInk, 0.35f);
    label.text = word;
    Node& pill = *label.node().parent();
    pill.setActive(true);
    pill.scale = Vec2{0.4f};
    animate(pill).scaleTo(Vec2{1}, {0.3f, Ease::OutBack});
    if (auto* sound = SoundManagerMS::Instance()) sound->MakeBingoSound();
    wordEffect_ =
        after(settings.newWordEffectTime, [this] { wordEffectLabel->node().parent()->setActive(false); });
}

void WordSearch::endLevel() {
    const std::string key = levelKey(category);
    const int puzzle = prefs().getInt(key);
    const struct category& done = categories[category];
    // After the last puzzle the index stays put, so the category offers that puzzle again: with
    // six puzzles, index 5 is never followed by 6. `backToMenu` makes the next button lead to the
    // list instead.
    if (puzzle + 1 == int(done.wordPuzzles.size())) {
        backToMenu = true;
        endMessage->text = "You have found every word of every " + done.name + " puzzle.";
        endNextLabel->text = "Choose a category";
        if (endCategoriesButton) endCategoriesButton->setActive(false);
    } else {
        prefs().setInt(key, puzzle + 1);
    }
    if (auto* sound = SoundManagerMS::Instance()) sound->MakeGameClearSound();
    endPanelForDone->setActive(true);
    levelDone = true;
}

void WordSearch::newGame(bool useCategories) {
    // The condition groups as (`useCategories` or `backToMenu`), giving 0 for the list and
    // otherwise the index plus one that `onStart` expects. It is written before the reload because
    // the new scene reads it.
    prefs().setInt(kCategoryKey, useCategories || backToMenu ? 0 : category + 1);
    playClick();
    scenes().load(scenes().activeName());
}

void WordSearch::quit() {
    device().quit();
}

}  // namespace qh::wordsearch
