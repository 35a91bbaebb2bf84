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

/// After the last whole word that fits, or inside the first word when not even that does.
std::size_t Typesetter::lineEnd(std::u32string_view paragraph, Typeface face, float limit) {
    std::size_t end = 0;
    for (float used = 0; end < paragraph.size();) {
        const auto word = paragraph.find_first_not_of(U' ', end);
        if (word == kNone) return paragraph.size();
        const auto next = std::min(paragraph.find(U' ', word), paragraph.size());
        used += width(paragraph.substr(end, next - end), face);
        if (used > limit) break;
        end = next;
    }
    if (end > 0 || paragraph.empty()) return end;
    for (end = 1; end < paragraph.size() && width(paragraph.substr(0, end + 1), face) <= limit;) ++end;
    return end;
}

Typesetter::Lines Typesetter::breakLines(std::u32string_view text, Typeface face, float limit) {
    Lines lines;
    for (std::size_t start = 0; start <= text.size();) {
        auto rest = text.substr(start, text.find(U'\n', start) - start);
        start += rest.size() + 1;
        do {
            const auto end = lineEnd(rest, face, limit);
            auto line = rest.substr(0, end);
            line = line.substr(0, line.find_last_not_of(U' ') + 1);
            lines.texts.push_back(line);
            lines.widest = std::max(lines.widest, width(line, face));
            lines.splitAWord |= end < rest.size() && rest[end] != U' ';
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

TextLayout Typesetter::layOut(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty() || !(style.size > 0)) return {};
    const std::u32string characters = decodeUtf8(text);
    const float smallest = style.size * std::clamp(style.smallestScale, 0.05f, 1.0f);

    TextLayout layout;
    Lines lines;
    for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
        lines = breakLines(characters, style.face,
                           style.wraps ? box.x / size : std::numeric_limits<float>::max());
        layout.fontSize = size;
        layout.extent =
            size * Vec2{lines.widest, 1 + style.lineSpacing * static_cast<float>(lines.texts.size() - 1)};
        layout.overflows = layout.extent.x > box.x * kSlack || layout.extent.y > box.y * kSlack;
        if (size <= smallest || !(layout.overflows || lines.splitAWord)) break;
    }

    const float size = layout.fontSize;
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
