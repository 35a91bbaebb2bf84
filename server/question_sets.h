#pragma once

#include <optional>

#include "server/question_bank.h"

namespace qh::server {

/// The operator's published question sets, with the bank behind them.
class QuestionSets {
public:
    QuestionSets(std::filesystem::path publishedFolder, const std::filesystem::path& bankFolder);

    /// The document called "yyyy-MM-dd.xml" or "qhweekq.xml", if there is one at that time.
    std::optional<std::string> find(std::string_view name, std::chrono::system_clock::time_point now) const;

private:
    std::filesystem::path publishedFolder_;
    QuestionBank bank_;
};

}  // namespace qh::server
