/*
 * Turns JSON values into compact text and reads such text back with some tolerance. Writing
 * recurses through write, which passes strings, keys and numbers to their own helpers. Reading
 * first runs the text through strictened, so that the library's strict parser accepts it, and
 * MemberReader then takes typed members from the parsed object. Its conversions share one flag,
 * which they only ever clear, so a single odd member marks the whole object.
 */
#include "games/words/screens/json_text.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh::wordgame {
namespace {

// Control characters go out raw, which strict JSON forbids; strictened escapes them when the text
// is read back.
void writeString(std::string& out, const std::string& text, const JsonStyle& style) {
    const char* quote = style.addQuoteEscapes ? "\\\"" : "\"";
    out += quote;
    for (const char character : text) {
        if (character == '"' || character == '\\') out += '\\';
        out += character;
    }
    out += quote;
}

void writeNumber(std::string& out, const JsonValue& value) {
    if (value.is_number_float()) {
        char buffer[32];
        // Seven digits turn 1234567.8 into 1234568, and a float of 3.0 is written as 3. It
        // therefore reads back as an integer, which numberOf accepts as whole.
        std::snprintf(buffer, sizeof buffer, "%.7g", value.get<double>());
        out += buffer;
    } else {
        // Integers bypass the float format and keep all their digits.
        out += value.dump();
    }
}

void write(std::string& out, const JsonValue& value, const JsonStyle& style) {
    switch (value.type()) {
        case JsonValue::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                // The exchange returns the old value, so the first member gets no comma and each
                // later one does.
                if (!std::exchange(first, false)) out += ',';
                writeString(out, key, style);
                out += ':';
                write(out, member, style);
            }
            out += '}';
            break;
        }
        case JsonValue::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!std::exchange(first, false)) out += ',';
                write(out, element, style);
            }
            out += ']';
            break;
        }
        case JsonValue::value_t::string: writeString(out, value.get<std::string>(), style); break;
        case JsonValue::value_t::boolean:
            out += value.get<bool>() ? (style.capitalBooleans ? "True" : "true")
                                     : (style.capitalBooleans ? "False" : "false");
            break;
        case JsonValue::value_t::null: out += "null"; break;
        default: writeNumber(out, value); break;
    }
}

/// Strict JSON for the same document: True and False outside strings in lower case, and control characters
/// inside strings escaped.
std::string strictened(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            // Copies a backslash together with the character after it, so an escaped quote does
            // not end the string and an escaped backslash does not escape what follows.
            if (character == '\\' && i + 1 < text.size()) {
                out += character;
                out += text[++i];
                continue;
            }
            if (character == '"') inString = false;
            if (static_cast<unsigned char>(character) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(character));
                out += escape;
                continue;
            }
            out += character;
            continue;
        }
        if (character == '"') inString = true;
        // Reached only outside strings, so a text value of "True" keeps its capital. The index
        // moves by one less than the word's length because the loop adds the last step.
        if (text.substr(i, 4) == "True") {
            out += "true";
            i += 3;
        } else if (text.substr(i, 5) == "False") {
            out += "false";
            i += 4;
        } else {
            out += character;
        }
    }
    return out;
}

}  // namespace

std::string ConvertToJsonString(const JsonValue& value, JsonStyle style) {
    std::string out;
    write(out, value, style);
    return out;
}

std::optional<JsonValue> readJson(std::string_view text) {
    // With exceptions turned off, the parser reports bad text as a discarded value.
    JsonValue value = JsonValue::parse(strictened(text), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Keeps a pointer to the object and no copy, so the object must outlive the reader.
MemberReader::MemberReader(const JsonValue& object) : object_(object.is_object() ? &object : nullptr) {
    whole_ = object_ != nullptr;
}

// Shared path of the typed getters. A missing or null member returns before the conversion runs
// and so leaves the flag alone; a conversion receives the flag by reference and clears it itself.
template <class T, class Read>
T MemberReader::member(const char* name, T fallback, Read read) {
    if (!object_) return fallback;
    const auto found = object_->find(name);
    if (found == object_->end() || found->is_null()) return fallback;
    auto value = read(*found, whole_);
    if (!value) return fallback;
    return std::move(*value);
}

int MemberReader::integer(const char* name, int fallback) {
    return member(name, fallback, &MemberReader::integerOf);
}

float MemberReader::number(const char* name, float fallback) {
    return member(name, fallback, &MemberReader::numberOf);
}

bool MemberReader::flag(const char* name, bool fallback) {
    return member(name, fallback, &MemberReader::flagOf);
}

std::string MemberReader::text(const char* name, std::string fallback) {
    return member(name, std::move(fallback), &MemberReader::textOf);
}

// Tries unsigned values first, because the library also counts them as integers and a very large
// one would change its value as a signed 64-bit number. An integer of 3000000000 is beyond int and
// falls through to the end, giving nothing and clearing the flag.
std::optional<int> MemberReader::integerOf(const JsonValue& value, bool& whole) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); number <= std::uint64_t(kMost))
            return int(number);
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<std::int64_t>(); number >= kLeast && number <= kMost)
            return int(number);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        whole = false;
        // The range is tested before the cast, since converting a double that int cannot hold is
        // undefined. So 3.0 gives 3, while 3.5 and 1e10 give nothing.
        if (std::isfinite(number) && number == std::trunc(number) && number >= double(kLeast) &&
            number <= double(kMost))
            return int(number);
    } else if (value.is_string()) {
        // Cleared before parsing, so even text that gives a good number marks the object.
        whole = false;
        return parseInt(value.get_ref<const std::string&>());
    }
    whole = false;
    return std::nullopt;
}

std::optional<float> MemberReader::numberOf(const JsonValue& value, bool& whole) {
    if (value.is_number()) {
        // Reads as double first so that the range can be checked before narrowing: 1e39 is finite
        // here but too large for a float, and gives nothing.
        const double number = value.get<double>();
        if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
            return float(number);
    } else if (value.is_string()) {
        whole = false;
        return parseFloat(value.get_ref<const std::string&>());
    }
    whole = false;
    return std::nullopt;
}

std::optional<bool> MemberReader::flagOf(const JsonValue& value, bool& whole) {
    if (value.is_boolean()) return value.get<bool>();
    // From here on the value is not a real boolean, so the flag is cleared even if a meaning is
    // found. The text " TRUE " and the number 1 both give true; 2 or any other text gives nothing.
    whole = false;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (equalsIgnoringCase(trim(text), "true")) return true;
        if (equalsIgnoringCase(trim(text), "false")) return false;
    } else if (value.is_number_integer() || value.is_number_unsigned()) {
        // The two sides compare with different numbers; the check reads them as one.
        if (value == 0 || value == 1) return value == 1;  // NOLINT(misc-redundant-expression)
    }
    return std::nullopt;
}

// Numbers and booleans are not turned into text; they give nothing and clear the flag.
std::optional<std::string> MemberReader::textOf(const JsonValue& value, bool& whole) {
    if (value.is_string()) return value.get<std::string>();
    whole = false;
    return std::nullopt;
}

}  // namespace qh::wordgame
