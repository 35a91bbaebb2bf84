/*
 * Loads and saves crossword progress and builds the paged puzzle buttons of the sections. Creation
 * makes the object pools and reads the save file into the progress maps; start then builds one
 * block for each section from those maps, so the load has to come first. A button points either at
 * a stored puzzle or at its own freshly parsed copy, and a click passes that puzzle to
 * SetActiveCrossword. When a puzzle is solved, its section's page is rebuilt, since the pointers
 * and locks come from the maps. Save writes the maps back whole.
 */
#include "games/words/crossword/crossword_controller.h"

#include <algorithm>

#include "games/words/crossword/rules/crossword_file.h"
#include "games/words/screens/json_text.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace qh::crossword {
namespace {

using wordgame::JsonValue;

// Also the number of puzzles open beyond the solved ones, so a change alters both the paging and
// the unlocking.
constexpr int kPageSize = 6;
constexpr float kPageSlideMs = 500;
/// Times are seconds of play: none is below nothing, or longer than about thirty years.
constexpr float kLongestTime = 1e9f;

bool isTimePlayed(float seconds) {
    return seconds >= 0 && seconds <= kLongestTime;
}

// Joins row, column and letter of each filled cell with commas: an "a" at row 0, column 3 and a
// "t" at row 2, column 1 give 0,3,a,2,1,t. LoadSave reads this back in threes, so both must change
// together. An untouched puzzle gives an empty string.
std::string setCharactersOf(const Crossword& puzzle) {
    std::string text;
    for (const auto& row : puzzle.cells) {
        for (const CrosswordCell& cell : row) {
            if (cell.isBlock || cell.setCharacter == 0) continue;
            if (!text.empty()) text += ',';
            text += std::to_string(cell.thisPos.rowIndex) + "," + std::to_string(cell.thisPos.colIndex) +
                    "," + char(cell.setCharacter);
        }
    }
    return text;
}

using wordgame::MemberReader;

}  // namespace

// The level index counts from zero: section "sea" and index 4 give "sea_4". Saved puzzles and best
// times are stored under these keys, so with another format the existing ones would no longer be
// found.
std::string puzzleKey(std::string_view sectionId, int levelIndex) {
    return std::string(sectionId) + "_" + std::to_string(levelIndex);
}

// Gives nothing for an index outside the section or a file without text. LoadSave relies on this
// to refuse an entry that has no level, for which it passes -1.
std::optional<Crossword> CrosswordController::ParseCrosswordFile(const SectionInfo& section,
                                                                 int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= int(section.crosswordFiles.size())) return std::nullopt;
    const auto text = resources().text(section.crosswordFiles[levelIndex]);
    if (!text) return std::nullopt;
    return crossword::ParseCrosswordFile(*text, section.uniqueId, levelIndex);
}

const SectionInfo* CrosswordController::GetSectionInfo(const std::string& sectionId) const {
    for (const SectionInfo& section : sectionInfos)
        if (section.uniqueId == sectionId) return &section;
    return nullptr;
}

// Keeps the Continue button in step with the key, so set the key here and not directly. An empty
// key switches the button off.
void CrosswordController::SetSavedActiveCrosswordKey(const std::string& key) {
    savedActiveCrosswordKey = key;
    if (mainScreenContinueButton) mainScreenContinueButton->setActive(!key.empty());
}

void CrosswordController::onCreate() {
    log::info("Save file location: {}{}", dataFolder().path().string(), kSaveFile);
    Node& pools = node().addChild("pool_container");
    const int sections = int(sectionInfos.size());
    gridCellPool_ = std::make_unique<wordgame::ObjectPool>(gridCellPrefab, 225, pools);
    // One page for each section and one to spare, because during a slide the old and the new page
    // are both in use. Three sections give 3 * 6 + 6 = 24 buttons and 4 pages.
    crosswordButtonUIPool_ = std::make_unique<wordgame::ObjectPool>(crosswordButtonUIPrefab,
                                                                    kPageSize * sections + kPageSize, pools);
    crosswordButtonParentPool_ =
        std::make_unique<wordgame::ObjectPool>(crosswordButtonParentPrefab, sections + 1, pools);
    clueListItemUIPool_ = std::make_unique<wordgame::ObjectPool>(clueListItemUIPrefab, 20, pools);
    if (!LoadSave()) SetSavedActiveCrosswordKey("");
}

