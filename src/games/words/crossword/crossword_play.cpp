/*
 * Runs play on one puzzle, from opening it to recording it as solved. SetActiveCrossword makes a
 * stored puzzle current and builds its grid and clue list. Clicks, clues and arrow keys change the
 * selection; letters from either keyboard go through SetCharacters, which writes both the puzzle
 * and its view and then lets checkSolved compare the whole grid. Highlighting is worked out from
 * the current selection, so the old one has to be cleared before the cell or the direction
 * changes.
 */
#include "games/words/crossword/crossword_controller.h"

#include <algorithm>

#include "core/scene_names.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace qh::crossword {
namespace {

char upper(char16_t letter) {
    return char(std::toupper(static_cast<unsigned char>(letter)));
}

Direction other(Direction way) {
    return way == Direction::Across ? Direction::Down : Direction::Across;
}

}  // namespace

const std::vector<CrosswordClue>& CrosswordController::cluesOf(Direction way) const {
    return way == Direction::Across ? activeCrossword->acrossClues : activeCrossword->downClues;
}

// Walks from the start to the end that the selected cell gives for the current direction. Just one
// coordinate grows: row 2, columns 3 to 6, gives 4 positions. Without a puzzle or a selection the
// list is empty, so code that uses front() must check for a selection first.
std::vector<Pos> CrosswordController::highlightedWord() const {
    std::vector<Pos> word;
    if (!activeCrossword || !selectedCellPos) return word;
    const CrosswordCell& cell = activeCrossword->at(*selectedCellPos);
    const Pos first = cell.startPos(selectedDirection);
    const Pos last = cell.endPos(selectedDirection);
    for (Pos at = first; at.rowIndex <= last.rowIndex && at.colIndex <= last.colIndex;) {
        word.push_back(at);
        (selectedDirection == Direction::Across ? at.colIndex : at.rowIndex) += 1;
    }
    return word;
}

// The argument may be an entry of savedCrosswords, a button's own copy or a caller's local puzzle.
// Only the first can be played where it is; the others are copied into the map, which then owns
// the puzzle in play.
void CrosswordController::SetActiveCrossword(Crossword& chosen) {
    // A stored puzzle is played in place, under whatever key it was stored; another is stored first.
    std::string key = keyOf(chosen);
    activeCrossword = nullptr;
    for (auto& [storedKey, stored] : savedCrosswords) {
        if (&stored == &chosen) {
            activeCrossword = &stored;
            key = storedKey;
        }
    }
    if (!activeCrossword) {
        // A button built before the first opening still holds its unplayed copy. If the key is
        // already stored, that entry with its letters is used and the copy is ignored.
        auto entry = savedCrosswords.find(key);
        if (entry == savedCrosswords.end()) entry = savedCrosswords.emplace(key, chosen).first;
        activeCrossword = &entry->second;
    }
    SetSavedActiveCrosswordKey(key);
    saveSchedule_.changed();

    // Reset directly, because DeselectSelectedCell would look up a word of the new puzzle in the
    // old grid, which is replaced only further down.
    selectedCellPos.reset();
    selectedDirection = Direction::Across;
    isSelectedClueShown = false;
    isSelectedClueAnimating = false;
    selectedClueAnimTime = 0;
    selectedClueContainer->position.y = -bannerRest_;
    buildGridCells();
    buildClueLists();
    UpdateControlButtons();
    if (auto* scroll = clueListContainer->get<ScrollView>()) scroll->scrollTo(0);
    completedPopup->Hide();
    completedPopup->node().setActive(false);
    completedPopup->isShowing = false;
    if (const SectionInfo* section = GetSectionInfo(activeCrossword->sectionUniqueId))
        titleText->text = section->displayName + " " + std::to_string(activeCrossword->levelIndex + 1);
    timerText->text = CrosswordUtilities::FormateCompleteTime(activeCrossword->timer);
    UIScreenController::Instance()->Show(UIScreenController::GameScreenId);
}

