#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qh::server {

/// The bundled questions, as one ring in which the topics alternate. Each week deals its weekly set and
/// then its seven daily sets from the ring, so with 400 questions none is dealt again within 30 days.
class QuestionBank {
public:
    /// Each *.xml in the folder is a topic. Throws std::runtime_error for one that cannot be read.
    explicit QuestionBank(const std::filesystem::path& folder);

    bool empty() const { return records_.empty(); }

    std::string dailySet(std::chrono::sys_days day) const;
    /// The set of the week, from Friday, that `day` is in.
    std::string weeklySet(std::chrono::sys_days day) const;

private:
    std::string deal(std::int64_t first, std::int64_t count) const;

    std::vector<std::string> records_;
};

}  // namespace qh::server
