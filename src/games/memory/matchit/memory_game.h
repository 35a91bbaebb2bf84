#pragma once

#include "games/memory/matchit/rules/deal.h"
#include "platform/graphics/text.h"
#include "platform/scene/component.h"

namespace qh::matchit {

class MemoryTile;

/// What a scene sets on its board.
struct BoardSettings {
    /// Easy, Medium, Hard and Expert.
    std::vector<Level> levels;
    bool useLevels = true;
    /// Used as they are when `useLevels` is off.
    int x = 4;
    int y = 4;
    std::vector<std::string> images;
    /// Seconds to lay out the whole board.
    float effectTime = 0.6f;
};

/// One board of face-down pairs, its timer and the best time of each difficulty.
class MemoryGame : public Component {
public:
    using CardTemplate = std::function<MemoryTile&(Node& cell, const std::string& picture)>;

    static constexpr const char* kLevelKey = "Memory Puzzle Level";
    static constexpr const char* kRecordKey = "GameLevelTypeScore";
    static constexpr const char* kBestKeys[] = {"BestTimeMemoryEasy", "BestTimeMemoryMedium",
                                                "BestTimeMemoryHard", "BestTimeMemoryExpert"};
    static constexpr const char* kLevelNames[] = {"Easy", "Medium", "Hard", "Expert"};

    MemoryGame(BoardSettings settings, CardTemplate card)
        : settings_(std::move(settings)), cell_(std::move(card)) {}

    /// The cells the cards are laid in, made by the scene.
    Handle<Node> grid;
    Handle<Text> timerLabel;
    Handle<Text> pairsLabel;
    Handle<Text> bestLabel;
    Handle<Text> EasyBestTime;
    Handle<Text> MediumBestTime;
    Handle<Text> HardBestTime;
    Handle<Text> ExpertBestTime;
    Handle<Text> solvedTime;
    Handle<Node> PopUPRestartMemory;
    Handle<Node> PopUPSolvedMemory;
    Handle<Node> PopUpRestartBG;
    Handle<Node> startLevelUI;

    int bestTimeRecorderSwitch = 0;
    int pairsLeft = 0;
    bool timer = false;
    float time = 0;
    bool levelUpdated = false;

    void newGame() { newGameAt(0); }
    void newGameMedium() { newGameAt(1); }
    void newGameHard() { newGameAt(2); }
    void newGameExpert() { newGameAt(3); }
    /// The same difficulty again.
    void replay() { newGameAt(bestTimeRecorderSwitch); }
    void RestartPopMenuMatch();
    void keepPlaying();
    void openLevelUI();
    void startLevel();
    void TileFlipSound();

    /// A card has finished turning face up.
    void tileFlipped(MemoryTile& tile);

    /// The columns and rows being played.
    int columns() const { return x_; }
    int rows() const { return y_; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void newGameAt(int level);
    void showBestTimes();
    void showBestLabel();
    Task dealing(Deal cards);
    Task checkPair(MemoryTile* first, MemoryTile* second);
    void done();

    BoardSettings settings_;
    CardTemplate cell_;
    int x_ = 4;
    int y_ = 4;
    std::vector<std::string> images_;
    Handle<MemoryTile> flippedTile_;
    bool cleared_ = false;
    bool wasCounting_ = false;
};

}  // namespace qh::matchit
