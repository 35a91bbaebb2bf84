/*
 * Turns times into clock text and a statistics record into one slash-separated line and back. The
 * position in that line alone tells which counter a value belongs to, so format, parse and the
 * field order in the struct must change together.
 */
#include "games/solitaire/rules/score.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/base/strings.h"

namespace qh::solitaire::rules {

std::string clockText(int seconds) {
    // The hour is dropped here: 3725 seconds leave 125, shown as 02:05.
    const int within = seconds % 3600;
    return fmt::format("{:02}:{:02}", within / 60, within % 60);
}

std::string longTimeText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string StatisticsRecord::format() const {
    return fmt::format("{}/{}/{}/{}/{}/{}/{}/{}/{}/{}", _gameTimeAmount, _timeForAllPlayedGames,
                       _averageGameTime, _playedGamesAmount, _wonGamesAmount, _movesAmount, _allScoreAmount,
                       _averageScoreAmount, _bestGameTime, _bestGameMoves);
}

StatisticsRecord StatisticsRecord::parse(std::string_view text) {
    const auto fields = split(text, '/');
    if (fields.size() != 10) return {};
    std::array<std::int64_t, 10> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = trim(fields[i]);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), values.at(i));
        // Checking the end rejects "12x", which from_chars alone reads as 12. One bad or negative
        // field zeroes the whole record.
        if (error != std::errc{} || end != field.data() + field.size() || values.at(i) < 0) return {};
    }
    return {values[0], values[1], values[2], values[3], values[4],
            values[5], values[6], values[7], values[8], values[9]};
}

}  // namespace qh::solitaire::rules
