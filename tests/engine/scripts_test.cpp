#include <gmock/gmock.h>

#include <SDL.h>

#include <map>
#include <set>

#include "driver/driver.h"
#include "kit/fields.h"
#include "kit/page.h"
#include "platform/base/strings.h"
#include "platform/sdl/fonts.h"

namespace qh {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Sample {
    const char* script;
    const char* text;
    /// Whether the text face has none of its letters.
    bool needsAnotherFont;
};

const Sample kSamples[] = {
    {"Chinese", "北京是中国的首都", true},
    {"Japanese", "東京は日本の首都、カタカナ", true},
    {"Korean", "서울은 한국의 수도", true},
    {"Arabic", "القاهرة عاصمة مصر", true},
    {"Hebrew", "ירושלים היא עיר עתיקה", true},
    {"Hindi", "नई दिल्ली भारत की राजधानी है", true},
    {"Thai", "กรุงเทพมหานคร เมืองหลวง", true},
    {"Cyrillic", "Москва — столица России", false},
    {"mixed", "Emoji 🦊🏛️ and 日本語 and العربية", true},
};

/// The run's pixels, as coverage from 0 to 255, row by row.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<int> alpha;

    bool operator==(const Coverage&) const = default;
    int inked() const {
        return static_cast<int>(std::ranges::count_if(alpha, [](int each) { return each > 0; }));
    }
};

Coverage coverageOf(SDL_Surface* surface) {
    Coverage coverage;
    if (surface == nullptr) return coverage;
    coverage.width = surface->w;
    coverage.height = surface->h;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &r, &g, &b, &a);
            coverage.alpha.push_back(a);
        }
    }
    SDL_UnlockSurface(surface);
    return coverage;
}

class Scripts : public testing::Test {
protected:
    Coverage drawn(const GlyphRun& run, float size = 40) {
        return coverageOf(fonts.rasterise(run, size).get());
    }
    float width(const std::string& text, bool rightToLeft) {
        return fonts.width({.text = text, .fallback = arabic, .rightToLeft = rightToLeft});
    }

    Driver driver;
    sdl::Fonts fonts;
    std::uint16_t arabic = fonts.fallbackFor(U'\u0628');
};

// Each letter of each script is drawn from a font that has it, never as "?" or as the box of a missing
// glyph, and the text keeps to its box.
TEST_F(Scripts, EveryLetterIsDrawnFromAFontThatHasIt) {
    for (const auto& [script, text, needsAnotherFont] : kSamples) {
        SCOPED_TRACE(script);
        for (const Typeface face : {Typeface::Medium, Typeface::ExtraBold}) {
            const Vec2 box{320, 120};
            const TextLayout layout = typesetter().layOut(text, {.size = 28, .face = face}, box);
            EXPECT_FALSE(layout.overflows);
            bool fellBack = false;
            for (const auto& [run, rect] : layout.runs) {
                EXPECT_THAT(run.text, Not(HasSubstr("?")));
                for (const char32_t character : decodeUtf8(run.text)) {
                    const bool has = run.fallback != 0 ? fonts.fallbackHasGlyph(run.fallback, character)
                                                       : fonts.hasGlyph(run.face, character);
                    EXPECT_TRUE(has) << encodeUtf8({&character, 1}) << " in " << run.text;
                }
                fellBack |= run.fallback != 0;
                EXPECT_GE(rect.min.x, -0.5f);
                EXPECT_LE(rect.max.x, box.x + 0.5f);
                // Every run but a space shows ink, and the fonts for other scripts sit on the text face's
                // baseline: their pictures are as tall as its line or taller, never shorter.
                const Coverage picture = drawn(run);
                if (run.text.find_first_not_of(' ') != std::string::npos) {
                    EXPECT_GT(picture.inked(), 0) << run.text;
                }
                if (run.fallback != 0) {
                    EXPECT_GE(picture.height, drawn({.text = "x", .face = run.face}).height);
                }
            }
            EXPECT_EQ(fellBack, needsAnotherFont);
        }
    }
}