void CrosswordController::onStart() {
    UpdateMainScreen();
    for (int i = 0; i < int(sectionInfos.size()); ++i) {
        Node& block = sectionUIPrefab(*sectionUIContainer);
        auto& section = *block.get<SectionUI>();
        section.headerText->text = sectionInfos[i].displayName;
        section.completedText->text = std::to_string(GetNumCompletedLevels(sectionInfos[i].uniqueId)) +
                                      " / " + std::to_string(sectionInfos[i].crosswordFiles.size());
        section.SectionIndex = i;
        section.OnArrowClicked = [this](int index, const std::string& arrow) {
            OnSectionArrowClicked(index, arrow);
        };
        section.IndexOffset = 0;
        // CreateCrosswordButtons looks the block up in sectionUIs and reads its IndexOffset, so
        // both must be in place before that call.
        sectionUIs.emplace_back(section);
        section.CurrentButtonContainer = CreateCrosswordButtons(i);
    }
    usesOnScreenKeyboard = device().hasTouchKeyboard() || forceUseOnScreenKeyboard;
    if (!usesOnScreenKeyboard && keyboard) keyboard->node().setActive(false);
    keyboard->OnKeyPressed = [this](Keyboard::KeyId key, char character) { OnKeyPressed(key, character); };
    UpdateControlButtons();
}

// Writes the complete progress anew, so what is not in the maps disappears from the file. A puzzle
// goes in as its letters and state only; LoadSave takes the grid and the answers from the puzzle
// file again.
void CrosswordController::Save() {
    log::info("Saving");
    saveSchedule_.saved();
    JsonValue document = JsonValue::object();
    JsonValue puzzles = JsonValue::array();
    for (const auto& [key, puzzle] : savedCrosswords) {
        JsonValue entry = JsonValue::object();
        entry["key"] = key;
        entry["showIncorrect"] = puzzle.showIncorrect;
        entry["timer"] = puzzle.timer;
        entry["completed"] = puzzle.completed;
        entry["sectionUniqueId"] = puzzle.sectionUniqueId;
        entry["levelIndex"] = puzzle.levelIndex;
        entry["setCharacters"] = setCharactersOf(puzzle);
        puzzles.push_back(entry);
    }
    document["savedCrosswords"] = puzzles;
    JsonValue counts = JsonValue::array();
    for (const auto& [key, count] : savedCompletedCount) counts.push_back({{"key", key}, {"count", count}});
    document["savedCompletedCount"] = counts;
    JsonValue times = JsonValue::array();
    for (const auto& [key, time] : savedCompletedTimes) times.push_back({{"key", key}, {"time", time}});
    document["savedCompletedTimes"] = times;
    document["savedActiveCrosswordKey"] = savedActiveCrosswordKey;
    dataFolder().write(kSaveFile, wordgame::ConvertToJsonString(document));
}