void CrosswordController::buildGridCells() {
    gridCellPool_->ReturnAllObjectsToPool();
    gridCells.clear();
    const int n = activeCrossword->size;
    const Rect rect = gridCellParent->rect();
    const float side = std::min(rect.size().x, rect.size().y);
    // The n cells and n - 1 gaps fill the shorter side: 700 with 13 cells and gaps of 2 gives (700
    // - 24) / 13 = 52. With a design size of 56 the letters then get a scale of about 0.93.
    const float cell = (side - gridSpacing * float(n - 1)) / float(n);
    activeTextScale = cell / gridCellDesignSize;
    // Numbers stop shrinking before letters do: a side of 600 with 25 cells gives cells of 22.08,
    // so letters get about 0.39 while numbers stay at 0.45.
    const float numberScale = std::max(minNumberTextScale, activeTextScale);
    if (auto* layout = gridCellParent->get<Grid>()) {
        layout->settings.columns = n;
        layout->settings.gap = gridSpacing;
    }
    for (int r = 0; r < n; ++r) {
        auto& row = gridCells.emplace_back();
        for (int c = 0; c < n; ++c) {
            const CrosswordCell& model = activeCrossword->cells[r][c];
            auto& view = gridCellPool_->GetObject<GridCell>(*gridCellParent);
            // Sets the child order row by row, whichever object the pool hands out: row 2, column
            // 3 in a grid of 13 becomes 29.
            view.node().setSiblingIndex(r * n + c);
            view.blockObj->setActive(model.isBlock);
            view.characterText->text =
                model.isBlock || model.setCharacter == 0 ? "" : std::string(1, upper(model.setCharacter));
            view.numberText->text = model.isNumbered ? std::to_string(model.number) : "";
            view.cellButton->interactable = !model.isBlock;
            view.characterText->node().scale = Vec2{activeTextScale};
            view.numberText->node().scale = Vec2{numberScale};
            view.CellPos = model.thisPos;
            view.OnCellClicked = [this](Pos pos) { SetSelectedCell(pos); };
            view.IsSelected = view.IsHighlighted = false;
            view.SetIncorrect(false);
            row.emplace_back(view);
        }
    }
}

void CrosswordController::buildClueLists() {
    clueListItemUIPool_->ReturnAllObjectsToPool();
    clueListItemUIs.clear();
    for (const bool across : {true, false}) {
        for (const CrosswordClue& clue : across ? activeCrossword->acrossClues : activeCrossword->downClues) {
            auto& item = clueListItemUIPool_->GetObject<ClueListItemUI>(across ? *acrossClueListParent
                                                                               : *downClueListParent);
            item.numberText->text = std::to_string(clue.number);
            item.clueText->text = clue.clue;
            item.ClueNumber = clue.number;
            item.IsAcrossClue = across;
            item.OnClueSelected = [this](int number, bool isAcross) { OnClueSelected(number, isAcross); };
            item.SetHighlighted(false);
            clueListItemUIs.emplace_back(item);
        }
    }
    // Both lists share one scrolling column, each under its heading.
    Node& list = *acrossClueListParent;
    if (Node* heading = list.find("AcrossHeading")) heading->setSiblingIndex(0);
    if (Node* heading = list.find("DownHeading"))
        heading->setSiblingIndex(1 + int(activeCrossword->acrossClues.size()));
}

void CrosswordController::UpdateSelectedCellsHighlightState(bool on) {
    if (!selectedCellPos) return;
    for (const Pos pos : highlightedWord()) gridCells[pos.rowIndex][pos.colIndex]->SetHighlighted(on);
    gridCells[selectedCellPos->rowIndex][selectedCellPos->colIndex]->SetSelected(on);
}

void CrosswordController::SetSelectedCell(Pos pos) {
    if (!activeCrossword || (selectedCellPos && *selectedCellPos == pos)) return;
    if (!isSelectedClueShown) {
        isSelectedClueShown = isSelectedClueAnimating = isSelectedClueAnimatingIn = true;
        selectedClueAnimTime = SelectedClueAnimationDuration;
    }
    UpdateSelectedCellsHighlightState(false);
    selectedCellPos = pos;
    UpdateSelectedCellsHighlightState(true);
    UpdateSelectedClue();
    UpdateHighlighedClueListItem();
    // Where the word in this direction is a single cell, the direction flips. The check is off for
    // this flip, so a cell that stands alone both ways ends in the other direction instead of
    // being turned back.
    if (highlightedWord().size() <= 1) SetSelectedDirection(other(selectedDirection), false);
}

// With check on, a direction in which the word is one cell is turned back: switching to Down at a
// cell that has only an across word ends at Across again. The inner call has check off, which ends
// the recursion after one step.
void CrosswordController::SetSelectedDirection(Direction direction, bool check) {
    if (direction == selectedDirection) return;
    UpdateSelectedCellsHighlightState(false);
    selectedDirection = direction;
    UpdateSelectedCellsHighlightState(true);
    UpdateSelectedClue();
    UpdateHighlighedClueListItem();
    UpdateControlButtons();
    if (check && selectedCellPos && highlightedWord().size() <= 1)
        SetSelectedDirection(other(direction), false);
}

