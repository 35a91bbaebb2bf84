/*
 * Walks a JSON text once from left to right by recursive descent and tells the handler of each
 * value as soon as it is read. The methods share one position, at_, which each moves past what it
 * has accepted. A false from a grammar check or from the handler travels up through the callers
 * and ends the reading, so events sent before a failure are not taken back. Keys and strings are
 * decoded into one shared buffer before they are handed over.
 */
#include "platform/base/json_events.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/base/strings.h"

namespace qh {
namespace {

// Bounds the recursion, since each nested value takes more of the stack. The outermost value has
// depth 0 and depth 512 still passes, so 513 arrays can nest if the innermost is empty.
constexpr int kDeepest = 512;

// Holds a view of the text and a reference to the handler, so both must outlive it. It serves one
// document, as at_ is not set back.
class Reading {
public:
    Reading(std::string_view text, JsonEvents& events) : text_(text), events_(events) {}

    bool document() {
        skipSpace();
        if (!value(0)) return false;
        skipSpace();
        return at_ == text_.size();
    }

private:
    bool value(int depth) {
        if (depth > kDeepest || at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{': return object(depth);
            case '[': return array(depth);
            // The handler sees the shared buffer itself, which the next key or string overwrites,
            // so it must copy what it wants to keep.
            case '"': return string(scratch_) && events_.string(scratch_);
            case 't': return word("true") && events_.boolean(true);
            case 'f': return word("false") && events_.boolean(false);
            case 'n': return word("null") && events_.null();
            default: return number();
        }
    }

    bool object(int depth) {
        const auto entry = [this, depth] {
            // The key has to be reported before the value is read, because a string inside that
            // value reuses scratch_.
            if (!peek('"') || !string(scratch_) || !events_.key(scratch_)) return false;
            skipSpace();
            if (!peek(':')) return false;
            ++at_;
            skipSpace();
            return value(depth + 1);
        };
        // The start event goes out while at_ is still on the opening brace; sequence steps over
        // it.
        return events_.startObject() && sequence('}', entry) && events_.endObject();
    }

    bool array(int depth) {
        return events_.startArray() && sequence(']', [this, depth] { return value(depth + 1); }) &&
               events_.endArray();
    }

    /// The elements of an object or an array, separated by commas, up to and past `closer`.
    template <class Element>
    bool sequence(char closer, const Element& element) {
        // Expects at_ on the opening bracket, which value has already recognised.
        ++at_;
        skipSpace();
        // Only an empty object or array may close here. After a comma the loop demands another
        // element, so "[1,]" fails when value meets the bracket.
        if (peek(closer)) return ++at_, true;
        while (true) {
            skipSpace();
            if (!element()) return false;
            skipSpace();
            if (!peek(',')) break;
            ++at_;
        }
        if (!peek(closer)) return false;
        ++at_;
        return true;
    }

    bool word(std::string_view expected) {
        // Near the end of the text substr gives a shorter piece, which then compares unequal. What
        // follows the word is left to the caller: in "truex" the x is neither a comma, a closer
        // nor the end.
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }

    bool number() {
        // The JSON grammar is checked by hand first because from_chars takes more than JSON
        // allows, such as "inf" or ".5".
        const std::size_t start = at_;
        if (peek('-')) ++at_;
        // A leading zero stands alone: "01" is read as 0, and the caller then rejects the 1 left
        // behind.
        if (peek('0')) {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        if (peek('.')) {
            ++at_;
            if (!digits()) return false;
        }
        if (peek('e') || peek('E')) {
            ++at_;
            if (peek('+') || peek('-')) ++at_;
            if (!digits()) return false;
        }
        const std::string_view token = text_.substr(start, at_ - start);
        double value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A number too large for a double, such as 1e999, ends the reading instead of becoming
        // infinity.
        if (error != std::errc()) return false;
        if (end != token.data() + token.size() || !std::isfinite(value)) return false;
        return events_.number(value);
    }

    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    static int hexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hex4(std::uint32_t& code) {
        if (at_ + 4 > text_.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(text_[at_++]);
            if (digit < 0) return false;
            // Each digit shifts the earlier ones up by four bits: "00e9" goes 0, 0, 14, then 14 *
            // 16 + 9 = 233.
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    bool escape(std::string& out) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        if (!hex4(code)) return false;
        // The second half of a surrogate pair has no meaning without a first half before it.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Joins the pair, each half giving ten bits: D83D and DE00 make 0x10000 + (0x3D << 10)
            // + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        out += encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
        return true;
    }

    /// Checks that the UTF-8 of a run of plain characters is well formed.
    static bool wellFormed(std::string_view run) {
        for (std::size_t i = 0; i < run.size();) {
            const auto lead = static_cast<unsigned char>(run[i]);
            const int length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
            if (length == 0 || i + static_cast<std::size_t>(length) > run.size()) return false;
            for (int k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(run[i + static_cast<std::size_t>(k)]) >> 6) != 0x2)
                    return false;
            }
            i += static_cast<std::size_t>(length);
        }
        return true;
    }

    bool string(std::string& out) {
        // Steps over the opening quote, which the caller has checked for.
        ++at_;
        out.clear();
        while (true) {
            std::size_t end = at_;
            // Plain characters are copied a run at a time. The cast keeps bytes from 0x80 up in
            // the run where char is signed; they would otherwise compare as negative.
            while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
                   static_cast<unsigned char>(text_[end]) >= 0x20) {
                ++end;
            }
            const std::string_view run = text_.substr(at_, end - at_);
            // A run stops at a single-byte character or at the end of the text, so it never cuts a
            // valid UTF-8 character in two.
            if (!wellFormed(run)) return false;
            out.append(run);
            at_ = end;
            if (at_ >= text_.size()) return false;
            const char c = text_[at_++];
            if (c == '"') return true;
            // A raw control character ends up here too, being neither a quote nor a backslash, and
            // fails the string.
            if (c != '\\' || !escape(out)) return false;
        }
    }

    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    std::string_view text_;
    JsonEvents& events_;
    std::size_t at_ = 0;
    std::string scratch_;
};

}  // namespace

bool readJsonEvents(std::string_view text, JsonEvents& events) {
    return Reading(text, events).document();
}

}  // namespace qh
