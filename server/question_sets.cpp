/*
 * Finds the question set for a name, a published file before one dealt from the bank, and keeps
 * track of the most points that each quiz can give. Every published document that is read goes
 * through note, at the start for those already in the folder and later whenever find serves one.
 * The recorded maxima only ever rise. The mutex guards them alone, since the folder's path and the
 * bank stay as constructed.
 */
#include "server/question_sets.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "server/text.h"

namespace qh::server {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kWeeklyName = "qhweekq.xml";
/// Each question of the bundled bank is worth this much.
constexpr double kStandardBonus = 100;
// These counts must agree with those in the question bank. They set the least maximum: 10 * 100 =
// 1000 points for a day and 2000 for a week.
constexpr double kDailyQuestions = 10;
constexpr double kWeeklyQuestions = 20;
/// The time zone in which each day begins first.
constexpr chrono::hours kEarliestZone{14};

// The length and the hyphens are checked first, so the substrings below are in range. A day that
// no calendar has, as in "2026-02-30.xml", is no name either.
std::optional<chrono::sys_days> dayNamed(std::string_view name) {
    if (name.size() != 14 || name[4] != '-' || name[7] != '-' || !name.ends_with(".xml")) return std::nullopt;
    const auto year = parseDigits(name.substr(0, 4));
    const auto month = parseDigits(name.substr(5, 2));
    const auto day = parseDigits(name.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const auto date = chrono::year(static_cast<int>(*year)) / chrono::month(*month) / chrono::day(*day);
    return date.ok() ? std::optional(chrono::sys_days(date)) : std::nullopt;
}

/// The week turns by this machine's calendar, which for the embedded server is the player's own.
chrono::sys_days localDay(chrono::system_clock::time_point now) {
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC. At 23:30 UTC on a Thursday, a machine one hour ahead
    // is already in Friday's week.
    return chrono::floor<chrono::days>(now + chrono::seconds(local.tm_gmtoff));
}

}  // namespace

// The two maxima are computed from the bank, so bank_ must stay declared before them.
QuestionSets::QuestionSets(std::filesystem::path publishedFolder, const std::filesystem::path& bankFolder)
    : publishedFolder_(std::move(publishedFolder)),
      bank_(bankFolder),
      bankDay_(std::max(kDailyQuestions * kStandardBonus, bank_.mostPointsOfADay())),
      week_(std::max(kWeeklyQuestions * kStandardBonus, bank_.mostPointsOfAWeek())) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(publishedFolder_, ignored)) {
        const auto name = entry.path().filename().string();
        if (name != kWeeklyName && !dayNamed(name)) continue;
        if (std::ifstream published(entry.path(), std::ios::binary); published) {
            std::ostringstream document;
            document << published.rdbuf();
            note(name, document.view());
        }
    }
}

double QuestionSets::mostPointsOfDay(chrono::sys_days day) const {
    const std::scoped_lock lock(mutex_);
    const auto published = publishedDays_.find(day);
    return published == publishedDays_.end() ? bankDay_ : std::max(bankDay_, published->second);
}

double QuestionSets::mostPointsOfWeek() const {
    const std::scoped_lock lock(mutex_);
    return week_;
}

// The document is parsed before the lock is taken, so a long one does not hold up other threads.
void QuestionSets::note(std::string_view name, std::string_view document) const {
    const double points = mostPointsOf(document);
    const auto day = dayNamed(name);
    const std::scoped_lock lock(mutex_);
    // A new day starts at 0, and so does one whose document cannot be parsed; mostPointsOfDay then
    // falls back on the bank's maximum.
    double& most = day ? publishedDays_[*day] : week_;
    most = std::max(most, points);
}

std::optional<std::string> QuestionSets::find(std::string_view name,
                                              chrono::system_clock::time_point now) const {
    // Only these two forms of name ever reach the file system, and tomorrow's set stays secret until then.
    const auto day = dayNamed(name);
    // Fourteen hours early by UTC: "2026-03-04.xml" opens at 10:00 UTC on 3 March.
    const bool hasBegun = day && *day <= chrono::floor<chrono::days>(now + kEarliestZone);
    if (name != kWeeklyName && !hasBegun) return std::nullopt;

    if (const std::ifstream published(publishedFolder_ / name, std::ios::binary); published) {
        std::ostringstream document;
        document << published.rdbuf();
        // Noted before it is returned, so the maximum already covers a set when a client gets it.
        note(name, document.view());
        return std::move(document).str();
    }
    if (bank_.empty()) return std::nullopt;
    return day ? bank_.dailySet(*day) : bank_.weeklySet(localDay(now));
}

}  // namespace qh::server