// Stays put at either end, so the selection does not leave the word. As the word remains the same,
// the clue and the list need no update.
void CrosswordController::moveInWord(bool forward) {
    if (!selectedCellPos) return;
    const auto word = highlightedWord();
    const auto at = std::ranges::find(word, *selectedCellPos);
    if (at == word.end() || (forward && at + 1 == word.end()) || (!forward && at == word.begin())) return;
    UpdateSelectedCellsHighlightState(false);
    selectedCellPos = forward ? *(at + 1) : *(at - 1);
    UpdateSelectedCellsHighlightState(true);
}

// Each letter goes into the selected cell and the selection moves on; "cat" typed at the second of
// four cells fills cells 2 to 4. At the end of the word it stays, so further letters overwrite the
// last cell. The solved check waits for the whole text, because it can clear the selection the
// loop depends on.
void CrosswordController::SetCharacters(const std::string& text) {
    if (!selectedCellPos || !activeCrossword) return;
    for (const char typed : text) {
        const char letter = char(std::tolower(static_cast<unsigned char>(typed)));
        CrosswordCell& cell = activeCrossword->at(*selectedCellPos);
        cell.setCharacter = char16_t(letter);
        GridCell& view = *gridCells[selectedCellPos->rowIndex][selectedCellPos->colIndex];
        view.characterText->text = std::string(1, upper(char16_t(letter)));
        view.SetIncorrect(activeCrossword->showIncorrect && cell.setCharacter != cell.correctCharacter);
        moveInWord(true);
    }
    if (!text.empty()) saveSchedule_.changed();
    checkSolved();
}

void CrosswordController::DeleteCharacter() {
    if (!selectedCellPos) return;
    // A filled cell is emptied in place; from an empty one the selection first steps back. After a
    // three-letter word is typed, one call clears the third letter and the next clears the second.
    // At the first cell there is no step back.
    if (activeCrossword->at(*selectedCellPos).setCharacter == 0) moveInWord(false);
    activeCrossword->at(*selectedCellPos).setCharacter = 0;
    gridCells[selectedCellPos->rowIndex][selectedCellPos->colIndex]->characterText->text.clear();
    saveSchedule_.changed();
}

void CrosswordController::DeselectSelectedCell() {
    if (!selectedCellPos) return;
    UpdateSelectedCellsHighlightState(false);
    selectedCellPos.reset();
    UpdateHighlighedClueListItem();
    if (isSelectedClueShown) {
        isSelectedClueShown = false;
        isSelectedClueAnimating = true;
        isSelectedClueAnimatingIn = false;
        selectedClueAnimTime = SelectedClueAnimationDuration;
    }
}

void CrosswordController::UpdateSelectedClue() {
    selectedClueText->text.clear();
    if (!selectedCellPos) return;
    const auto word = highlightedWord();
    // The clue belongs to the number in the word's first cell. The selected cell may have no
    // number, or one that starts a crossing word.
    const int number = activeCrossword->at(word.front()).number;
    for (const CrosswordClue& clue : cluesOf(selectedDirection))
        if (clue.number == number) selectedClueText->text = clue.clue;
}

void CrosswordController::UpdateHighlighedClueListItem() {
    const int number = selectedCellPos ? activeCrossword->at(highlightedWord().front()).number : -1;
    for (const Handle<ClueListItemUI>& item : clueListItemUIs) {
        const bool on = selectedCellPos && item->ClueNumber == number &&
                        item->IsAcrossClue == (selectedDirection == Direction::Across);
        item->SetHighlighted(on);
    }
}

void CrosswordController::UpdateControlButtons() {
    switchDirectionIconImage->text =
        selectedDirection == Direction::Across ? switchDirectionDownIcon : switchDirectionAcrossIcon;
    const bool showing = activeCrossword && activeCrossword->showIncorrect;
    showIncorrectButtonText->text = showing ? "HIDE INCORRECT" : "SHOW INCORRECT";
}

int CrosswordController::firstCellNumbered(int number, Pos& found) const {
    for (const auto& row : activeCrossword->cells) {
        for (const CrosswordCell& cell : row) {
            if (cell.isNumbered && cell.number == number) {
                found = cell.thisPos;
                return 1;
            }
        }
    }
    return 0;
}

// The cell is chosen before the direction, because SetSelectedCell may flip the direction itself.
// One number can start both an across and a down word, so the number alone does not give the
// direction.
void CrosswordController::OnClueSelected(int number, bool across) {
    Pos first;
    if (!activeCrossword || !firstCellNumbered(number, first)) return;
    SetSelectedCell(first);
    SetSelectedDirection(across ? Direction::Across : Direction::Down, true);
}