// Restores what Save wrote. It returns false only when there is no file or no readable JSON object
// in it, and the maps are then untouched. sectionInfos must be filled beforehand, since puzzles
// and counts are checked against it.
bool CrosswordController::LoadSave() {
    if (!dataFolder().exists(kSaveFile)) return false;
    log::info("Loading save");
    const auto text = dataFolder().read(kSaveFile);
    const auto document = text ? wordgame::readJson(*text) : std::nullopt;
    if (!document || !document->is_object()) {
        log::error("The crossword's save file is unreadable; it is set aside and the game starts afresh");
        dataFolder().setAside(kSaveFile);
        return false;
    }
    // What is skipped would be gone with the next save, so a file not read whole is also kept aside.
    bool whole = true;
    // An absent list is no damage and is passed over quietly; one of the wrong type is skipped as
    // a whole. A throw from the reader drops just the entry at hand.
    const auto each = [&](const char* list, const std::function<void(const JsonValue&)>& read) {
        const auto found = document->find(list);
        if (found == document->end()) return;
        if (!found->is_array()) {
            log::warning("The crossword's saved {} are not a list and are skipped", list);
            whole = false;
            return;
        }
        for (const JsonValue& entry : *found) {
            try {
                read(entry);
            } catch (const std::exception& fault) {
                log::warning("A saved entry of the crossword is skipped: {}", fault.what());
                whole = false;
            }
        }
    };
    // Only what a stored puzzle cannot be rebuilt without costs the whole entry; any other field costs
    // itself.
    each("savedCrosswords", [&](const JsonValue& entry) {
        MemberReader members(entry);
        const SectionInfo* section = GetSectionInfo(members.text("sectionUniqueId", ""));
        if (!section) throw std::invalid_argument("its section is unknown");
        auto puzzle = ParseCrosswordFile(*section, members.integer("levelIndex", -1));
        if (!puzzle) throw std::invalid_argument("its puzzle is not there");
        puzzle->showIncorrect = members.flag("showIncorrect", false);
        puzzle->timer = members.number("timer", 0);
        if (!isTimePlayed(puzzle->timer)) {
            members.spoilt();
            puzzle->timer = 0;
        }
        puzzle->completed = members.flag("completed", false);
        const auto letters = members.text("setCharacters", "");
        if (!letters.empty()) {
            const auto parts = split(letters, ',');
            // A count that is no multiple of three means a damaged list, but complete groups are
            // still used: of 7 parts the loop reads the groups at 0 and 3 and leaves the last
            // part.
            if (parts.size() % 3 != 0) members.spoilt();
            for (std::size_t i = 0; i + 2 < parts.size(); i += 3) {
                const auto row = parseInt(parts[i]);
                const auto column = parseInt(parts[i + 1]);
                if (!row || !column || !puzzle->contains({*row, *column}) || parts[i + 2].empty()) {
                    members.spoilt();
                    continue;
                }
                CrosswordCell& cell = puzzle->at({*row, *column});
                if (!cell.isBlock)
                    cell.setCharacter =
                        char16_t(std::tolower(static_cast<unsigned char>(parts[i + 2].front())));
            }
        }
        // Without a stored key the puzzle goes under the one made from its section and level. Of
        // two entries with the same key, the later one wins.
        const std::string key = members.text("key", keyOf(*puzzle));
        if (!members.whole()) {
            log::warning("A saved crossword is kept without what could not be read in it");
            whole = false;
        }
        savedCrosswords[key] = std::move(*puzzle);
    });
    each("savedCompletedCount", [&](const JsonValue& entry) {
        MemberReader members(entry);
        const auto key = members.text("key", "");
        if (key.empty()) throw std::invalid_argument("it names no section");
        const int count = std::max(members.integer("count", 0), 0);
        if (!members.whole()) whole = false;
        // No more puzzles of a section are solved than it holds.
        const SectionInfo* section = GetSectionInfo(key);
        // A count of 12 in a section of 10 puzzles becomes 10. For a section that is not in
        // sectionInfos the count is kept as read, so the next save does not lose it.
        savedCompletedCount[key] = section ? std::min(count, int(section->crosswordFiles.size())) : count;
    });
    // A best time below nothing could never be beaten, and an endless one never shown.
    each("savedCompletedTimes", [&](const JsonValue& entry) {
        MemberReader members(entry);
        const auto key = members.text("key", "");
        // The default of -1 fails isTimePlayed, so an entry without a time is refused instead of
        // becoming a best time of 0.
        const float time = members.number("time", -1);
        if (key.empty() || !isTimePlayed(time) || !members.whole())
            throw std::invalid_argument("it is not a best time");
        savedCompletedTimes[key] = time;
    });
    const auto active = document->find("savedActiveCrosswordKey");
    const bool hasActive = active != document->end() && active->is_string();
    if (active != document->end() && !hasActive) whole = false;
    std::string activeKey = hasActive ? active->get<std::string>() : "";
    // Continue is offered only where there is a puzzle to continue.
    if (!activeKey.empty() && !savedCrosswords.contains(activeKey)) {
        log::warning("The crossword to continue is not among the saved ones");
        activeKey.clear();
        whole = false;
    }
    SetSavedActiveCrosswordKey(activeKey);
    if (!whole) {
        log::error(
            "The crossword's save file was not read whole; it is set aside, and what was read is kept");
        dataFolder().setAside(kSaveFile);
    }
    return true;
}

int CrosswordController::GetNumCompletedLevels(const std::string& sectionId) const {
    const auto found = savedCompletedCount.find(sectionId);
    return found == savedCompletedCount.end() ? 0 : found->second;
}

void CrosswordController::UpdateMainScreen() {
    int solved = 0;
    int files = 0;
    for (const SectionInfo& section : sectionInfos) {
        solved += GetNumCompletedLevels(section.uniqueId);
        files += int(section.crosswordFiles.size());
    }
    mainScreenProgressRing->SetProgress(files > 0 ? float(solved) / float(files) : 0);
}

