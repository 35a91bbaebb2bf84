/*
 * Holds the crossword's settings, scene handles, progress and play state, which the section
 * screens and the play on the grid share. savedCrosswords owns the stored puzzles, and
 * activeCrossword only points: into that map during play, or at solvedCrossword_ once the puzzle
 * is solved. The highlighted word and its clue follow from selectedCellPos and selectedDirection,
 * which outside callers should change through SetSelectedCell and SetSelectedDirection so that the
 * views keep up. onUpdate drives the clock, the clue banner, the hardware keys and the scheduled
 * saves.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "games/words/crossword/crossword_views.h"
#include "games/words/crossword/rules/sections.h"
#include "games/words/screens/object_pool.h"
#include "games/words/screens/popup.h"
#include "platform/base/save_schedule.h"

namespace qh::crossword {

inline constexpr const char* kSaveFile = "/save_data.json";
// In seconds. animateClueBanner turns the elapsed time into 0 to 1 with a factor of 2, which fits
// 0.5 only, so the two must change together.
inline constexpr float SelectedClueAnimationDuration = 0.5f;

std::string puzzleKey(std::string_view sectionId, int levelIndex);

/// The crossword: its puzzles and saved progress, the main and section screens, and play on a grid.
class CrosswordController : public Component {
public:
    using SectionInfo = crossword::SectionInfo;
    using Crossword = crossword::Crossword;

    // Settings and the nodes of the scene.
    std::vector<SectionInfo> sectionInfos;
    CrosswordIconSettings crosswordIconSettings;
    bool forceUseOnScreenKeyboard = false;
    // The cell side at which letters have scale 1; buildGridCells divides the real side by it.
    float gridCellDesignSize = 56;
    float minNumberTextScale = 0.45f;
    float gridSpacing = 2;
    wordgame::ObjectPool::Template gridCellPrefab;
    wordgame::ObjectPool::Template crosswordButtonUIPrefab;
    wordgame::ObjectPool::Template crosswordButtonParentPrefab;
    wordgame::ObjectPool::Template clueListItemUIPrefab;
    wordgame::ObjectPool::Template sectionUIPrefab;
    Handle<wordgame::ProgressRing> mainScreenProgressRing;
    Handle<Node> mainScreenContinueButton;
    Handle<Node> sectionUIContainer;
    Handle<Node> gridCellParent;
    Handle<Text> timerText;
    Handle<Text> titleText;
    Handle<Text> selectedClueText;
    Handle<Node> selectedClueContainer;
    Handle<Node> acrossClueListParent;
    Handle<Node> downClueListParent;
    Handle<Node> clueListContainer;
    Handle<Node> clueListContent;
    Handle<Keyboard> keyboard;
    Handle<Text> switchDirectionIconImage;
    std::string switchDirectionDownIcon;
    std::string switchDirectionAcrossIcon;
    Handle<Text> showIncorrectButtonText;
    Handle<wordgame::Popup> completedPopup;
    Handle<Text> completedTimeText;

    // Progress, kept in the save file.
    std::map<std::string, Crossword> savedCrosswords;
    // Keyed by section id, unlike savedCompletedTimes, which goes by puzzleKey. Only the first
    // solution of a puzzle counts.
    std::map<std::string, int> savedCompletedCount;
    // Best times in seconds. An entry here is also the sign that the puzzle has been solved
    // before.
    std::map<std::string, float> savedCompletedTimes;
    std::string savedActiveCrosswordKey;

    // Play.
    Crossword* activeCrossword = nullptr;
    float activeTextScale = 1;
    // Empty while no cell is selected; typing, deleting and clearing then do nothing.
    std::optional<Pos> selectedCellPos;
    Direction selectedDirection = Direction::Across;
    // By row and column, parallel to the puzzle's cells, and rebuilt when a puzzle is opened.
    std::vector<std::vector<Handle<GridCell>>> gridCells;
    std::vector<Handle<ClueListItemUI>> clueListItemUIs;
    bool isSelectedClueShown = false;
    bool isSelectedClueAnimating = false;
    bool isSelectedClueAnimatingIn = false;
    // Seconds left of the banner's slide, counted down to 0.
    float selectedClueAnimTime = 0;
    // Also decides from which side the clue banner slides in.
    bool usesOnScreenKeyboard = false;
    /// How much of the clue banner shows, from 0 (out of sight) to 1, as it slides.
    float clueBannerShown() const { return bannerShown_; }

    // Sections.
    std::vector<Handle<SectionUI>> sectionUIs;
    bool isSectionAnimating = false;

    std::optional<Crossword> ParseCrosswordFile(const SectionInfo& section, int levelIndex) const;
    const SectionInfo* GetSectionInfo(const std::string& sectionId) const;
    void SetSavedActiveCrosswordKey(const std::string& key);
    bool LoadSave();
    void Save();

    void SetActiveCrossword(Crossword& crossword);
    void OnContinueButtonClicked();
    void SetSelectedCell(Pos pos);
    void OnClueSelected(int number, bool across);
    void OnSelectedClueArrowClicked(const std::string& arrow);
    void OnSwitchDirectionsButtonClicked();
    void OnShowIncorrectButtonClicked();
    void OnClearButtonClicked();
    void OnKeyPressed(Keyboard::KeyId key, char character);
    void OnGameScreenBackButtonClicked();
    void OnCompletedNextButtonClicked();
    void SetCharacters(const std::string& text);
    void DeleteCharacter();
    void DeselectSelectedCell();
    void SetSelectedDirection(Direction direction, bool check);

    int GetNumCompletedLevels(const std::string& sectionId) const;
    void UpdateMainScreen();
    Node& CreateCrosswordButtons(int sectionIndex);
    void UpdateSectionCrosswordButtons(const std::string& sectionId);
    void OnSectionArrowClicked(int sectionIndex, const std::string& arrow);

    /// The cells of the highlighted word, first to last.
    std::vector<Pos> highlightedWord() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // The running clock alone does not mark a change for the schedule, so the saves on leaving,
    // pausing and quitting are what store the time played since the last save.
    void onDestroy() override { Save(); }
    void onAppPause(bool paused) override {
        if (paused) Save();
    }
    void onAppQuit() override { Save(); }

private:
    std::string keyOf(const Crossword& crossword) const {
        return puzzleKey(crossword.sectionUniqueId, crossword.levelIndex);
    }
    void buildGridCells();
    void buildClueLists();
    void UpdateSelectedCellsHighlightState(bool on);
    void UpdateSelectedClue();
    void UpdateHighlighedClueListItem();
    void UpdateControlButtons();
    void moveInWord(bool forward);
    void checkSolved();
    void returnPage(Node& page);
    void readHardwareKeys();
    void animateClueBanner(float delta);
    // Returns 1 when a cell bears the number and 0 otherwise; found is written only in the first
    // case.
    int firstCellNumbered(int number, Pos& found) const;
    const std::vector<CrosswordClue>& cluesOf(Direction way) const;

    std::unique_ptr<wordgame::ObjectPool> gridCellPool_;
    std::unique_ptr<wordgame::ObjectPool> crosswordButtonUIPool_;
    std::unique_ptr<wordgame::ObjectPool> crosswordButtonParentPool_;
    std::unique_ptr<wordgame::ObjectPool> clueListItemUIPool_;
    // The banner's height, measured anew in onUpdate, and so the length of its slide.
    float bannerRest_ = 0;
    float bannerShown_ = 0;
    /// The puzzle just solved, shown until the player moves on.
    std::unique_ptr<Crossword> solvedCrossword_;
    /// Letters and switches are written soon after they change, not only when the player leaves.
    SaveSchedule saveSchedule_;
};

}  // namespace qh::crossword
