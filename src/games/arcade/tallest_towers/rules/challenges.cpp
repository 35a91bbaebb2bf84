/*
 * Counts placed blocks towards the current challenge, moves on through the five challenges of each
 * level, and packs saved progress into a fixed-size record. A game event reaches TowerProgress,
 * which adds to the current challenge if its type fits and then lets updateChallenge decide
 * whether the challenge, and with it the level, is done. Nothing completes before gameStarted has
 * made both active. A finished challenge stays current until gameOver, so one game completes one
 * challenge at most.
 */
#include "games/arcade/tallest_towers/rules/challenges.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace qh::towers {

Challenge::Challenge(int index, ChallengeType type, int targetValue, std::string displayText)
    : Challenge(index, type, targetValue, 0, std::move(displayText)) {}

Challenge::Challenge(int index, ChallengeType type, int targetValue, int targetGames,
                     std::string displayText) {
    initialize(index, type, targetValue, targetGames, std::move(displayText));
}

void Challenge::initialize(int index, ChallengeType type, int targetValue, int targetGames,
                           std::string displayText) {
    status = Status::Inactive;
    index_ = index;
    type_ = type;
    targetValue_ = targetValue;
    targetGames_ = targetGames;
    achievedValue_ = 0;
    gamesPlayed_ = 0;
    displayText_ = std::move(displayText);
}

std::string Challenge::getDisplayText() const {
    // The meaning of {1} depends on the branch: the achieved count without a games target, the
    // games played with one. A new text has to number its placeholders to match.
    if (targetGames_ == 0) return fmt::format(fmt::runtime(displayText_), targetValue_, achievedValue_);
    return fmt::format(fmt::runtime(displayText_), targetValue_, gamesPlayed_, targetGames_);
}

void Challenge::increaseGamesPlayed() {
    if (targetValue_ > 0 && achievedValue_ >= targetValue_) ++gamesPlayed_;
}

bool Challenge::isCompleted() const {
    switch (status) {
        case Status::Completed: return true;
        case Status::Active:
            // With a games target both conditions must hold at the same moment, so the achieved
            // value has to be still standing when the last game is counted.
            return achievedValue_ >= targetValue_ && (targetGames_ == 0 || gamesPlayed_ >= targetGames_);
        case Status::Inactive: return false;
    }
    return false;
}

LevelTowers::LevelTowers(int index) : index_(index) {
    // Targets scale from one: index 0 asks for 10, 5, 4, 5 and 3, index 2 for 30, 15, 12, 15 and
    // 9.
    const int k = index + 1;
    challenges_ = {
        Challenge(0, ChallengeType::TotalScore, 10 * k, "Place {0} blocks total ({1}/{0})"),
        Challenge(1, ChallengeType::TotalPerfectScore, 5 * k, "Place {0} perfect blocks total ({1}/{0})"),
        Challenge(2, ChallengeType::ScoreThreeTimes, 4 * k, 3,
                  "Play {2} games by placing {0} blocks ({1}/{2})"),
        Challenge(3, ChallengeType::SessionScore, 5 * k, "Place {0} blocks in 1 game"),
        Challenge(4, ChallengeType::SessionPerfectScore, 3 * k, "Place {0} perfect blocks in 1 game"),
    };
}

Challenge& LevelTowers::getChallenge(int index) {
    return challenges_[static_cast<std::size_t>(std::clamp(index, 0, 4))];
}

bool LevelTowers::isCompleted() const {
    switch (status) {
        case Status::Completed: return true;
        // The last challenge alone decides. After a load that resumes at challenge 3, the earlier
        // ones are freshly built and inactive, so asking for all five would never succeed.
        case Status::Active: return challenges_.back().isCompleted();
        case Status::Inactive: return false;
    }
    return false;
}

void TowerProgress::createLevel(int index) {
    currentLevel_.emplace(index);
    // The pointer aimed into the level just replaced, so it is cleared and looked up again on next
    // use.
    currentChallenge_ = nullptr;
}

void TowerProgress::updateCurrentLevel() {
    // An unfinished level is kept whatever currentLevelIndex says, so a loaded index has to be set
    // before the first build.
    if (!currentLevel_ || currentLevel_->status == Status::Completed) createLevel(currentLevelIndex);
}

void TowerProgress::updateCurrentChallenge() {
    currentChallenge_ = &getCurrentLevel().getChallenge(currentChallengeIndex);
}

void TowerProgress::initialize() {
    updateCurrentLevel();
    updateCurrentChallenge();
}

LevelTowers& TowerProgress::getCurrentLevel() {
    if (!currentLevel_) createLevel(currentLevelIndex);
    return *currentLevel_;
}

Challenge& TowerProgress::getCurrentChallenge() {
    if (!currentChallenge_) {
        getCurrentLevel();
        updateCurrentChallenge();
    }
    return *currentChallenge_;
}

void TowerProgress::gameStarted() {
    getCurrentLevel().status = Status::Active;
    getCurrentChallenge().status = Status::Active;
}

