#include "platform/graphics/typesetter.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <limits>

#include "platform/base/strings.h"

namespace qh {
namespace {

constexpr char32_t kShowAsEmoji = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kNonJoiner = 0x200C;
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

/// The zero-width characters that only steer how text joins, breaks, runs or looks, and show nothing
/// themselves.
bool isInvisible(char32_t character) {
    return (character >= 0x200B && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x2069) || character == 0xFEFF ||
           (character >= 0xFE00 && character <= 0xFE0E) || (character >= 0xE0100 && character <= 0xE01EF);
}

/// A letter written right to left, or a mark that starts such a stretch.
bool startsRightToLeft(char32_t character) {
    // Every such letter and mark lies above Hebrew's first.
    if (character < 0x590) return false;
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RLE ||
           type == FRIBIDI_TYPE_RLO || type == FRIBIDI_TYPE_RLI;
}

bool isMark(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

/// Chinese and Japanese, which put no spaces between words: a line may break beside any of their letters.
bool isWide(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFF60) || (character >= 0x20000 && character <= 0x3FFFF);
}

/// Thai, Lao, Khmer and Burmese, which also put no spaces between words but may break only between them,
/// as a dictionary of each finds them.
bool needsDictionary(char32_t character) {
    return (character >= 0x0E00 && character <= 0x0EFF) || (character >= 0x1000 && character <= 0x109F) ||
           (character >= 0x1780 && character <= 0x17FF) || (character >= 0x19E0 && character <= 0x19FF) ||
           (character >= 0xA9E0 && character <= 0xA9FF) || (character >= 0xAA60 && character <= 0xAA7F);
}

/// Where a line may break with no space: beside a wide letter, but not before a mark, a closing sign or a
/// small kana, nor after an opening sign.
bool breaksBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNoneBefore =
        U"、。，．・：；？！）」』】〉》〕｝ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    constexpr std::u32string_view kNoneAfter = U"（「『【〈《〔｛";
    return (isWide(before) || isWide(after)) && after != U' ' && !isMark(after) &&
           kNoneBefore.find(after) == std::u32string_view::npos &&
           kNoneAfter.find(before) == std::u32string_view::npos;
}

/// The levels of the bidirectional algorithm, one a character, and the paragraph's own direction; none for
/// a paragraph with nothing in it that runs right to left, which is the most of them.
struct Direction {
    std::vector<std::uint8_t> levels;
    bool rightToLeft = false;
};

Direction directionOf(std::u32string_view paragraph) {
    if (std::ranges::none_of(paragraph, startsRightToLeft)) return {};
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    const auto* characters = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // A paragraph runs as most of its letters do, so that a sentence that starts with a name in another
    // script still reads in its own direction; where they are even, its first letter decides.
    const auto count = [&](auto isOfKind) { return std::ranges::count_if(types, isOfKind); };
    const auto rightToLeft =
        count([](FriBidiCharType type) { return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type); });
    const auto leftToRight =
        count([](FriBidiCharType type) { return FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_RTL(type); });
    FriBidiParType base = rightToLeft > leftToRight   ? FRIBIDI_PAR_RTL
                          : leftToRight > rightToLeft ? FRIBIDI_PAR_LTR
                                                      : FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0)
        return {};
    return {{levels.begin(), levels.end()}, FRIBIDI_IS_RTL(base) != 0};
}

/// From the highest level down to the lowest odd one, each stretch of runs at that level or above turns
/// around, which puts the runs in the order in which they are seen.
void reorder(std::vector<GlyphRun>& runs, std::vector<std::uint8_t>& levels) {
    if (runs.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(levels);
    for (int level = highest; level >= (lowest | 1); --level) {
        for (std::size_t start = 0; start < runs.size();) {
            if (levels[start] < level) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < runs.size() && levels[end] >= level) ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(start),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(start),
                         levels.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
    }
}

}  // namespace

bool runsRightToLeft(std::u32string_view text) {
    return directionOf(text).rightToLeft;
}

void Typesetter::findWordsOf(std::u32string_view paragraph) {
    wordsOf_ = paragraph.data();
    wordStarts_ = nullptr;
    if (!needsDictionary_) return;
    const auto [found, added] = wordStartsOf_.try_emplace(paragraph.data());
    wordStarts_ = &found->second;
    if (!added || std::ranges::none_of(paragraph, needsDictionary)) return;
    std::u16string units;
    std::vector<std::size_t> characterAt;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const auto character = static_cast<UChar32>(paragraph[i]);
        const std::size_t length = U16_LENGTH(character);
        characterAt.insert(characterAt.end(), length, i);
        if (length == 1) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(U16_LEAD(character));
            units += static_cast<char16_t>(U16_TRAIL(character));
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(units.data()),
                                       static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status)) return;
    std::vector<std::uint8_t>& starts = found->second;
    starts.assign(paragraph.size(), 0);
    for (int32_t at = ubrk_first(breaks); at != UBRK_DONE; at = ubrk_next(breaks)) {
        if (at > 0 && static_cast<std::size_t>(at) < units.size())
            starts[characterAt[static_cast<std::size_t>(at)]] = 1;
    }
    ubrk_close(breaks);
}

