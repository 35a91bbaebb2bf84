#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace qh::server {

/// What the question of a record is worth in full: its "Bonus", or 0 if that is unreadable or negative.
double bonusOf(const pugi::xml_node& record);
/// The most that a set can give: every question answered right at its full bonus.
double mostPointsOf(std::string_view document);

/// The bundled questions, as one ring in which the topics alternate. Each week deals its weekly set and
/// then its seven daily sets from the ring, so with 400 questions none is dealt again within 30 days.
class QuestionBank {
public:
    /// Each *.xml in the folder is a topic. Throws std::runtime_error for one that cannot be read.
    explicit QuestionBank(const std::filesystem::path& folder);

    bool empty() const { return records_.empty(); }

    /// The most points that a set dealt from the bank can give.
    double mostPointsOfADay() const;
    double mostPointsOfAWeek() const;

    std::string dailySet(std::chrono::sys_days day) const;
    /// The set of the week, from Friday, that `day` is in.
    std::string weeklySet(std::chrono::sys_days day) const;

private:
    std::string deal(std::int64_t first, std::int64_t count) const;

    std::vector<std::string> records_;
    double largestBonus_ = 0;
};

}  // namespace qh::server
