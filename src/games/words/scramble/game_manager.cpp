/*
 * Keeps the word scramble's progress and carries it between the save file, the active board and
 * the two views. StartLevel finds or creates the state of a board, saves it and lays out both
 * views. The letter board's OnWordFound then comes back here, where the state is updated, a full
 * board is completed, the progress is saved and the word's flight begins. ActiveBoardState is a
 * working copy, so a change to it has to be put into SavedBoardStates before Save.
 */
#include "games/words/scramble/game_manager.h"

#include "core/scene_names.h"
#include "games/words/scramble/save_file.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"

namespace qh::scramble {

void GameManager::onCreate() {
    SingletonComponent::onCreate();
    // The pool has to exist before a board is set up, because both views take their letter tiles
    // from it.
    LetterTilePool = std::make_unique<wordgame::ObjectPool>(letterTilePrefab, 16, node(),
                                                            wordgame::ObjectPool::Idle::Inactive);
    progress.SavedBoardStates.clear();
    progress.CompletedLevels.clear();
    if (!LoadSave()) {
        ActiveDailyPuzzleIndex = -1;
        CurrentHints = startingHints;
        NextDailyPuzzleAt = appClock().now();
    }
    // A kept category or level that the present content does not have is dropped, so nothing later
    // indexes past the levels. The same step turns the -1 left by OnCompleteScreenShown into 0.
    const CategoryInfo* active = GetCategoryInfo(ActiveCategory);
    if (!active || ActiveLevelIndex >= int(active->levelInfos.size()) || ActiveLevelIndex < 0) {
        ActiveCategory.clear();
        ActiveLevelIndex = 0;
    }
    letterBoard->Initialize();
    wordGrid->Initialize();
    letterBoard->OnWordFound.subscribe(*this, &GameManager::OnWordFound);
}

void GameManager::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

// The list is built on the first call and then kept, so later changes to categoryInfos or
// dailyPuzzles do not reach it. The daily puzzles are added as a last category, which lets the
// lookups treat them like the others.
const std::vector<CategoryInfo>& GameManager::CategoryInfos() {
    if (!allCategories_) {
        allCategories_ = categoryInfos;
        allCategories_->push_back({.name = dailyPuzzleId,
                                   .displayName = dailyPuzzleDisplayName,
                                   .icon = dailyPuzzleIcon,
                                   .levelInfos = dailyPuzzles});
    }
    return *allCategories_;
}

// The result points into the cached list and is null for an unknown or cleared name, so callers
// have to test it.
const CategoryInfo* GameManager::GetCategoryInfo(const std::string& name) {
    for (const CategoryInfo& category : CategoryInfos())
        if (category.name == name) return &category;
    return nullptr;
}

bool GameManager::IsLevelCompleted(const std::string& category, int levelIndex) const {
    return progress.isCompleted(Utilities::FormatBoardId(category, levelIndex));
}

int GameManager::GetCompletedLevelCount(const CategoryInfo& category) const {
    int count = 0;
    for (int level = 0; level < int(category.levelInfos.size()); ++level)
        count += IsLevelCompleted(category.name, level) ? 1 : 0;
    return count;
}

bool GameManager::StartLevel(const std::string& category, int levelIndex) {
    ActiveCategory = category;
    ActiveLevelIndex = levelIndex;
    const std::string id = Utilities::FormatBoardId(category, levelIndex);
    const auto board = Utilities::LoadWordBoard(id);
    if (!board) {
        log::error("Could not load WordBoard with the boardId: {}", id);
        return false;
    }
    auto saved = progress.SavedBoardStates.find(id);
    // A kept state that no longer fits its board, after the board changed, starts again.
    if (saved != progress.SavedBoardStates.end() &&
        (saved->second.wordBoardSize != board->size || saved->second.words != board->words)) {
        progress.SavedBoardStates.erase(saved);
        saved = progress.SavedBoardStates.end();
    }
    if (saved == progress.SavedBoardStates.end())
        saved = progress.SavedBoardStates.emplace(id, CreateNewBoardState(*board)).first;
    ActiveBoardState = saved->second;
    Save();
    SetupActiveBoard();
    return true;
}

void GameManager::SetupActiveBoard() {
    if (!ActiveBoardState) {
        log::warning("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    letterBoard->Setup(*ActiveBoardState);
    wordGrid->Setup(*ActiveBoardState);
}

// An index of -1 means that no puzzle has been drawn yet. One finished at 20:00 is started afresh
// if asked for again that evening, and from midnight on another is drawn.
void GameManager::StartDailyPuzzle() {
    if (dailyPuzzles.empty()) return;
    if (ActiveDailyPuzzleIndex != -1) {
        const std::string id = Utilities::FormatBoardId(dailyPuzzleId, ActiveDailyPuzzleIndex);
        // One that cannot be loaded any more would be kept for good, so it gives way to a new one.
        const bool loadable = ActiveDailyPuzzleIndex >= 0 &&
                              ActiveDailyPuzzleIndex < int(dailyPuzzles.size()) &&
                              Utilities::LoadWordBoard(id).has_value();
        // An unfinished daily puzzle is resumed until it is finished, whatever the day.
        const bool unfinished = !progress.isCompleted(id);
        if (loadable && (unfinished || appClock().now() < NextDailyPuzzleAt)) {
            StartLevel(dailyPuzzleId, ActiveDailyPuzzleIndex);
            return;
        }
        if (!loadable) log::warning("The daily puzzle {} cannot be loaded, and another is drawn", id);
        // Both records go because ids are built from the index and the draw may hit the same index
        // again. That puzzle would otherwise count as completed before it was played.
        progress.SavedBoardStates.erase(id);
        progress.CompletedLevels.erase(id);
    }
    ActiveDailyPuzzleIndex = chance().below(int(dailyPuzzles.size()));
    StartLevel(dailyPuzzleId, ActiveDailyPuzzleIndex);
}

void GameManager::OnWordFound(const std::string& word, const std::vector<Handle<LetterTile>>& tiles,
                              bool allFound) {
    if (!ActiveBoardState) return;
    BoardState& state = *ActiveBoardState;
    for (const Handle<LetterTile>& tile : tiles)
        if (tile && tile->TileIndex < int(state.tileStates.size()))
            state.tileStates[tile->TileIndex] = TileState::Found;
    for (std::size_t i = 0; i < state.words.size(); ++i)
        if (state.words[i] == word) state.foundWords[i] = true;
    // Written before BoardComplete, which resets ActiveBoardState and erases this entry again. The
    // reference state is dead after that call, so nothing further down may use it.
    progress.SavedBoardStates[state.wordBoardId] = state;
    // The board is finished at once, so that leaving while the last word flies loses nothing.
    const bool hintGained = allFound && BoardComplete();
    Save();
    // A second word may be found while the first still flies: the flag holds until both have landed.
    ++wordsInFlight_;
    AnimatingWord = true;
    // By the time the word lands the board's state may be gone, so the outcome travels in the
    // captured values.
    wordGrid->FoundWord(word, tiles, [this, allFound, hintGained] {
        if (allFound) {
            UIScreenController::Instance()->Show(
                UIScreenController::CompleteScreenId, false, true, true, wordgame::Tween::TweenStyle::EaseOut,
                [this] { OnCompleteScreenShown(); }, std::any(hintGained));
        }
        AnimatingWord = --wordsInFlight_ > 0;
    });
}

// Needs an active board and leaves none. Returns whether a hint was gained: a daily puzzle always
// brings one, another level only when it completes its category for the first time.
bool GameManager::BoardComplete() {
    // A copy, as the state that holds the id is reset below.
    const std::string id = ActiveBoardState->wordBoardId;
    bool hintGained = false;
    if (isDailyActive()) {
        // The start of the next day: finished at 20:00, the next puzzle is due four hours later.
        NextDailyPuzzleAt = appClock().now().midnight().plusDays(1);
        hintGained = true;
    } else if (!progress.isCompleted(id)) {
        const CategoryInfo* category = GetCategoryInfo(ActiveCategory);
        // This level is not marked as completed until further down, so one short of the total
        // means it is the last. In a category of 10 levels the count is 9 here.
        hintGained = category && GetCompletedLevelCount(*category) == int(category->levelInfos.size()) - 1;
    }
    // The count comes from the save file, which may hold the largest number there is.
    if (hintGained) CurrentHints = saturatingAdd(CurrentHints, 1);
    progress.CompletedLevels[id] = true;
    ActiveBoardState.reset();
    progress.SavedBoardStates.erase(id);
    Save();
    return hintGained;
}

void GameManager::OnCompleteScreenShown() {
    auto& screens = *UIScreenController::Instance();
    const CategoryInfo* category = GetCategoryInfo(ActiveCategory);
    const bool daily = isDailyActive();
    // With 10 levels, index 8 leads on to index 9, while after index 9 the test 10 < 10 fails and
    // the player goes back to the categories. A daily puzzle has no successor and leads to the
    // main screen.
    if (!daily && category && ActiveLevelIndex + 1 < int(category->levelInfos.size())) {
        StartLevel(ActiveCategory, ActiveLevelIndex + 1);
    } else {
        ActiveLevelIndex = -1;
        ActiveCategory.clear();
        Save();
        screens.Show(daily ? UIScreenController::MainScreenId : UIScreenController::CategoriesScreenId, true,
                     false);
    }
    // The overlay came in from the right, and goes on out to the left.
    after(1, [] {
        UIScreenController::Instance()->HideOverlay(UIScreenController::CompleteScreenId, false,
                                                    wordgame::Tween::TweenStyle::EaseIn);
    });
}

void GameManager::DisplayNextHint() {
    if (!ActiveBoardState || CurrentHints <= 0) return;
    int word = -1;
    int letter = -1;
    // The hint is paid for only after a letter has been shown, so asking on a full grid costs
    // nothing. The index is passed by reference and moves on inside the state, which is then saved
    // with it.
    if (!wordGrid->DisplayNextHint(ActiveBoardState->nextHintIndex, word, letter)) return;
    --CurrentHints;
    ActiveBoardState->hintLettersShown.emplace_back(word, letter);
    progress.SavedBoardStates[ActiveBoardState->wordBoardId] = *ActiveBoardState;
    Save();
}

void GameManager::RestartBoard() {
    // The tiles of a word in flight would be laid on the new board and then carried off it.
    if (!ActiveBoardState || AnimatingWord) return;
    BoardState& state = *ActiveBoardState;
    // Only the found words and their tiles go back. The letters shown by hints stay in the state,
    // so Setup shows them again and they need not be paid for twice.
    std::fill(state.foundWords.begin(), state.foundWords.end(), false);
    for (TileState& tile : state.tileStates)
        if (tile == TileState::Found) tile = TileState::UsedButNotFound;
    progress.SavedBoardStates[state.wordBoardId] = state;
    Save();
    SetupActiveBoard();
}

void GameManager::AddHint() {
    CurrentHints = saturatingAdd(CurrentHints, 1);
    Save();
}

// Returns false both when there is no file and when it cannot be read, and onCreate then sets the
// values of a first start. A file read in part still counts as loaded.
bool GameManager::LoadSave() {
    if (!dataFolder().exists(kSaveFile)) return false;
    const auto text = dataFolder().read(kSaveFile);
    // Starts as true, so it matters only if readSave clears it for a file that it could read in
    // part.
    bool whole = true;
    auto read = text ? readSave(*text, appClock().now(), &whole) : std::nullopt;
    if (!read) {
        log::error("The word scramble's save file is unreadable; it is set aside and the game starts afresh");
        dataFolder().setAside(kSaveFile);
        return false;
    }
    // What could not be read would be gone with the next save, so the file as it was is kept aside.
    if (!whole) {
        log::error(
            "The word scramble's save file was not read whole; it is set aside, and what was read is "
            "kept");
        dataFolder().setAside(kSaveFile);
    }
    progress = std::move(*read);
    return true;
}

// Writes the whole progress each time, so callers have to bring it up to date first.
void GameManager::Save() {
    dataFolder().write(kSaveFile, saveText(progress));
}

}  // namespace qh::scramble