bool Typesetter::breaksBefore(const char32_t* at) const {
    if (wordStarts_ != nullptr && !wordStarts_->empty() && at > wordsOf_ &&
        (needsDictionary(at[-1]) || needsDictionary(at[0]))) {
        const auto index = static_cast<std::size_t>(at - wordsOf_);
        return index < wordStarts_->size() && (*wordStarts_)[index] != 0;
    }
    return breaksBetween(at[-1], at[0]);
}

std::size_t Typesetter::wordBreak(std::u32string_view paragraph, std::size_t word, std::size_t stop) const {
    constexpr char32_t kFirstWide = 0x2E80;
    const bool dictionary = wordStarts_ != nullptr && !wordStarts_->empty();
    for (std::size_t i = word + 1; i < stop; ++i) {
        const char32_t character = paragraph[i];
        if (character == U' ') return i;
        if ((dictionary || character >= kFirstWide || paragraph[i - 1] >= kFirstWide) &&
            breaksBefore(&paragraph[i]))
            return i;
    }
    return std::u32string_view::npos;
}

Typeface Typesetter::faceFor(char32_t character, Typeface preferred) {
    if (isIcon(character)) return Typeface::Icons;
    const bool onlyEmoji = character >= 0x1F000 || !metrics_.hasGlyph(preferred, character);
    return onlyEmoji && metrics_.hasGlyph(Typeface::Emoji, character) ? Typeface::Emoji : preferred;
}

std::vector<GlyphRun> Typesetter::splitByFace(std::u32string_view text, Typeface face,
                                              std::span<const std::uint8_t> levels,
                                              std::vector<std::uint8_t>* runLevels) {
    std::vector<GlyphRun> runs;
    bool rightToLeft = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i] < U' ' ? U' ' : text[i];
        if (character == kShowAsEmoji) continue;
        const bool afterEmoji = !runs.empty() && runs.back().face == Typeface::Emoji;
        const bool afterFallback = !runs.empty() && runs.back().fallback != 0;
        // Joiners shape the letters on either side of them, as Persian and the scripts of India ask.
        if ((character == kJoiner || character == kNonJoiner) && afterFallback) {
            runs.back().text += encodeUtf8({&character, 1});
            continue;
        }
        if (character == kJoiner ? !afterEmoji : isInvisible(character)) continue;

        Typeface chosen = face;
        std::uint16_t fallback = 0;
        // A mark stays with the letter that it sits on, where that letter's font has it.
        if (afterFallback && fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM &&
            metrics_.fallbackHasGlyph(runs.back().fallback, character)) {
            fallback = runs.back().fallback;
        } else {
            const bool forced = character == kJoiner || (i + 1 < text.size() && text[i + 1] == kShowAsEmoji);
            chosen = forced ? Typeface::Emoji : faceFor(character, face);
            if (!metrics_.hasGlyph(chosen, character)) {
                chosen = face;
                fallback = metrics_.fallbackFor(character);
                if (fallback == 0) character = U'?';
            }
        }

        std::uint8_t level = 0;
        if (!levels.empty()) {
            level = levels[i];
            rightToLeft = (level & 1) != 0;
        } else if (startsRightToLeft(character)) {
            rightToLeft = true;
        } else if (rightToLeft && FRIBIDI_IS_STRONG(fribidi_get_bidi_type(character))) {
            rightToLeft = false;
        }
        if (runs.empty() || runs.back().face != chosen || runs.back().fallback != fallback ||
            runs.back().rightToLeft != rightToLeft || (runLevels != nullptr && runLevels->back() != level)) {
            runs.push_back({.face = chosen, .fallback = fallback, .rightToLeft = rightToLeft});
            if (runLevels != nullptr) runLevels->push_back(level);
        }
        runs.back().text += encodeUtf8({&character, 1});
    }
    return runs;
}

float Typesetter::width(const GlyphRun& run) {
    if (widths_.size() > kMostCachedWidths) widths_.clear();
    const auto [entry, added] = widths_.try_emplace({run.face, run.fallback, run.rightToLeft, run.text});
    if (added) entry->second = metrics_.width(run);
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
        const std::size_t space = wordBreak(paragraph, word, stop);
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
    // A mark stays on the line of the letter that it belongs to.
    while (fits > 1 && isMark(paragraph[fits])) --fits;
    return fits;
}

