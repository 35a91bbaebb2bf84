#include "games/words/screens/json_text.h"

#include <cstdio>

namespace qh::wordgame {
namespace {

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
        std::snprintf(buffer, sizeof buffer, "%.7g", value.get<double>());
        out += buffer;
    } else {
        out += value.dump();
    }
}

void write(std::string& out, const JsonValue& value, const JsonStyle& style) {
    switch (value.type()) {
        case JsonValue::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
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
    JsonValue value = JsonValue::parse(strictened(text), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace qh::wordgame
