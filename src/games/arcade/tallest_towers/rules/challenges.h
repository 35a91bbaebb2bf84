#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qh::towers {

enum class ChallengeType {
    TotalScore = 0,
    TotalPerfectScore = 1,
    ScoreThreeTimes = 2,
    SessionScore = 3,
    SessionPerfectScore = 4
};
enum class Status { Inactive = 0, Active = 1, Completed = 2 };

/// One goal of a level.
class Challenge {
public:
    Challenge() = default;
    Challenge(int index, ChallengeType type, int targetValue, std::string displayText);
    Challenge(int index, ChallengeType type, int targetValue, int targetGames, std::string displayText);

    void initialize(int index, ChallengeType type, int targetValue, int targetGames, std::string displayText);

    int getIndex() const { return index_; }
    ChallengeType getType() const { return type_; }
    std::string getDisplayText() const;
    void resetAchievedValue() { achievedValue_ = 0; }
    void increaseAchievedValue() { ++achievedValue_; }
    /// Counts a game only once the target has been reached in it.
    void increaseGamesPlayed();
    bool isCompleted() const;

    Status status = Status::Inactive;
    int targetValue() const { return targetValue_; }
    int achievedValue() const { return achievedValue_; }
    int gamesPlayed() const { return gamesPlayed_; }

private:
    int index_ = 0;
    ChallengeType type_ = ChallengeType::TotalScore;
    int targetValue_ = 0;
    int achievedValue_ = 0;
    int targetGames_ = 0;
    int gamesPlayed_ = 0;
    std::string displayText_;
};

/// Five challenges, with targets that grow with the level.
class LevelTowers {
public:
    explicit LevelTowers(int index);

    Status status = Status::Inactive;

    int getIndex() const { return index_; }
    std::array<Challenge, 5>& getChallenges() { return challenges_; }
    /// An index beyond the last gives the last.
    Challenge& getChallenge(int index);
    bool isCompleted() const;
    std::string toString() const { return "Level " + std::to_string(index_ + 1); }

private:
    int index_;
    std::array<Challenge, 5> challenges_;
};

/// Levels and their challenges as a game's events move them on. Announcements are returned, not sent.
class TowerProgress {
public:
    struct Announcements {
        bool challengeUp = false;
        bool levelUp = false;
    };

    int currentLevelIndex = 0;
    int currentChallengeIndex = 0;

    /// At the scene's start and at game ready.
    void initialize();
    void gameStarted();
    Announcements blockPlaced();
    Announcements perfectBlockPlaced();
    Announcements gameOver();

    LevelTowers& getCurrentLevel();
    Challenge& getCurrentChallenge();
    /// Builds the level `currentLevelIndex` when there is none or the current one is completed.
    void updateCurrentLevel();
    /// The current level's challenge `currentChallengeIndex`, or its last one, becomes current.
    void updateCurrentChallenge();

private:
    void createLevel(int index);
    Announcements updateChallenge();

    std::optional<LevelTowers> currentLevel_;
    /// A level completed during a game, whose challenge stays current until the game ends.
    std::optional<LevelTowers> retired_;
    Challenge* currentChallenge_ = nullptr;
};

/// What the progress file holds.
struct PlayerData {
    int highestPosition = 0;
    int totalScore = 0;
    float soundVolume = 1;
    int currentLevelIndex = 0;
    int currentChallengeIndex = 0;

    void setCurrentLevelIndex(int index) {
        if (index != currentLevelIndex) currentChallengeIndex = 0;
        currentLevelIndex = index;
    }
    void setCurrentChallengeIndex(int index) { currentChallengeIndex = index; }

    std::string encode() const;
    /// Nothing for bytes that are not such a record.
    static std::optional<PlayerData> decode(std::string_view bytes);
};

}  // namespace qh::towers
