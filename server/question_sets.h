#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "server/question_bank.h"

namespace qh::server {

/// The operator's published question sets, with the bank behind them.
class QuestionSets {
public:
    QuestionSets(std::filesystem::path publishedFolder, const std::filesystem::path& bankFolder);

    /// The document called "yyyy-MM-dd.xml" or "qhweekq.xml", if there is one at that time.
    std::optional<std::string> find(std::string_view name, std::chrono::system_clock::time_point now) const;

    /// The most that the quiz of that day can give: its published set's, as published when this started
    /// or served since, and never below what the bank deals or a set of standard questions gives.
    double mostPointsOfDay(std::chrono::sys_days day) const;
    /// The same for the weekly quiz, whose published set names no week: the most of any so far.
    double mostPointsOfWeek() const;

private:
    void note(std::string_view name, std::string_view document) const;

    std::filesystem::path publishedFolder_;
    QuestionBank bank_;
    double bankDay_;
    mutable std::mutex mutex_;
    mutable std::map<std::chrono::sys_days, double> publishedDays_;
    mutable double week_;
};

}  // namespace qh::server
