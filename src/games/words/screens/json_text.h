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

/// Reads the members of a saved object one by one, so that one that cannot be read costs itself alone.
/// A missing or null member gives the fallback. A member in another form than the save files write is read
/// where its value is plain (the text "3" as 3, a whole 3.0 as 3), and gives the fallback where it is not
/// (a fraction, a number out of range, a list); either way the object was not read `whole`.
class MemberReader {
public:
    /// Something other than an object reads as one with no members, and not whole.
    explicit MemberReader(const JsonValue& object);

    int integer(const char* name, int fallback);
    /// Finite, or the fallback.
    float number(const char* name, float fallback);
    bool flag(const char* name, bool fallback);
    std::string text(const char* name, std::string fallback);
    /// Marks the object as not read whole, for a fault that only its reader can see.
    void spoilt() { whole_ = false; }
    bool whole() const { return whole_; }

    /// The same for a value on its own, such as an entry of a list: nothing where it cannot be read.
    static std::optional<int> integerOf(const JsonValue& value, bool& whole);
    static std::optional<float> numberOf(const JsonValue& value, bool& whole);
    static std::optional<bool> flagOf(const JsonValue& value, bool& whole);
    static std::optional<std::string> textOf(const JsonValue& value, bool& whole);

private:
    template <class T, class Read>
    T member(const char* name, T fallback, Read read);

    const JsonValue* object_;
    bool whole_ = true;
};

}  // namespace qh::wordgame
