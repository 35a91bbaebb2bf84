#pragma once

#include <mutex>
#include <optional>

#include "server/question_bank.h"

namespace qh::server {

/// The most that one quiz can give: for a day's set and for the weekly one.
struct MostPoints {
    double day = 0;
    double week = 0;
};

/// The operator's published question sets, with the bank behind them.
class QuestionSets {
public:
    QuestionSets(std::filesystem::path publishedFolder, const std::filesystem::path& bankFolder);

    /// The document called "yyyy-MM-dd.xml" or "qhweekq.xml", if there is one at that time.
    std::optional<std::string> find(std::string_view name, std::chrono::system_clock::time_point now) const;

    /// The most of any set dealt so far or published when this started, and never below what a set of
    /// standard questions gives.
    MostPoints mostPoints() const;

private:
    void note(std::string_view name, std::string_view document) const;

    std::filesystem::path publishedFolder_;
    QuestionBank bank_;
    mutable std::mutex mutex_;
    mutable MostPoints mostPoints_;
};

}  // namespace qh::server
