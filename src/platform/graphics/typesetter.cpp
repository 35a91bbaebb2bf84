#include "platform/graphics/typesetter.h"

#include <limits>

#include "platform/base/strings.h"

namespace qh {
namespace {

constexpr char32_t kShowAsEmoji = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 1.001f;
constexpr std::size_t kMostCachedWidths = 8192;
constexpr auto kNone = std::u32string_view::npos;
/// Words up to this long are measured whole; longer ones only as far as a line can hold.
constexpr std::size_t kLongWord = 64;
constexpr char32_t kEllipsis = 0x2026;

bool isIcon(char32_t character) {
    return character >= 0xE000 && character <= 0xF8FF;
}

}  // namespace

Typeface Typesetter::faceFor(char32_t character, Typeface preferred) {
    if (isIcon(character)) return Typeface::Icons;
    const bool onlyEmoji = character >= 0x1F000 || !metrics_.hasGlyph(preferred, character);
    return onlyEmoji && metrics_.hasGlyph(Typeface::Emoji, character) ? Typeface::Emoji : preferred;
}

std::vector<GlyphRun> Typesetter::splitByFace(std::u32string_view text, Typeface face) {
    std::vector<GlyphRun> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i] < U' ' ? U' ' : text[i];
        if (character == kShowAsEmoji) continue;
        const bool afterEmoji = !runs.empty() && runs.back().face == Typeface::Emoji;
        if (character == kJoiner && !afterEmoji) continue;

        const bool forced = character == kJoiner || (i + 1 < text.size() && text[i + 1] == kShowAsEmoji);
        Typeface chosen = forced ? Typeface::Emoji : faceFor(character, face);
        if (!metrics_.hasGlyph(chosen, character)) {
            chosen = face;
            character = U'?';
        }
        if (runs.empty() || runs.back().face != chosen) runs.push_back({.face = chosen});
        runs.back().text += encodeUtf8({&character, 1});
    }
    return runs;
}

float Typesetter::width(const GlyphRun& run) {
    if (widths_.size() > kMostCachedWidths) widths_.clear();
    const auto [entry, added] = widths_.try_emplace({run.face, run.text});
    if (added) entry->second = metrics_.width(run.face, run.text);
    return entry->second;
}

float Typesetter::width(std::u32string_view text, Typeface face) {
    float total = 0;
    for (const GlyphRun& run : splitByFace(text, face)) total += width(run);
    return total;
}

float Typesetter::widthUpTo(std::u32string_view text, Typeface face, float limit) {
    // A word of a few thousand letters would otherwise be measured whole on each of its lines.
    for (std::size_t measured = kLongWord; measured < text.size(); measured *= 2) {
        const float part = width(text.substr(0, measured), face);
        if (part > limit) return part;
    }
    return width(text, face);
}

std::size_t Typesetter::wordEnd(std::u32string_view paragraph, std::size_t from, std::size_t word,
                                Typeface face, float room, float& measured) {
    // The end of a word of a megabyte is not looked for further than a line could reach.
    for (std::size_t reach = kLongWord;; reach *= 2) {
        const std::size_t stop = std::min(paragraph.size(), word + reach);
        const std::size_t space = paragraph.substr(0, stop).find(U' ', word);
        if (space != kNone || stop == paragraph.size()) {
            const std::size_t next = space == kNone ? paragraph.size() : space;
            measured = width(paragraph.substr(from, next - from), face);
            return next;
        }
        measured = width(paragraph.substr(from, stop - from), face);
        if (measured > room) return stop;
    }
}

/// After the last whole word that fits, or inside the first word when not even that does.
std::size_t Typesetter::lineEnd(std::u32string_view paragraph, Typeface face, float limit) {
    std::size_t end = 0;
    for (float used = 0; end < paragraph.size();) {
        const auto word = paragraph.find_first_not_of(U' ', end);
        if (word == kNone) return paragraph.size();
        float piece = 0;
        const auto next = wordEnd(paragraph, end, word, face, limit - used, piece);
        used += piece;
        if (used > limit) break;
        end = next;
    }
    if (end > 0 || paragraph.empty()) return end;
    // The longest start of the word that fits, at least one character: found by halving, as a longer
    // start is never narrower.
    std::size_t fits = 1;
    std::size_t tooLong = std::min(paragraph.size(), kLongWord);
    while (tooLong < paragraph.size() && width(paragraph.substr(0, tooLong), face) <= limit)
        tooLong = std::min(paragraph.size(), tooLong * 2);
    if (width(paragraph.substr(0, tooLong), face) <= limit) return tooLong;
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        (width(paragraph.substr(0, middle), face) <= limit ? fits : tooLong) = middle;
    }
    return fits;
}