TowerProgress::Announcements TowerProgress::blockPlaced() {
    const auto type = getCurrentChallenge().getType();
    if (type == ChallengeType::TotalScore || type == ChallengeType::ScoreThreeTimes ||
        type == ChallengeType::SessionScore) {
        currentChallenge_->increaseAchievedValue();
    }
    return updateChallenge();
}

TowerProgress::Announcements TowerProgress::perfectBlockPlaced() {
    const auto type = getCurrentChallenge().getType();
    if (type == ChallengeType::TotalPerfectScore || type == ChallengeType::SessionPerfectScore) {
        currentChallenge_->increaseAchievedValue();
    }
    return updateChallenge();
}

TowerProgress::Announcements TowerProgress::gameOver() {
    // The order matters. In level 0 a third game with 4 blocks makes gamesPlayed 3 while the
    // achieved value is still 4, and the challenge completes; resetting first would leave 0 of 4
    // and miss it.
    getCurrentChallenge().increaseGamesPlayed();
    const Announcements told = updateChallenge();
    const auto type = currentChallenge_->getType();
    // These types count within one game and start again from zero; the two totals carry over to
    // the next game.
    if (type == ChallengeType::ScoreThreeTimes || type == ChallengeType::SessionScore ||
        type == ChallengeType::SessionPerfectScore) {
        currentChallenge_->resetAchievedValue();
    }
    updateCurrentLevel();
    updateCurrentChallenge();
    return told;
}

TowerProgress::Announcements TowerProgress::updateChallenge() {
    Announcements told;
    Challenge& challenge = getCurrentChallenge();
    // The status check lets a completion be told once, though later blocks may still raise the
    // count.
    if (challenge.status == Status::Active && challenge.isCompleted()) {
        challenge.status = Status::Completed;
        ++currentChallengeIndex;
        told.challengeUp = true;
    }
    LevelTowers& level = getCurrentLevel();
    if (level.status == Status::Active && level.isCompleted()) {
        level.status = Status::Completed;
        ++currentLevelIndex;
        // Completing challenge 4 first raises the index to 5; the new level starts again at 0.
        currentChallengeIndex = 0;
        // The next level is built at once, but the challenge just completed stays current until the game
        // ends, so the finished level is kept for it.
        const int current = challenge.getIndex();
        // One slot is enough: the new level cannot complete until a later game has worked through
        // to its last challenge.
        retired_.emplace(std::move(*currentLevel_));
        createLevel(currentLevelIndex);
        currentChallenge_ = &retired_->getChallenge(current);
        told.levelUp = true;
    }
    return told;
}

namespace {

constexpr char kMagic[4] = {'Q', 'H', 'T', '1'};
constexpr std::size_t kRecordSize = sizeof(kMagic) + 5 * 4;
/// Far beyond any level or challenge that play reaches, and low enough that a level's targets stay whole
/// numbers.
constexpr int kMostIndex = 1'000'000;

void put(std::string& out, std::uint32_t value) {
    // Lowest byte first whatever the machine's own order, so 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Does no bounds check: the caller guarantees four bytes from `at`.
std::uint32_t take(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string PlayerData::encode() const {
    std::string out(kMagic, sizeof(kMagic));
    // The field order is the format, and decode reads in the same order.
    put(out, static_cast<std::uint32_t>(highestPosition));
    put(out, static_cast<std::uint32_t>(totalScore));
    put(out, std::bit_cast<std::uint32_t>(soundVolume));
    put(out, static_cast<std::uint32_t>(currentLevelIndex));
    put(out, static_cast<std::uint32_t>(currentChallengeIndex));
    return out;
}

std::optional<PlayerData> PlayerData::decode(std::string_view bytes) {
    // The exact size, 24 bytes, also keeps the five reads below in bounds, the last starting at
    // 20.
    if (bytes.size() != kRecordSize ||
        bytes.substr(0, sizeof(kMagic)) != std::string_view(kMagic, sizeof(kMagic))) {
        return std::nullopt;
    }
    PlayerData data;
    std::size_t at = sizeof(kMagic);
    const auto next = [&] {
        const auto value = take(bytes, at);
        at += 4;
        return value;
    };
    data.highestPosition = static_cast<int>(next());
    data.totalScore = static_cast<int>(next());
    data.soundVolume = std::bit_cast<float>(next());
    data.currentLevelIndex = static_cast<int>(next());
    data.currentChallengeIndex = static_cast<int>(next());
    // Stored values of 2^31 and above come back negative, hence the lower bounds. At the highest
    // index the largest target is 10,000,010, which fits an int. One bad field rejects the whole
    // record.
    const bool sensible = data.highestPosition >= 0 && data.currentLevelIndex >= 0 &&
                          data.currentLevelIndex <= kMostIndex && data.currentChallengeIndex >= 0 &&
                          data.currentChallengeIndex <= kMostIndex && std::isfinite(data.soundVolume) &&
                          data.soundVolume >= 0 && data.soundVolume <= 1;
    if (!sensible) return std::nullopt;
    return data;
}

}  // namespace qh::towers