// Steps through the across clues and then the down clues, without wrapping round. With across 1,
// 4, 6 and down 1, 2, right from 6 across leads to 1 down, and right from 2 down does nothing.
// Number and direction must both match, as 1 occurs twice.
void CrosswordController::OnSelectedClueArrowClicked(const std::string& arrow) {
    if (!selectedCellPos) return;
    struct Entry {
        int number;
        bool across;
    };
    std::vector<Entry> sequence;
    for (const CrosswordClue& clue : activeCrossword->acrossClues) sequence.push_back({clue.number, true});
    for (const CrosswordClue& clue : activeCrossword->downClues) sequence.push_back({clue.number, false});
    const int number = activeCrossword->at(highlightedWord().front()).number;
    const bool across = selectedDirection == Direction::Across;
    const auto current = std::ranges::find_if(
        sequence, [&](const Entry& e) { return e.number == number && e.across == across; });
    if (current == sequence.end()) return;
    if (arrow == "left" && current != sequence.begin()) {
        OnClueSelected((current - 1)->number, (current - 1)->across);
    } else if (arrow == "right" && current + 1 != sequence.end()) {
        OnClueSelected((current + 1)->number, (current + 1)->across);
    }
}

void CrosswordController::OnSwitchDirectionsButtonClicked() {
    SetSelectedDirection(other(selectedDirection), true);
}

void CrosswordController::OnShowIncorrectButtonClicked() {
    if (!activeCrossword) return;
    activeCrossword->showIncorrect = !activeCrossword->showIncorrect;
    saveSchedule_.changed();
    for (int r = 0; r < activeCrossword->size; ++r) {
        for (int c = 0; c < activeCrossword->size; ++c) {
            const CrosswordCell& cell = activeCrossword->cells[r][c];
            gridCells[r][c]->SetIncorrect(activeCrossword->showIncorrect &&
                                          cell.setCharacter != cell.correctCharacter);
        }
    }
    UpdateControlButtons();
}

// Empties the whole highlighted word, and with it the letters it shares with crossing words.
void CrosswordController::OnClearButtonClicked() {
    if (!selectedCellPos) return;
    for (const Pos pos : highlightedWord()) {
        activeCrossword->at(pos).setCharacter = 0;
        gridCells[pos.rowIndex][pos.colIndex]->characterText->text.clear();
    }
    saveSchedule_.changed();
}

void CrosswordController::OnKeyPressed(Keyboard::KeyId key, char character) {
    switch (key) {
        case Keyboard::KeyId::Character: SetCharacters(std::string(1, character)); break;
        case Keyboard::KeyId::Backspace: DeleteCharacter(); break;
        case Keyboard::KeyId::CloseKeyboard: DeselectSelectedCell(); break;
    }
}

// Returns at the first cell that differs from its answer. After that the order matters: the puzzle
// is copied before its stored entry is erased, and the section's page is rebuilt after the erasure
// and the new count, so that its buttons and locks match the maps.
void CrosswordController::checkSolved() {
    for (const auto& row : activeCrossword->cells)
        for (const CrosswordCell& cell : row)
            if (!cell.isBlock && cell.setCharacter != cell.correctCharacter) return;
    const std::string key = keyOf(*activeCrossword);
    const float time = activeCrossword->timer;
    const auto previous = savedCompletedTimes.find(key);
    const bool solvedBefore = previous != savedCompletedTimes.end();
    // Decided before the time is stored: a replay that beats the old time is a best time too.
    const bool bestTime = !solvedBefore || time < previous->second;
    // Set before the copy is made, so that the copy on screen has it too and onUpdate stops the
    // clock.
    activeCrossword->completed = true;
    DeselectSelectedCell();
    if (bestTime) savedCompletedTimes[key] = time;
    const std::string section = activeCrossword->sectionUniqueId;
    int& count = savedCompletedCount[section];
    // With 4 solved and a best time of 120, a replay in 95 stores 95 and leaves the count at 4; a
    // first solution makes it 5.
    if (!solvedBefore) ++count;
    // The open puzzle stays on screen until the player moves on, so it is kept apart from the saved ones.
    solvedCrossword_ = std::make_unique<Crossword>(*activeCrossword);
    activeCrossword = solvedCrossword_.get();
    savedCrosswords.erase(key);
    SetSavedActiveCrosswordKey("");
    UpdateSectionCrosswordButtons(section);
    UpdateMainScreen();
    completedTimeText->text =
        "Solved in " + CrosswordUtilities::FormateCompleteTime(time) + (bestTime ? "  ·  best time" : "");
    completedPopup->Show();
    Save();
}

