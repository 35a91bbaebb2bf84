#pragma once

#include <map>
#include <span>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/draw_list.h"

namespace qh {

/// Alignments as fractions of the rectangle, like pivots.
namespace align {
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
}  // namespace align

struct TextStyle {
    float size = 22;
    Typeface face = Typeface::Medium;
    Vec2 alignment = align::kCenter;
    bool wraps = true;
    /// How far the text may shrink to fit, as a share of `size`; 1 forbids it.
    float smallestScale = 0.5f;
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

/// Text broken into lines and runs, in a box whose bottom left corner is the origin.
struct TextLayout {
    struct Run {
        GlyphRun glyphs;
        Rect rect;
    };

    std::vector<Run> runs;
    Vec2 extent{0};
    float fontSize = 0;
    bool overflows = false;
};

/// Whether a paragraph of this text runs right to left: as most of its letters do, or where they are even,
/// as its first letter does.
bool runsRightToLeft(std::u32string_view text);

/// Wraps, shrinks and aligns UTF-8 text, taking icons and emoji from their own fonts and other scripts from
/// the fonts that stand in for the text face; text written right to left runs so, by the bidirectional
/// algorithm.
class Typesetter {
public:
    explicit Typesetter(FontMetrics& metrics) : metrics_(metrics) {}

    TextLayout layOut(std::string_view text, const TextStyle& style, Vec2 box);
    /// On one line, at a font size of 1.
    float width(std::u32string_view text, Typeface face);

private:
    struct Lines {
        std::vector<std::u32string_view> texts;
        /// Of each line, its paragraph and where it starts in it.
        std::vector<std::pair<std::size_t, std::size_t>> places;
        float widest = 0;
        bool splitAWord = false;
        /// Text was left over after the most lines asked for.
        bool cut = false;
    };

    /// Runs of one face and direction, in reading order. With no levels, each run takes the direction of
    /// its letters, which is how it is measured.
    std::vector<GlyphRun> splitByFace(std::u32string_view text, Typeface face,
                                      std::span<const std::uint8_t> levels = {},
                                      std::vector<std::uint8_t>* runLevels = nullptr);
    Typeface faceFor(char32_t character, Typeface preferred);
    float width(const GlyphRun& run);
    /// Its width, or, when that is over the limit, the width of a part of it that already is.
    float widthUpTo(std::u32string_view text, Typeface face, float limit);
    /// The end of the word that starts at `word`, and the width from `from` to it; or, when that width is
    /// over `room`, a point inside the word where it already is.
    std::size_t wordEnd(std::u32string_view paragraph, std::size_t from, std::size_t word, Typeface face,
                        float room, float& measured);
    Lines breakLines(const std::vector<std::u32string_view>& paragraphs, Typeface face, float limit,
                     std::size_t mostLines);
    /// The lines at the largest size, down to the smallest that the style allows, at which they fit the box;
    /// the layout gets that size, its extent and whether it still overflows.
    Lines fittedLines(const std::vector<std::u32string_view>& paragraphs, const TextStyle& style, Vec2 box,
                      TextLayout& layout);
    /// Cuts what does not fit even at the smallest size, ending its last line in an ellipsis: that line is
    /// held in `last`, which the lines then view (and which stays empty when nothing was cut).
    void cutToBox(Lines& lines, const TextStyle& style, Vec2 box, TextLayout& layout, std::u32string& last);
    /// The line shortened until it fits with an ellipsis after it.
    std::u32string ending(std::u32string_view line, Typeface face, float limit);
    std::size_t lineEnd(std::u32string_view paragraph, Typeface face, float limit);
    /// Finds where the words of a paragraph in a script that puts no spaces between them start.
    void findWordsOf(std::u32string_view paragraph);
    /// Whether a line may break before this letter of the paragraph last given to `findWordsOf`, with no
    /// space.
    bool breaksBefore(const char32_t* at) const;
    /// The end of the word that starts at `word`, looked for before `stop`: a space, or a break between
    /// letters.
    std::size_t wordBreak(std::u32string_view paragraph, std::size_t word, std::size_t stop) const;

    FontMetrics& metrics_;
    std::map<std::tuple<Typeface, std::uint16_t, bool, std::string>, float> widths_;
    /// Of the text being laid out, whether it has letters of a script that needs a dictionary, and where
    /// the words of each of its paragraphs start, found once for all the sizes tried.
    bool needsDictionary_ = false;
    std::unordered_map<const char32_t*, std::vector<std::uint8_t>> wordStartsOf_;
    const char32_t* wordsOf_ = nullptr;
    const std::vector<std::uint8_t>* wordStarts_ = nullptr;
};

}  // namespace qh