// Builds the page that IndexOffset selects and returns it without storing it. The caller must keep
// it in CurrentButtonContainer and hand the page it replaces to returnPage.
Node& CrosswordController::CreateCrosswordButtons(int sectionIndex) {
    const SectionInfo& section = sectionInfos[sectionIndex];
    SectionUI& block = *sectionUIs[sectionIndex];
    Node& page = crosswordButtonParentPool_->GetObject(*block.crosswordParentMarker);
    // Room round the buttons for their shadows, which the page's clip would cut.
    page.anchors = Anchors::fill(Insets{6, 2, 6, 8});
    page.position = Vec2{0};
    const int solved = GetNumCompletedLevels(section.uniqueId);
    for (int k = 0; k < kPageSize; ++k) {
        // With IndexOffset 2 the page begins at level 12; in a section of 15 puzzles the loop then
        // stops after level 14.
        const int level = kPageSize * block.IndexOffset + k;
        if (level >= int(section.crosswordFiles.size())) break;
        const std::string key = puzzleKey(section.uniqueId, level);
        auto& button = crosswordButtonUIPool_->GetObject<CrosswordButtonUI>(page);
        const auto saved = savedCrosswords.find(key);
        if (saved != savedCrosswords.end()) {
            // A map entry keeps its address until it is erased, so the pointer can be held. After
            // checkSolved erases an entry it rebuilds the page, which would otherwise keep a
            // dangling pointer.
            button.crossword = &saved->second;
        } else if (auto fresh = ParseCrosswordFile(section, level)) {
            button.fresh = std::move(*fresh);
            button.crossword = &button.fresh;
        } else {
            button.crossword = nullptr;
        }
        const bool playable = button.crossword != nullptr;
        if (playable) {
            button.crosswordIcon->sprite = Sprite::fromBitmap(
                "crossword_" + key,
                CrosswordUtilities::CreateCrosswordIcon(*button.crossword, crosswordIconSettings));
        } else {
            button.crosswordIcon->sprite = {};
        }
        button.levelNumberText->text = playable ? std::to_string(level + 1) : "Unavailable";
        button.OnCrosswordButtonClicked = [this](Crossword& puzzle) { SetActiveCrossword(puzzle); };
        // With 2 puzzles solved, 2 + 6 = 8 are open, which are levels 0 to 7. The number solved
        // decides, not which ones they were.
        const bool open = playable && level + 1 <= solved + kPageSize;
        button.lockedIndicator->setActive(playable && !open);
        button.crosswordButton->interactable = open;
        const auto time = savedCompletedTimes.find(key);
        const float best = time == savedCompletedTimes.end() ? 0 : time->second;
        button.completeTimeContainer->setActive(best > 0);
        button.completeTimeText->text = CrosswordUtilities::FormateCompleteTime(best);
    }
    return page;
}

// Loops over a copy of the child list, since returning a button can take it out of the page
// meanwhile. The buttons go back before the page, so that they do not return with it.
void CrosswordController::returnPage(Node& page) {
    const auto children = std::vector<Node*>(page.children().begin(), page.children().end());
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        crosswordButtonUIPool_->ReturnObjectToPool(**child);
    crosswordButtonParentPool_->ReturnObjectToPool(page);
}

// Gives the old page back before building the new one and keeps the same IndexOffset, so the
// player stays on the page. Before onStart there are no blocks and nothing is done.
void CrosswordController::UpdateSectionCrosswordButtons(const std::string& sectionId) {
    if (sectionUIs.empty()) return;
    for (int i = 0; i < int(sectionInfos.size()); ++i) {
        if (sectionInfos[i].uniqueId != sectionId) continue;
        SectionUI& block = *sectionUIs[i];
        if (block.CurrentButtonContainer) returnPage(*block.CurrentButtonContainer);
        block.CurrentButtonContainer = CreateCrosswordButtons(i);
        block.completedText->text = std::to_string(GetNumCompletedLevels(sectionId)) + " / " +
                                    std::to_string(sectionInfos[i].crosswordFiles.size());
        return;
    }
}

void CrosswordController::OnSectionArrowClicked(int sectionIndex, const std::string& arrow) {
    // One slide runs at a time across all sections, which is why a single spare page is enough. A
    // click during a slide is dropped.
    if (isSectionAnimating) return;
    SectionUI& block = *sectionUIs[sectionIndex];
    const int files = int(sectionInfos[sectionIndex].crosswordFiles.size());
    const int page = block.IndexOffset;
    // Keeps the page between 0 and the last one: 13 files give (13 - 1) / 6 = 2, so pages 0 to 2.
    // At either end next equals page and the click has no effect.
    const int next = arrow == "left" ? std::max(0, page - 1) : std::min(page + 1, (files - 1) / kPageSize);
    if (next == page) return;
    block.IndexOffset = next;
    const float sign = arrow == "right" ? 1.0f : -1.0f;
    using wordgame::Tween;
    if (Handle<Node> old = block.CurrentButtonContainer) {
        const float distance = old->size().x + 100;
        // The old page goes back to the pool only after it has slid out. The handle is tested then
        // because the node may be gone by that time.
        Tween::PositionX(*old, Tween::TweenStyle::EaseOut, 0, -sign * distance, kPageSlideMs)
            .SetFinishCallback([this, old](Node&) {
                if (old) returnPage(*old);
            });
    }
    Node& fresh = CreateCrosswordButtons(sectionIndex);
    block.CurrentButtonContainer = fresh;
    isSectionAnimating = true;
    const float distance = block.crosswordParentMarker->size().x + 100;
    fresh.position.x = sign * distance;
    Tween::PositionX(fresh, Tween::TweenStyle::EaseOut, sign * distance, 0, kPageSlideMs)
        .SetFinishCallback([this](Node&) { isSectionAnimating = false; });
}

}  // namespace qh::crossword