// Runs of text that is written right to left are put right to left, among text that is not, and the
// paragraph's direction is that of most of its letters.
TEST_F(Scripts, RightToLeftTextRunsRightToLeft) {
    struct Case {
        const char* text;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"abc שלום def", {"abc ", "שלום", " def"}},
        {"שלום abc עולם", {"עולם", " ", "abc", " ", "שלום"}},
        {"مصر 2024", {"2024", " ", "مصر"}},
        {"القاهرة (Cairo) is the capital", {"القاهرة", " (Cairo) is the capital"}},
    };
    for (const auto& [text, seen] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = typesetter().layOut(text, {.size = 22, .wraps = false}, {600, 40});
        std::vector<std::string> order;
        float left = -1;
        for (const auto& [run, rect] : layout.runs) {
            order.push_back(run.text);
            EXPECT_GE(rect.min.x, left);
            left = rect.min.x;
            const char32_t first = decodeUtf8(run.text)[0];
            if (first >= 0x590 && first < 0x700) {
                EXPECT_TRUE(run.rightToLeft) << run.text;
            }
            if (first < 0x80 && std::isalnum(static_cast<int>(first)) != 0) {
                EXPECT_FALSE(run.rightToLeft) << run.text;
            }
        }
        EXPECT_EQ(order, seen);
    }

    // Cut to its box, a line of Arabic ends in an ellipsis at its left, where it stops reading.
    const TextLayout cut = typesetter().layOut("القاهرة هي عاصمة مصر وأكبر مدنها",
                                               {.size = 22, .wraps = false, .smallestScale = 1}, {120, 40});
    ASSERT_FALSE(cut.runs.empty());
    EXPECT_TRUE(cut.overflows);
    EXPECT_EQ(cut.runs.front().glyphs.text, "\u2026");
    EXPECT_EQ(cut.runs.back().glyphs.text, "القاهرة");
    for (const auto& [run, rect] : cut.runs) EXPECT_LE(rect.max.x, 120.5f) << run.text;
}

// Chinese and Japanese have no spaces: their lines break between letters at full size, never before a
// closing sign, and the marks of Thai and Hindi stay on the line of their letter when a word must split.
TEST_F(Scripts, LinesBreakBetweenChineseAndJapaneseLettersAndKeepMarksWithTheirLetters) {
    const std::string texts[] = {"北京是中华人民共和国的首都，也是全国的政治、文化和国际交往中心。",
                                 "東京は日本の首都であり、世界でも有数の大都市です。人口は約千四百万人。"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const TextLayout layout = typesetter().layOut(text, {.size = 24}, {300, 400});
        EXPECT_FALSE(layout.overflows);
        EXPECT_FLOAT_EQ(layout.fontSize, 24);
        std::map<float, std::string> lines;
        for (const auto& [run, rect] : layout.runs) lines[-rect.min.y] += run.text;
        EXPECT_GE(lines.size(), 3u);
        for (const auto& [top, line] : lines) {
            EXPECT_FALSE(line.starts_with("，") || line.starts_with("、") || line.starts_with("。")) << line;
        }
    }
    // At every width, so that some break would fall before a mark.
    const char* kThaiAndHindi[] = {"กรุงเทพมหานครอมรรัตนโกสินทร์มหินทรายุธยามหาดิลก",
                                   "अन्तर्राष्ट्रीयकरणविरोधीआन्दोलनकारीसंगठनकीराजधानी"};
    for (float width = 60; width < 200; width += 3) {
        for (std::size_t which = 0; which < 2; ++which) {
            const TextLayout thai = typesetter().layOut(kThaiAndHindi[which], {.size = 24}, {width, 400});
            std::map<float, std::string> lines;
            for (const auto& [run, rect] : thai.runs) lines[-rect.min.y] += run.text;
            EXPECT_GE(lines.size(), 2u);
            for (const auto& [top, line] : lines) {
                const char32_t first = decodeUtf8(line)[0];
                EXPECT_FALSE(first == U'\u0e31' || (first >= U'\u0e34' && first <= U'\u0e3a') ||
                             (first >= U'\u0e47' && first <= U'\u0e4e') ||
                             (first >= U'\u093a' && first <= U'\u094f'))
                    << line << " at " << width;
            }
        }
    }
}

