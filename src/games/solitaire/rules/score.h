#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace qh::solitaire::rules {

inline constexpr int SCORE_MOVE_TO_ACE = 10;
inline constexpr int SCORE_OVER_THIRTY_SECONDS_DECREASE = -30;
inline constexpr int SCORE_NUMBER = 600000;

/// Points never fall below zero.
inline int addScore(int score, int value) {
    return score + value < 0 ? 0 : score + value;
}

/// The score of a won game: the points plus a bonus that shrinks with the time taken.
inline int finalScore(int score, int seconds) {
    return seconds > 0 ? score + SCORE_NUMBER / seconds : score;
}

/// Minutes and seconds within the hour, as 01:05.
std::string clockText(int seconds);
/// Hours, minutes and seconds, the hours unbounded, as 25:00:00.
std::string longTimeText(std::int64_t seconds);

/// The ten counters kept for one draw rule.
struct StatisticsRecord {
    std::int64_t _gameTimeAmount = 0;
    std::int64_t _timeForAllPlayedGames = 0;
    std::int64_t _averageGameTime = 0;
    std::int64_t _playedGamesAmount = 0;
    std::int64_t _wonGamesAmount = 0;
    std::int64_t _movesAmount = 0;
    std::int64_t _allScoreAmount = 0;
    std::int64_t _averageScoreAmount = 0;
    std::int64_t _bestGameTime = 0;
    std::int64_t _bestGameMoves = 0;

    /// Ten whole numbers joined by "/".
    std::string format() const;
    /// A text that is not ten whole numbers reads as zeros.
    static StatisticsRecord parse(std::string_view text);

    /// Adds to a counter; one that is stored near the limit stops there instead of wrapping round.
    static void add(std::int64_t& counter, std::int64_t amount) {
        if (__builtin_add_overflow(counter, amount, &counter))
            counter = amount > 0 ? std::numeric_limits<std::int64_t>::max()
                                 : std::numeric_limits<std::int64_t>::min();
    }

    void PlayedGames() { add(_playedGamesAmount, 1); }
    void Moves() { add(_movesAmount, 1); }
    void PlayedGamesTime(std::int64_t seconds) { add(_timeForAllPlayedGames, seconds); }
    void AverageTime() {
        if (_playedGamesAmount >= 1) _averageGameTime = _timeForAllPlayedGames / _playedGamesAmount;
    }
    void IncreaseScore(std::int64_t score) { add(_allScoreAmount, score); }
    void IncreaseWonGames() { add(_wonGamesAmount, 1); }
    void AverageScore() {
        if (_wonGamesAmount >= 1) _averageScoreAmount = _allScoreAmount / _wonGamesAmount;
    }
    void BestTime(std::int64_t seconds) {
        if (_bestGameTime == 0 || _bestGameTime > seconds) _bestGameTime = seconds;
    }
    void BestMoves(std::int64_t moves) {
        if (_bestGameMoves == 0 || _bestGameMoves > moves) _bestGameMoves = moves;
    }

    bool operator==(const StatisticsRecord&) const = default;
};

}  // namespace qh::solitaire::rules
