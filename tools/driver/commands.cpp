/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON.
 * `runCommand` splits off the name, finds the handler in `kCommands` and passes it a `Call`, from
 * which the handler reads its arguments and to which it adds its results. Handlers report bad
 * input by throwing std::runtime_error, which becomes an answer with "ok" false.
 */
#include "driver/commands.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

using Json = nlohmann::ordered_json;

// In seconds; `wait` accepts this value itself and refuses anything longer.
constexpr float kLongestWait = 1e6;

// One command under way. A handler that adds nothing to the answer leaves it as a plain
// {"ok":true}.
struct Call {
    Driver& driver;
    /// What follows the command's name and one blank.
    std::string_view rest;
    Json answer{{"ok", true}};

    // Unwraps a parsed value, or throws an error naming the form expected, which reaches the
    // caller as the answer.
    template <class T>
    static T need(std::optional<T> value, std::string_view form) {
        if (!value) throw std::runtime_error(fmt::format("expected {}", form));
        return *std::move(value);
    }

    // Erasing the empty pieces lets several blanks separate two values. The count must match
    // exactly, so surplus values are refused as well as missing ones. The views point into the
    // command line and must not outlive it.
    std::vector<std::string_view> words(std::size_t count) const {
        auto found = split(trim(rest), ' ');
        std::erase(found, "");
        if (found.size() != count) throw std::runtime_error(fmt::format("expected {} values", count));
        return found;
    }

    // `index` counts from zero and `of` is how many values the whole command takes: "wheel" reads
    // its point with `of` 3 and then its amount as number 2 of 3.
    float number(std::size_t index, std::size_t of) const {
        return need(parseFloat(words(of)[index]), "a number");
    }
    Vec2 point(std::size_t index = 0, std::size_t of = 2) const {
        return {number(index, of), number(index + 1, of)};
    }
};

std::optional<Key> keyNamed(std::string_view name) {
    static const std::map<std::string_view, Key> kNamed{
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"tab", Key::Tab},     {"space", Key::Space},
        {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End}};
    // Names match in either case, because the table holds lower case only.
    const std::string lower = toLower(name);
    if (const auto found = kNamed.find(lower); found != kNamed.end()) return found->second;
    // The cast matters: isalnum is undefined for a negative char, which a byte beyond ASCII may
    // be.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])) != 0) return keyFor(lower[0]);
    return std::nullopt;
}

// Keeps the key in the answer with null for a missing value, so a reader finds the same keys for
// each item.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The rectangle is written as x, y, width and height, not as two corners.
Json describe(const ScreenItem& item) {
    const Vec2 size = item.rect.size();
    return {{"path", item.path},
            {"rect",
             {roundToEven(item.rect.min.x), roundToEven(item.rect.min.y), roundToEven(size.x),
              roundToEven(size.y)}},
            {"text", orNull(item.text)},
            {"sprite", orNull(item.sprite)},
            {"color", item.color.value_or(kClear).bytes()},
            {"pressable", item.pressable},
            {"overflows", item.overflows}};
}

// No alert gives null, so "alert" is present in each screen answer.
Json describe(const Alert* alert) {
    if (!alert) return nullptr;
    Json buttons = Json::array();
    for (const auto& choice : alert->choices()) buttons.push_back(choice.label);
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", buttons}};
}

void screen(Call& call) {
    call.answer["scene"] = call.driver.engine().scenes.activeName();
    call.answer["alert"] = describe(call.driver.engine().alerts.showing());
    // An ordered_json object keeps its members in a vector, so adding another key to the answer
    // could move this array and leave the reference dangling. It therefore comes after the other
    // keys.
    Json& items = call.answer["items"] = Json::array();
    for (const ScreenItem& item : call.driver.screen()) items.push_back(describe(item));
}

void effects(Call& call) {
    const auto taken = call.driver.takeEffects();
    call.answer.update({{"sounds", taken.sounds},
                        {"speech", taken.speech},
                        {"links", taken.links},
                        {"analytics", taken.analytics}});
    // Taken only after the update above, since new keys in the answer could invalidate the
    // reference.
    Json& lines = call.answer["log"] = Json::array();
    for (const auto& [level, text] : taken.log)
        lines.push_back({{"level", log::name(level)}, {"text", text}});
}

void listPreferences(Call& call) {
    Json& values = call.answer["prefs"] = Json::object();
    for (const auto& [key, value] : call.driver.engine().prefs.all()) {
        values[key] = std::visit([](const auto& each) { return Json(each); }, value);
    }
}

