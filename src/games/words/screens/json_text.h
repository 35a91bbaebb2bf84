#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qh::wordgame {

/// Members keep the order in which they were added.
using JsonValue = nlohmann::ordered_json;

struct JsonStyle {
    /// Puts a backslash before the quotes around keys and strings, for JSON inside a string.
    bool addQuoteEscapes = false;
    /// Booleans as True and False, as the word scramble's save file has them.
    bool capitalBooleans = false;
};

/// Compact JSON text: no white space, floats with up to 7 significant digits. Quotes and backslashes
/// inside strings are escaped; other characters, NUL among them, are written as they are.
std::string ConvertToJsonString(const JsonValue& value, JsonStyle style = {});

/// Reads strict JSON, and also the True and False and the raw control characters that the word scramble's
/// save file has. Nothing for text that is neither.
std::optional<JsonValue> readJson(std::string_view text);

}  // namespace qh::wordgame
