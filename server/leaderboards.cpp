#include "server/leaderboards.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/player_ids.h"
#include "server/text.h"

namespace qh::server {
namespace {

using nlohmann::json;

constexpr std::string_view kNameField = "userName";
constexpr size_t kMaxNameLength = 14;
constexpr size_t kMaxKeyLength = 64;
constexpr size_t kMaxPeriodIdLength = 10;
constexpr unsigned kMaxLimit = 100;
constexpr auto kUnknownPeriod = "A period is DQ-, MQ-, WQ- or YQ- and its date.";

/// A period's score adds up the quizzes of that period: a month has a day's quiz and the day after's
/// quiz of yesterday for each of its days, and a year one weekly quiz for each week, with room to spare.
struct PeriodKind {
    std::string_view prefix;
    std::string_view sortField;
    bool ofWeeklyQuizzes;
    double quizzes;
};
constexpr std::array<PeriodKind, 4> kPeriodKinds{{
    {"DQ-", "userScoreDailySort", false, 1},
    {"MQ-", "userScoreMonthlySort", false, 2 * 31},
    {"WQ-", "userScoreWeekQSort", true, 1},
    {"YQ-", "userScoreWeekQYearSort", true, 2 * 53},
}};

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

Response writeField(Store& store, const MostPoints& mostPoints, const Request& request) {
    const auto uid = store.uidOf(request.bearerToken);
    if (!uid) return refuse(Status::Unauthorized, "Sign in first.");

    const auto& path = request.path;
    if (path.size() != 5)
        return refuse(Status::BadRequest, "Write to /db/<period>/<board>/<player>/<field>.");
    const Store::Board board{.period = path[1], .name = path[2]};
    const std::string& player = path[3];

    const auto* kind = kindOf(board.period);
    if (kind == nullptr) return refuse(Status::BadRequest, kUnknownPeriod);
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
    const double limit = kind->quizzes * (kind->ofWeeklyQuizzes ? mostPoints.week : mostPoints.day);
    if (!isName && !isWithin(*value, limit))
        return refuse(Status::BadRequest, "A score is more than a quiz of that period can give.");
    if (!store.write(*uid, board, player, *field, *value))
        return refuse(Status::Forbidden, "That player id belongs to another account.");
    return {Status::Stored};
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