Typesetter::Lines Typesetter::breakLines(const std::vector<std::u32string_view>& paragraphs, Typeface face,
                                         float limit, std::size_t mostLines) {
    Lines lines;
    for (std::size_t next = 0; next < paragraphs.size() && lines.texts.size() < mostLines;) {
        auto rest = paragraphs[next++];
        do {
            const auto end = lineEnd(rest, face, limit);
            auto line = rest.substr(0, end);
            line = line.substr(0, line.find_last_not_of(U' ') + 1);
            lines.texts.push_back(line);
            lines.widest = std::max(lines.widest, widthUpTo(line, face, limit));
            lines.splitAWord |= end < rest.size() && rest[end] != U' ';
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
        } while (!rest.empty() && lines.texts.size() < mostLines);
        lines.cut = !rest.empty() || next < paragraphs.size();
    }
    return lines;
}

std::u32string Typesetter::ending(std::u32string_view line, Typeface face, float limit) {
    std::u32string cut(line);
    for (;;) {
        cut += kEllipsis;
        if (cut.size() == 1 || width(cut, face) <= limit) return cut;
        cut.pop_back();
        // Back over the last character and any spaces before it.
        cut.pop_back();
        while (!cut.empty() && cut.back() == U' ') cut.pop_back();
    }
}

TextLayout Typesetter::layOut(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty() || !(style.size > 0)) return {};
    const std::u32string characters = decodeUtf8(text);
    std::vector<std::u32string_view> paragraphs;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        paragraphs.push_back(std::u32string_view(characters).substr(start, end - start));
        start = end + 1;
    }
    const float smallest = style.size * std::clamp(style.smallestScale, 0.05f, 1.0f);
    // In a box of some height, no more lines are broken than it holds and one to tell that they overflow.
    const auto linesHeld = [&](float size) -> std::size_t {
        if (!(box.y > 0)) return std::numeric_limits<std::size_t>::max();
        const float held = (box.y * kSlack / size - 1) / style.lineSpacing + 1;
        return held < 1 ? 1 : static_cast<std::size_t>(std::min(held, 1e6f));
    };

    TextLayout layout;
    Lines lines;
    for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
        const std::size_t held = linesHeld(size);
        lines =
            breakLines(paragraphs, style.face, style.wraps ? box.x / size : std::numeric_limits<float>::max(),
                       held == std::numeric_limits<std::size_t>::max() ? held : held + 1);
        layout.fontSize = size;
        layout.extent =
            size * Vec2{lines.widest, 1 + style.lineSpacing * static_cast<float>(lines.texts.size() - 1)};
        layout.overflows = layout.extent.x > box.x * kSlack || layout.extent.y > box.y * kSlack;
        if (size <= smallest || !(layout.overflows || lines.splitAWord)) break;
    }

    const float size = layout.fontSize;
    // What does not fit even at the smallest size is cut, and its last line ends in an ellipsis, so that
    // the text keeps to its box.
    std::u32string last;
    const std::size_t held = linesHeld(size);
    if (lines.texts.size() > held) {
        lines.texts.resize(held);
        lines.cut = true;
    }
    const float widthLimit = box.x > 0 ? box.x * kSlack / size : std::numeric_limits<float>::max();
    if (lines.cut || (!style.wraps && widthUpTo(lines.texts.back(), style.face, widthLimit) > widthLimit)) {
        std::u32string_view line = lines.texts.back();
        // A line far wider than the box is first cut to what could fit, so that no more of it is measured.
        line = line.substr(0, lineEnd(line, style.face, widthLimit));
        last = ending(line, style.face, widthLimit);
        lines.texts.back() = last;
        lines.widest = 0;
        for (const auto kept : lines.texts)
            lines.widest = std::max(lines.widest, widthUpTo(kept, style.face, widthLimit));
        layout.extent =
            size * Vec2{lines.widest, 1 + style.lineSpacing * static_cast<float>(lines.texts.size() - 1)};
        layout.overflows = true;
    }

    float top = layout.extent.y + (box.y - layout.extent.y) * style.alignment.y;
    for (const auto line : lines.texts) {
        float left = (box.x - width(line, style.face) * size) * style.alignment.x;
        for (GlyphRun& run : splitByFace(line, style.face)) {
            const float right = left + width(run) * size;
            run.size = size;
            layout.runs.push_back({std::move(run), {{left, top - size}, {right, top}}});
            left = right;
        }
        top -= size * style.lineSpacing;
    }
    return layout;
}

}  // namespace qh