// Thai, Lao, Khmer and Burmese put no spaces between words: a long sentence wraps between its words at full
// size, as a dictionary finds them, and is neither shrunk nor split inside a word.
TEST_F(Scripts, LinesOfThaiLaoKhmerAndBurmeseBreakBetweenWordsAtFullSize) {
    struct Sentence {
        std::vector<std::string> words;
    };
    const Sentence sentences[] = {
        {{"กรุงเทพมหานคร", "เป็น", "เมือง", "หลวง", "ของ", "ประเทศ", "ไทย", "และ", "เป็น", "เมือง", "ที่", "ใหญ่",
          "ที่สุด"}},
        {{"ປະເທດ", "ລາວ", "ມີ", "ນະຄອນຫຼວງ", "ວຽງຈັນ"}},
        {{"ភ្នំពេញ", "គឺជា", "រាជធានី", "នៃ", "ប្រទេស", "កម្ពុជា"}},
    };
    for (const Sentence& sentence : sentences) {
        std::string text;
        std::set<std::size_t> wordStarts;
        for (const std::string& word : sentence.words) {
            wordStarts.insert(text.size());
            text += word;
        }
        SCOPED_TRACE(text);
        for (const float width : {200.0f, 260.0f, 320.0f}) {
            const TextLayout layout = typesetter().layOut(text, {.size = 24}, {width, 600});
            EXPECT_FALSE(layout.overflows) << width;
            EXPECT_FLOAT_EQ(layout.fontSize, 24) << width;
            std::map<float, std::string> lines;
            for (const auto& [run, rect] : layout.runs) lines[-rect.min.y] += run.text;
            if (width == 200) {
                EXPECT_GE(lines.size(), 2u);
            }
            std::string joined;
            for (const auto& [top, line] : lines) {
                EXPECT_TRUE(wordStarts.contains(joined.size())) << line << " at " << width;
                joined += line;
            }
            EXPECT_EQ(joined, text);
        }
    }
}

// Hebrew's first letter is drawn rightmost, and Arabic letters join: shaped, a word of four is far narrower
// than the same letters standing alone.
TEST_F(Scripts, HebrewIsDrawnRightToLeftAndArabicIsShaped) {
    const std::uint16_t hebrew = fonts.fallbackFor(U'\u05e9');
    ASSERT_NE(hebrew, 0);
    const Coverage rightToLeft = drawn({.text = "שלום", .fallback = hebrew, .rightToLeft = true});
    EXPECT_GT(rightToLeft.inked(), 0);
    EXPECT_EQ(rightToLeft, drawn({.text = "םולש", .fallback = hebrew}));
    EXPECT_NE(rightToLeft, drawn({.text = "שלום", .fallback = hebrew}));

    ASSERT_NE(arabic, 0);
    EXPECT_LT(width("بببب", true), 0.7f * 4 * width("ب", true));
    EXPECT_LT(drawn({.text = "بببب", .fallback = arabic, .rightToLeft = true}).width,
              drawn({.text = "ب ب ب ب", .fallback = arabic, .rightToLeft = true}).width * 0.7f);
}

// In a field of Hebrew, the caret goes where it is tapped and the arrows move it the way they point: the
// start of the text is at its right.
TEST_F(Scripts, TheCaretInAFieldOfRightToLeftTextFollowsItsDirection) {
    driver.engine().scenes.define("Fixture", [](Scene& scene) {
        const auto page = kit::gamePage(kit::themedCanvas(scene), {.title = "Names"});
        kit::sized(kit::textField(kit::card(page.board, "Card"), "Name", "Nickname"), 64);
    });
    driver.open("fixture");
    driver.click("Name");
    driver.type("שלום");
    const Rect text = driver.item("Name/Text").rect;
    // Just inside the left end of the word, which is its end.
    driver.tap({text.min.x + 2, text.center().y});
    driver.type("ם");
    driver.key(Key::Home);
    driver.key(Key::Left);
    driver.type("א");
    EXPECT_EQ(driver.item("Name/Text").text, "שאלוםם");
    // Just inside its right end, which is its start.
    const float width = typesetter().width(decodeUtf8("שאלוםם"), Typeface::Medium) * 24;
    driver.tap({text.min.x + width - 2, text.center().y});
    driver.type("ב");
    EXPECT_EQ(driver.item("Name/Text").text, "בשאלוםם");
}

}  // namespace
}  // namespace qh
