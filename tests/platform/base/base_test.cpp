/*
 * Pins down the platform's base helpers with small exact cases: numbers, dates, text encoding,
 * random ranges, transforms and files. The cases sit on the edges, such as halves, overflow, leap
 * days and broken bytes, since other code relies on the same answer everywhere.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/geometry.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

TEST(Numbers, AreShownAndRoundedTheSameEverywhere) {
    EXPECT_EQ(formatN0(1234567.5), "1,234,568");
    // The sign is not counted as a digit; otherwise a comma would follow the minus.
    EXPECT_EQ(formatN0(-123456), "-123,456");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(formatN0(-0.2), "0");
    // 0.25 is exact in binary, so this is a true half, and it goes up. roundToEven below would
    // choose the even neighbour instead.
    EXPECT_EQ(formatFixed(0.25, 1), "0.3");
    EXPECT_EQ(formatGeneral(0.1f), "0.1");
    EXPECT_EQ(formatGeneral(3), "3");
    EXPECT_EQ(formatGeneral(1e7f), "1E+07");
    EXPECT_EQ(roundToEven(2.5), 2);
    EXPECT_EQ(roundToEven(3.5), 4);
    EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(parseInt(" +12\n"), 12);
    // The last of these is one more than INT_MAX.
    for (const char* bad : {"", "2.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_FALSE(parseFloat("nan"));
}

TEST(DateTime, FormatsAndParsesPatterns) {
    const DateTime time(2028, 2, 29, 0, 7, 9);
    // Lower-case mm stands for minutes and hh for the twelve-hour clock, so the month's place
    // shows 07 and midnight shows 12.
    EXPECT_EQ(time.format("yyyymmddhhmmss"), "20280729120709");
    EXPECT_EQ(time.plusDays(1).format("ddd yyyy-MMM-dd"), "Wed 2028-Mar-01");
    EXPECT_EQ(DateTime::parse("2028-02-29T00:07:09", "yyyy-MM-ddTHH:mm:ss"), time);
    // In turn: no leap day in 2027, zeros, a month of one digit, the wrong separator, and a sign
    // in place of a digit.
    for (const char* bad : {"2027-02-29", "0000-00-00", "2027-1-01", "2027/01/01", "2027-+1-01"}) {
        EXPECT_FALSE(DateTime::parse(bad, "yyyy-MM-dd")) << bad;
    }
}

TEST(Strings, Utf8SurvivesARoundTripAndRubbishIsReplaced) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€🪶")), "aé€🪶");
    // The first pair is an overlong form and the second a euro sign cut short. Each becomes one
    // replacement character, not one for each byte.
    EXPECT_EQ(decodeUtf8("\xC0\x80|\xE2\x82"), U"\uFFFD|\uFFFD");
    EXPECT_EQ(percentEncode("a b&é"), "a%20b%26%C3%A9");
}

TEST(Strings, ShortenedCutsAtACharacterAndEndsInAnEllipsis) {
    EXPECT_EQ(shortened("abc", 3), "abc");
    // The ellipsis counts towards the limit, so two letters remain of three.
    EXPECT_EQ(shortened("abcd", 3), "ab\u2026");
    // Counted in characters, never cut inside one.
    EXPECT_EQ(shortened("é€🪶", 3), "é€🪶");
    EXPECT_EQ(shortened("é€🪶x", 3), "é€\u2026");
    EXPECT_EQ(shortened("abc", 0), "");
}

TEST(Random, CoversExactlyItsRange) {
    Random random(7);
    std::set<int> seen;
    // The upper bound is excluded, so 3 must never turn up.
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

TEST(Affine, InverseUndoesIt) {
    // The point (1, 0) is scaled to (2, 0), turned to (0, 2) and then moved to (3, 6). Another
    // order would give another point.
    const Affine transform = Affine::from({3, 4}, 90, {2, 5});
    EXPECT_LT(glm::distance(transform * Vec2{1, 0}, Vec2{3, 6}), 1e-4f);
    EXPECT_LT(glm::distance(transform.inverse() * Vec2{3, 6}, Vec2{1, 0}), 1e-4f);
}

TEST(Files, NamesStayInsideTheirFolder) {
    EXPECT_EQ(pathInside("/data", "/save.dat"), "/data/save.dat");
    // The third name goes down one folder and then up two, so a check of its beginning alone would
    // miss it.
    for (const char* bad : {"", "../x", "a/../../x", "/.."}) EXPECT_FALSE(pathInside("/data", bad)) << bad;
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierCopy) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "save";
    for (const char* contents : {"first", "second"}) {
        ASSERT_TRUE(writeFileAtomically(path, contents));
        ASSERT_TRUE(setFileAside(path));
    }
    EXPECT_EQ(readFile(folder.path() / "save.damaged"), "first");
    EXPECT_EQ(readFile(folder.path() / "save.damaged-2"), "second");
}

TEST(Numbers, PercentagesRoundTheirHalvesToEvenExactly) {
    // 23 of 40 is 57.5 and goes up to 58, while 109 of 200 is 54.5 and goes down to 54. A whole of
    // 0 gives 0 and is not divided by.
    for (const auto& [part, whole, percent] : {std::tuple{23, 40, 58},
                                               {109, 200, 54},
                                               {1, 8, 12},
                                               {3, 8, 38},
                                               {1, 3, 33},
                                               {2, 3, 67},
                                               {0, 5, 0},
                                               {5, 0, 0},
                                               {7, 7, 100}}) {
        EXPECT_EQ(percentOf(part, whole), percent) << part << "/" << whole;
    }
}

}  // namespace
}  // namespace qh
