#include "server/leaderboards.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/player_ids.h"
#include "server/text.h"

namespace qh::server {
namespace {

namespace chrono = std::chrono;
using nlohmann::json;

constexpr std::string_view kNameField = "userName";
constexpr size_t kMaxNameLength = 14;
constexpr size_t kMaxKeyLength = 64;
constexpr size_t kMaxPeriodIdLength = 10;
constexpr unsigned kMaxLimit = 100;
constexpr auto kUnknownPeriod = "A period is DQ-, MQ-, WQ- or YQ- and its date.";
/// Devices in every time zone post to their own today and to yesterday: a day or so either side of the
/// server's.
constexpr chrono::days kDaysAroundToday{2};

enum class PeriodUnit { Day, Month, Week, Year };

struct PeriodKind {
    std::string_view prefix;
    std::string_view sortField;
    PeriodUnit unit;
};
constexpr std::array<PeriodKind, 4> kPeriodKinds{{
    {"DQ-", "userScoreDailySort", PeriodUnit::Day},
    {"MQ-", "userScoreMonthlySort", PeriodUnit::Month},
    {"WQ-", "userScoreWeekQSort", PeriodUnit::Week},
    {"YQ-", "userScoreWeekQYearSort", PeriodUnit::Year},
}};

/// The days of a period, first and last.
struct Days {
    chrono::sys_days first;
    chrono::sys_days last;
};

std::optional<int> numberIn(std::string_view digits) {
    const auto number = parseDigits(digits);
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<chrono::year_month_day> dateOf(std::optional<int> year, std::optional<int> month,
                                             std::optional<int> day) {
    if (!year || !month || !day) return std::nullopt;
    const chrono::year_month_day date{chrono::year(*year), chrono::month(static_cast<unsigned>(*month)),
                                      chrono::day(static_cast<unsigned>(*day))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

/// A day is "yyyy-MM-dd", a month "yyyyMM", a week the int yyyyMMdd of the Friday after it and a year
/// "yyyy", as the app writes them. An empty id (and the week 0) is the app's node for a quiz never
/// played, which stands for the period that holds today.
std::optional<Days> daysOf(PeriodUnit unit, std::string_view id, chrono::sys_days today) {
    using chrono::sys_days;
    const chrono::year_month_day now{today};
    if (id.empty() || (unit == PeriodUnit::Week && id == "0")) {
        if (unit == PeriodUnit::Day || unit == PeriodUnit::Week) return Days{today, today};
        if (unit == PeriodUnit::Month)
            return Days{sys_days(now.year() / now.month() / 1),
                        sys_days(now.year() / now.month() / chrono::last)};
        return Days{sys_days(now.year() / 1 / 1), sys_days(now.year() / chrono::December / 31)};
    }
    switch (unit) {
        case PeriodUnit::Day: {
            if (id.size() != 10 || id[4] != '-' || id[7] != '-') return std::nullopt;
            const auto date =
                dateOf(numberIn(id.substr(0, 4)), numberIn(id.substr(5, 2)), numberIn(id.substr(8)));
            if (!date) return std::nullopt;
            return Days{sys_days(*date), sys_days(*date)};
        }
        case PeriodUnit::Month: {
            const auto date =
                id.size() == 6 ? dateOf(numberIn(id.substr(0, 4)), numberIn(id.substr(4)), 1) : std::nullopt;
            if (!date) return std::nullopt;
            return Days{sys_days(*date), sys_days(date->year() / date->month() / chrono::last)};
        }
        case PeriodUnit::Week: {
            const auto date = id.size() == 8 ? dateOf(numberIn(id.substr(0, 4)), numberIn(id.substr(4, 2)),
                                                      numberIn(id.substr(6)))
                                             : std::nullopt;
            if (!date || chrono::weekday(sys_days(*date)) != chrono::Friday) return std::nullopt;
            return Days{sys_days(*date) - chrono::days(7), sys_days(*date) - chrono::days(1)};
        }
        case PeriodUnit::Year: {
            const auto date = id.size() == 4 ? dateOf(numberIn(id), 1, 1) : std::nullopt;
            if (!date) return std::nullopt;
            return Days{sys_days(*date), sys_days(date->year() / chrono::December / 31)};
        }
    }
    return std::nullopt;
}

/// A period's score adds up its quizzes: a month has a day's quiz and the day after's quiz of yesterday
/// for each of its days, and a year a weekly quiz and the one of the week before for each week.
double mostPointsOf(PeriodUnit unit, Days days, const QuestionSets& sets) {
    constexpr double kWeeksOfAYear = 53;
    switch (unit) {
        case PeriodUnit::Day: return sets.mostPointsOfDay(days.first);
        case PeriodUnit::Week: return sets.mostPointsOfWeek();
        case PeriodUnit::Year: return 2 * kWeeksOfAYear * sets.mostPointsOfWeek();
        case PeriodUnit::Month: break;
    }
    double most = 0;
    for (auto day = days.first; day <= days.last; day += chrono::days(1))
        most += sets.mostPointsOfDay(day) + sets.mostPointsOfDay(day - chrono::days(1));
    return most;
}

/// The date may be empty: the app writes to a bare prefix for a quiz that was never played.
const PeriodKind* kindOf(std::string_view period) {
    for (const auto& kind : kPeriodKinds) {
        if (!period.starts_with(kind.prefix)) continue;
        const auto id = period.substr(kind.prefix.size());
        if (id.size() <= kMaxPeriodIdLength && id.find_first_not_of("0123456789-") == id.npos) return &kind;
    }
    return nullptr;
}

std::optional<std::string_view> sortFieldOf(std::string_view period) {
    const auto* kind = kindOf(period);
    return kind ? std::optional(kind->sortField) : std::nullopt;
}

/// A board sorts by the score made negative, so that the best comes first.
bool isWithin(const sqlite::Cell& score, double limit) {
    const double value = std::holds_alternative<double>(score)
                             ? std::get<double>(score)
                             : static_cast<double>(std::get<std::int64_t>(score));
    return std::fabs(value) <= limit;
}

std::optional<Store::Field> fieldNamed(std::string_view name, std::string_view sortField) {
    if (name == kNameField) return Store::Field::Name;
    if (name == sortField) return Store::Field::Score;
    return std::nullopt;
}

std::optional<sqlite::Cell> nameIn(const json& value) {
    const auto* name = value.get_ptr<const std::string*>();
    if (name == nullptr || !isShowableName(*name, kMaxNameLength)) return std::nullopt;
    return *name;
}

/// The parser has already refused what is not finite.
std::optional<sqlite::Cell> scoreIn(const json& value) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (value.is_number_float()) return value.get<double>();
    if (!value.is_number() || (value.is_number_unsigned() && value.get<std::uint64_t>() > kLargest))
        return std::nullopt;
    return value.get<std::int64_t>();
}

/// Writes a board straight into its answer: a JSON tree would cost more than the read itself.
class BoardWriter {
public:
    explicit BoardWriter(std::string_view sortField) : sortField_(sortField) {}

    void add(const Store::Record& record) {
        separate();
        text_ += R"({"key":)";
        append(record.player);
        text_ += R"(,"value":{)";
        addField(kNameField, record.name);
        addField(sortField_, record.score);
        text_ += "}}";
    }

    std::string finish() && { return std::move(text_) + "]"; }

private:
    void addField(std::string_view name, const sqlite::Cell& value) {
        if (std::holds_alternative<std::monostate>(value)) return;
        separate();
        text_.append("\"").append(name).append("\":");
        std::visit([this](auto held) { append(held); }, value);
    }

    void separate() {
        if (text_.back() != '[' && text_.back() != '{') text_ += ',';
    }

    void append(std::monostate) {}
    void append(std::int64_t number) { text_ += std::to_string(number); }
    void append(double number) { text_ += json(number).dump(); }
    /// Stored texts hold no control codes, which leaves two characters to escape.
    void append(std::string_view plainText) {
        text_ += '"';
        for (const char byte : plainText) {
            if (byte == '"' || byte == '\\') text_ += '\\';
            text_ += byte;
        }
        text_ += '"';
    }

    std::string_view sortField_;
    std::string text_ = "[";
};

}  // namespace

Response writeField(Store& store, const QuestionSets& sets, const WriteRules& rules, const Request& request) {
    const auto uid = store.uidOf(request.bearerToken);
    if (!uid) return refuse(Status::Unauthorized, "Sign in first.");
    if (rules.limits != nullptr && !rules.limits->take(WriteLimits::Kind::Record, *uid))
        return refuse(Status::TooMany, "Too many writes from this account: try again later.");

    const auto& path = request.path;
    if (path.size() != 5)
        return refuse(Status::BadRequest, "Write to /db/<period>/<board>/<player>/<field>.");
    const Store::Board board{.period = path[1], .name = path[2]};
    const std::string& player = path[3];

    const auto* kind = kindOf(board.period);
    const auto today = chrono::floor<chrono::days>(rules.now);
    const auto days =
        kind ? daysOf(kind->unit, board.period.substr(kind->prefix.size()), today) : std::nullopt;
    if (!days) return refuse(Status::BadRequest, kUnknownPeriod);
    if (rules.limits != nullptr &&
        (days->last < today - kDaysAroundToday || days->first > today + kDaysAroundToday))
        return refuse(Status::BadRequest, "Only the periods around today take scores.");
    if (!isPlainText(board.name, kMaxKeyLength))
        return refuse(Status::BadRequest, "A board name is 1 to 64 characters.");
    if (playerIdForm(player) == PlayerIdForm::None)
        return refuse(Status::BadRequest, "A player id is an account's uid or the app's own local id.");
    const auto field = fieldNamed(path[4], kind->sortField);
    if (!field) return refuse(Status::BadRequest, "A record holds userName and its period's sort field.");

    const auto body = json::parse(request.body, nullptr, false);
    const bool isName = field == Store::Field::Name;
    const auto value = isName ? nameIn(body) : scoreIn(body);
    if (!value) {
        return refuse(Status::BadRequest,
                      isName ? "A name is a string of 1 to 14 characters." : "A score is a finite number.");
    }
    if (!isName && !isWithin(*value, mostPointsOf(kind->unit, *days, sets)))
        return refuse(Status::BadRequest, "A score is more than a quiz of that period can give.");
    const auto maxNewRecords =
        rules.limits != nullptr ? std::optional(kMaxNewRecordsOfAPeriod) : std::nullopt;
    switch (store.write(*uid, board, player, *field, *value, maxNewRecords)) {
        case Store::Written::Yes: return {Status::Stored};
        case Store::Written::NotOwned:
            return refuse(Status::Forbidden, "That player id belongs to another account.");
        case Store::Written::TooMany: break;
    }
    // Not 403: the app takes a 403 for an id of another account's and posts under its own uid from then on.
    return refuse(Status::BadRequest, "This account has posted to as many boards of that period as it may.");
}

Response readBoard(Store& store, const Request& request) {
    const auto& path = request.path;
    if (path.size() != 2 && path.size() != 3) return refuse(Status::BadRequest, "Read /db/<period>/<board>.");
    const auto sortField = sortFieldOf(path[1]);
    if (!sortField) return refuse(Status::BadRequest, kUnknownPeriod);
    const std::string orderBy = request.field("orderBy");
    const unsigned limit = parseDigits(request.field("limit")).value_or(0);
    if (orderBy.empty() || limit < 1 || limit > kMaxLimit)
        return refuse(Status::BadRequest, "A read needs orderBy and a limit from 1 to 100.");

    // With no board named, the children are the period's boards, and those have no fields.
    BoardWriter writer(*sortField);
    if (const auto field = fieldNamed(orderBy, *sortField); field && path.size() == 3) {
        store.read({.period = path[1], .name = path[2]}, *field, static_cast<int>(limit),
                   [&](const Store::Record& record) { writer.add(record); });
    }
    return {Status::Ok, std::move(writer).finish(), "application/json"};
}

}  // namespace qh::server