void CrosswordController::OnCompletedNextButtonClicked() {
    if (!activeCrossword) return;
    int section = 0;
    for (int i = 0; i < int(sectionInfos.size()); ++i)
        if (sectionInfos[i].uniqueId == activeCrossword->sectionUniqueId) section = i;
    int level = activeCrossword->levelIndex + 1;
    if (level >= int(sectionInfos[section].crosswordFiles.size())) {
        // After the last puzzle of the last section play goes back to the first section: with
        // three sections, (2 + 1) % 3 = 0.
        section = (section + 1) % int(sectionInfos.size());
        level = 0;
    }
    const std::string key = puzzleKey(sectionInfos[section].uniqueId, level);
    if (auto saved = savedCrosswords.find(key); saved != savedCrosswords.end()) {
        SetActiveCrossword(saved->second);
    } else if (auto fresh = ParseCrosswordFile(sectionInfos[section], level)) {
        // The parsed puzzle lives only in this block; SetActiveCrossword plays a copy stored in
        // the map. If the file cannot be read, nothing happens and the popup stays.
        SetActiveCrossword(*fresh);
    }
}

// The saved key is left as it is, so Continue can return to an unfinished puzzle.
void CrosswordController::OnGameScreenBackButtonClicked() {
    DeselectSelectedCell();
    activeCrossword = nullptr;
    completedPopup->Hide();
    UIScreenController::Instance()->Show(UIScreenController::SectionsScreenId, true);
}

void CrosswordController::OnContinueButtonClicked() {
    if (savedActiveCrosswordKey.empty()) return;
    if (auto saved = savedCrosswords.find(savedActiveCrosswordKey); saved != savedCrosswords.end())
        SetActiveCrossword(saved->second);
}

// The banner rests at y 0 when shown. With a height of 80 and the on-screen keyboard, showing
// takes offset from 80 to 0 and y from -80 to 0; without that keyboard, offset goes from 0 to 80
// and y from 80 to 0. Hiding runs between the same ends the other way.
void CrosswordController::animateClueBanner(float delta) {
    if (!isSelectedClueAnimating) return;
    selectedClueAnimTime -= delta;
    const float height = bannerRest_;
    float from = isSelectedClueAnimatingIn ? height : 0;
    float to = isSelectedClueAnimatingIn ? 0 : height;
    if (!usesOnScreenKeyboard) std::swap(from, to);
    float offset = to;
    if (selectedClueAnimTime > 0) {
        const float t = (SelectedClueAnimationDuration - selectedClueAnimTime) * 2;
        offset = from + (to - from) * wordgame::EaseOut(t);
    } else {
        isSelectedClueAnimating = false;
    }
    // The banner's holder clips it: it comes up from below over the keyboard, or down from above without one.
    selectedClueContainer->position.y = usesOnScreenKeyboard ? -offset : height - offset;
    if (height > 0) bannerShown_ = clamp01(usesOnScreenKeyboard ? 1 - offset / height : offset / height);
}

// An arrow key along the current direction moves one cell; one across it only turns the word and
// leaves the cell selected.
void CrosswordController::readHardwareKeys() {
    if (!selectedCellPos) return;
    const auto pressed = [](Key key) { return input().keyPressed(key); };
    if (pressed(Key::Up) || pressed(Key::Down)) {
        if (selectedDirection == Direction::Down)
            moveInWord(pressed(Key::Down));
        else
            SetSelectedDirection(Direction::Down, true);
    }
    if (pressed(Key::Left) || pressed(Key::Right)) {
        if (selectedDirection == Direction::Across)
            moveInWord(pressed(Key::Right));
        else
            SetSelectedDirection(Direction::Across, true);
    }
    if (pressed(Key::Backspace)) DeleteCharacter();
    std::string batch;
    for (const char typed : input().typedText())
        if ((typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z')) batch += typed;
    // Letters typed in one frame go in together, so the solved check runs once for them. This
    // comes last because that check can clear the selection.
    if (!batch.empty()) SetCharacters(batch);
}

void CrosswordController::onUpdate() {
    if (activeCrossword && !activeCrossword->completed) {
        activeCrossword->timer += appClock().deltaTime();
        timerText->text = CrosswordUtilities::FormateCompleteTime(activeCrossword->timer);
    }
    // Measured before animateClueBanner, which uses it in the same update.
    bannerRest_ = selectedClueContainer->size().y;
    animateClueBanner(appClock().deltaTime());
    readHardwareKeys();
    if (saveSchedule_.due(appClock().deltaTime())) Save();
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

}  // namespace qh::crossword