void setPreferences(Call& call) {
    // Without exceptions, malformed text gives a discarded value that fails the object test below.
    // The library's parse error is not a std::runtime_error, so `runCommand` would not catch it.
    const Json values = Json::parse(call.rest, nullptr, /*allow_exceptions=*/false);
    // Compares as double so that a large integer is seen at its true size: 3000000000 is refused
    // here, where get<int> would have changed it. Booleans, nulls, arrays and objects are refused
    // too.
    const auto storable = [](const Json& value) {
        return value.is_string() || value.is_number_float() ||
               (value.is_number_integer() && value.get<double>() >= INT_MIN &&
                value.get<double>() <= INT_MAX);
    };
    // Every value is checked before the first is stored, so a refused command changes no
    // preference.
    if (!values.is_object() || !std::all_of(values.begin(), values.end(), storable)) {
        throw std::runtime_error("expected a JSON object of ints, floats and strings");
    }
    Preferences& store = call.driver.engine().prefs;
    // The spelling of a number picks its type: 1 is stored as an int and 1.0 as a float.
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) store.setString(key, value.get<std::string>());
        if (value.is_number_float()) store.setFloat(key, value.get<float>());
        if (value.is_number_integer()) store.setInt(key, value.get<int>());
    }
    store.commit();
}

void wait(Call& call) {
    const float duration = call.number(0, 1);
    if (duration < 0 || duration > kLongestWait) throw std::runtime_error("expected a number of seconds");
    call.driver.wait(duration);
}

void chooseNetworkMode(Call& call) {
    const auto mode = trim(call.rest);
    if (mode != "wait" && mode != "race") throw std::runtime_error("expected wait or race");
    call.driver.waitsForNetwork = mode == "wait";
}

void resize(Call& call) {
    const auto sides = call.words(2);
    call.driver.resize(Call::need(parseWindowSize(sides[0], sides[1]), "a width and a height"));
}

void setClock(Call& call) {
    const DateTime moment =
        Call::need(DateTime::parse(trim(call.rest), kMomentFormat), "YYYY-MM-DDTHH:MM:SS");
    if (!call.driver.engine().clock.setCalendar(moment))
        throw std::runtime_error(
            fmt::format("the clock holds the years {} to {}", Clock::kFirstYear, Clock::kLastYear));
}

// Names must match exactly, case included. A new command needs an entry here and a line in
// `kCommandsHelp`, as nothing ties the two together. "type" passes its rest untrimmed, so that
// blanks at either end are typed too.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"wait", wait},
    {"network", chooseNetworkMode},
    {"press", [](Call& call) { call.driver.press(call.point()); }},
    {"move", [](Call& call) { call.driver.move(call.point()); }},
    {"release", [](Call& call) { call.driver.release(); }},
    {"tap", [](Call& call) { call.driver.tap(call.point()); }},
    {"drag", [](Call& call) { call.driver.drag(call.point(0, 4), call.point(2, 4)); }},
    {"wheel", [](Call& call) { call.driver.scroll(call.point(0, 3), call.number(2, 3)); }},
    {"click", [](Call& call) { call.driver.click(call.rest); }},
    {"key", [](Call& call) { call.driver.key(Call::need(keyNamed(trim(call.rest)), "the name of a key")); }},
    {"type", [](Call& call) { call.driver.type(std::string(call.rest)); }},
    {"resize", resize},
    {"clock", setClock},
    {"background", [](Call& call) { call.driver.background(); }},
    {"open", [](Call& call) { call.driver.open(trim(call.rest)); }},
    {"scenes", [](Call& call) { call.answer["scenes"] = call.driver.engine().scenes.names(); }},
    {"screen", screen},
    {"shot", [](Call& call) { call.driver.shot(std::string(trim(call.rest))); }},
    {"prefs", listPreferences},
    {"set", setPreferences},
    {"effects", effects},
    {"quit", [](Call& call) { call.driver.engine().device.quit(); }},
};

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // With no blank in the line, find gives npos and the whole line is the name.
    const auto name = line.substr(0, line.find(' '));
    // The min covers a bare name: for "quit", 4 + 1 is cut to 4 and the rest is empty, where
    // substr(5) would throw. Only one blank is dropped, so "type  a" still types a blank before
    // the letter.
    Call call{driver, line.substr(std::min(name.size() + 1, line.size()))};
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        command->second(call);
    } catch (const std::runtime_error& error) {
        // Replaces the whole answer, so results gathered before the failure are dropped.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // Tested after each command, failed ones included, and not just after "quit".
    if (driver.hasQuit()) {
        driver.engine().shutDown();
        call.answer["quit"] = true;
    }
    // An indent of -1 keeps the answer on one line, with line breaks inside strings escaped.
    // Invalid UTF-8 is replaced because dump would otherwise throw, and this call is outside the
    // try block.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qh