Typesetter::Lines Typesetter::breakLines(const std::vector<std::u32string_view>& paragraphs, Typeface face,
                                         float limit, std::size_t mostLines) {
    Lines lines;
    for (std::size_t next = 0; next < paragraphs.size() && lines.texts.size() < mostLines;) {
        auto rest = paragraphs[next++];
        findWordsOf(rest);
        do {
            const auto end = lineEnd(rest, face, limit);
            auto line = rest.substr(0, end);
            line = line.substr(0, line.find_last_not_of(U' ') + 1);
            lines.texts.push_back(line);
            lines.places.emplace_back(next - 1,
                                      static_cast<std::size_t>(line.data() - paragraphs[next - 1].data()));
            lines.widest = std::max(lines.widest, widthUpTo(line, face, limit));
            lines.splitAWord |=
                end < rest.size() && rest[end] != U' ' && !(end > 0 && breaksBefore(&rest[end]));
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

namespace {

/// In a box of some height, the lines that it holds at this size; any number in a box of no height.
std::size_t linesHeld(const TextStyle& style, Vec2 box, float size) {
    if (!(box.y > 0)) return std::numeric_limits<std::size_t>::max();
    const float held = (box.y * kSlack / size - 1) / style.lineSpacing + 1;
    return held < 1 ? 1 : static_cast<std::size_t>(std::min(held, 1e6f));
}

}  // namespace

Typesetter::Lines Typesetter::fittedLines(const std::vector<std::u32string_view>& paragraphs,
                                          const TextStyle& style, Vec2 box, TextLayout& layout) {
    const float smallest = style.size * std::clamp(style.smallestScale, 0.05f, 1.0f);
    Lines lines;
    for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
        // No more lines are broken than the box holds and one to tell that they overflow.
        const std::size_t held = linesHeld(style, box, size);
        lines =
            breakLines(paragraphs, style.face, style.wraps ? box.x / size : std::numeric_limits<float>::max(),
                       held == std::numeric_limits<std::size_t>::max() ? held : held + 1);
        layout.fontSize = size;
        layout.extent =
            size * Vec2{lines.widest, 1 + style.lineSpacing * static_cast<float>(lines.texts.size() - 1)};
        layout.overflows = layout.extent.x > box.x * kSlack || layout.extent.y > box.y * kSlack;
        if (size <= smallest || !(layout.overflows || lines.splitAWord)) break;
    }
    return lines;
}

void Typesetter::cutToBox(Lines& lines, const TextStyle& style, Vec2 box, TextLayout& layout,
                          std::u32string& last) {
    const float size = layout.fontSize;
    const std::size_t held = linesHeld(style, box, size);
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
}

TextLayout Typesetter::layOut(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty() || !(style.size > 0)) return {};
    const std::u32string characters = decodeUtf8(text);
    // Most text has no letters of the scripts that need a dictionary to find their words, and is not looked
    // through for them on every try at a size.
    wordStartsOf_.clear();
    needsDictionary_ = std::ranges::any_of(characters, needsDictionary);
    std::vector<std::u32string_view> paragraphs;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        paragraphs.push_back(std::u32string_view(characters).substr(start, end - start));
        start = end + 1;
    }
    TextLayout layout;
    Lines lines = fittedLines(paragraphs, style, box, layout);
    std::u32string last;
    cutToBox(lines, style, box, layout, last);
    const float size = layout.fontSize;

    std::vector<Direction> directions;
    directions.reserve(paragraphs.size());
    for (const auto paragraph : paragraphs) directions.push_back(directionOf(paragraph));

    float top = layout.extent.y + (box.y - layout.extent.y) * style.alignment.y;
    std::vector<std::uint8_t> levels;
    std::vector<std::uint8_t> runLevels;
    for (std::size_t i = 0; i < lines.texts.size(); ++i) {
        const auto line = lines.texts[i];
        const auto [paragraph, start] = lines.places[i];
        const Direction& direction = directions[paragraph];
        levels.clear();
        if (!direction.levels.empty()) {
            // An ellipsis that ends a cut line runs in the paragraph's direction, after its last word.
            const std::size_t own =
                !last.empty() && i + 1 == lines.texts.size() ? line.size() - 1 : line.size();
            levels.assign(line.size(), direction.rightToLeft ? 1 : 0);
            for (std::size_t at = 0; at < own && start + at < direction.levels.size(); ++at)
                levels[at] = direction.levels[start + at];
        }
        float left = (box.x - width(line, style.face) * size) * style.alignment.x;
        runLevels.clear();
        std::vector<GlyphRun> runs =
            splitByFace(line, style.face, levels, levels.empty() ? nullptr : &runLevels);
        if (!levels.empty()) reorder(runs, runLevels);
        for (GlyphRun& run : runs) {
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
