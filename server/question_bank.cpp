/*
 * Loads every topic file into one ring of records and cuts the daily and weekly sets out of it by
 * arithmetic on the date. All reading happens in the constructor; later calls only read the ring,
 * so the same files and date give the same set. Records are kept as printed XML, which lets deal
 * join them into a document without parsing again.
 */
#include "server/question_bank.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace qh::server {
namespace {

namespace chrono = std::chrono;
namespace fs = std::filesystem;

constexpr std::int64_t kDailyQuestions = 10;
constexpr std::int64_t kWeeklyQuestions = 20;
constexpr std::int64_t kQuestionsPerWeek = kWeeklyQuestions + 7 * kDailyQuestions;
// Weeks are counted from this day, and so each begins on a Friday.
constexpr chrono::sys_days kAFriday{chrono::January / 2 / 1970};

/// FNV-1a: unlike std::hash, the same on every machine.
std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The bytes are unsigned so that those above 127 give the same hash where char is signed. The
    // product wraps at 64 bits, as the hash intends.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// In a scrambled order, since neighbours in a file tend to be about the same thing.
std::vector<std::string> readTopic(const fs::path& file, double& largestBonus) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), parsed.description()));

    // Ordered by hash, then by text, so a record that a file repeats word for word is kept once.
    std::set<std::pair<std::uint64_t, std::string>> scrambled;
    for (const auto& record : document.select_nodes("//record")) {
        std::ostringstream text;
        record.node().print(text, "  ", pugi::format_default, pugi::encoding_utf8, 1);
        scrambled.emplace(stableHash(text.view()), text.view());
        largestBonus = std::max(largestBonus, bonusOf(record.node()));
    }
    std::vector<std::string> records;
    records.reserve(scrambled.size());
    for (const auto& [hash, text] : scrambled) records.push_back(text);
    return records;
}

// A directory is listed in no fixed order; the set sorts the paths, so that the ring does not
// depend on it. A folder that cannot be opened gives no files, and so an empty bank.
std::set<fs::path> topicFiles(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    return files;
}

// Rounds down, also before 1970: 9 to 15 January 1970 are week 1 and start at place 90.
std::int64_t startOfWeek(chrono::sys_days day) {
    return chrono::floor<chrono::weeks>(day - kAFriday).count() * kQuestionsPerWeek;
}

}  // namespace

double bonusOf(const pugi::xml_node& record) {
    const double bonus = record.child("Bonus").text().as_double();
    // An infinite or NaN bonus would spoil every sum and maximum that it enters.
    return std::isfinite(bonus) ? std::max(bonus, 0.0) : 0.0;
}

double mostPointsOf(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size())) return 0;
    double total = 0;
    for (const auto& record : parsed.select_nodes("//record")) total += bonusOf(record.node());
    return total;
}

QuestionBank::QuestionBank(const fs::path& folder) {
    // Every topic is spread evenly around the ring, so any stretch holds each in proportion to its size.
    std::vector<std::pair<double, std::string>> placed;
    for (const auto& file : topicFiles(folder)) {
        auto topic = readTopic(file, largestBonus_);
        for (size_t i = 0; i < topic.size(); ++i) {
            // A topic of two gets the places 0.25 and 0.75, one of four 0.125, 0.375, 0.625 and
            // 0.875; merged, they run 4, 2, 4, 4, 2, 4.
            const double place = (static_cast<double>(i) + 0.5) / static_cast<double>(topic.size());
            placed.emplace_back(place, std::move(topic[i]));
        }
    }
    std::ranges::stable_sort(placed, {}, &decltype(placed)::value_type::first);
    for (auto& [place, record] : placed) records_.push_back(std::move(record));
}

double QuestionBank::mostPointsOfADay() const {
    return static_cast<double>(kDailyQuestions) * largestBonus_;
}

double QuestionBank::mostPointsOfAWeek() const {
    return static_cast<double>(kWeeklyQuestions) * largestBonus_;
}

std::string QuestionBank::dailySet(chrono::sys_days day) const {
    // Weekdays subtract around the week, from 0 for Friday to 6 for Thursday. Saturday's set thus
    // starts 20 + 10 = 30 places into its week.
    const auto daysSinceFriday = (chrono::weekday(day) - chrono::Friday).count();
    return deal(startOfWeek(day) + kWeeklyQuestions + daysSinceFriday * kDailyQuestions, kDailyQuestions);
}

std::string QuestionBank::weeklySet(chrono::sys_days day) const {
    return deal(startOfWeek(day), kWeeklyQuestions);
}

std::string QuestionBank::deal(std::int64_t first, std::int64_t count) const {
    const std::int64_t size = std::ssize(records_);
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data-set>\n";
    // A bank smaller than the set gives each record once, and an empty one never reaches the
    // division. The second remainder brings places before 1970 into range: with 10 records, -3
    // becomes 7.
    for (std::int64_t i = 0; i < std::min(count, size); ++i)
        document += records_[static_cast<size_t>(((first + i) % size + size) % size)];
    return document + "</data-set>\n";
}

}  // namespace qh::server
