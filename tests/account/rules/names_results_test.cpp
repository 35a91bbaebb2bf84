/*
 * Checks the text rules around names, invitations and quiz results as plain functions, with no
 * screen or server. A typed name is first filtered to letters and digits, then tested against
 * limits that differ for saving, for keeping on closing and for posting; group names are
 * lower-cased as well. The invitation tests look at the encoded mail link, and the results tests
 * at the label and number format of each line.
 */
#include <gmock/gmock.h>

#include "account/rules/names.h"
#include "account/rules/results.h"

namespace qh::account {
namespace {

TEST(Names, KeepLettersAndDigitsOfEveryScriptUpToFourteen) {
    for (const auto& [typed, kept] : {
             // The element type of the list is deduced from this entry alone, since a bare braced
             // entry takes no part in deduction. Whichever entry comes first must therefore spell
             // out std::pair.
             std::pair{"Ada Lovelace, 1815!", "AdaLovelace181"},
             {"Zoë", "Zoë"},
             {"ÄÖÜéßçñ", "ÄÖÜéßçñ"},
             {"Ωmega", "Ωmega"},
             {"日本語テスト", "日本語テスト"},
             {"١٢٣", "١٢٣"},
             {"שלום עולם", "שלוםעולם"},
             // Vowel signs and the virama are marks that belong to their letters.
             {"हिन्दी", "हिन्दी"},
             {"ภาษาไทย", "ภาษาไทย"},
             {"abcdefghijklmnop", "abcdefghijklmn"},
             {"日本語日本語日本語日本語日本語", "日本語日本語日本語日本語日本"},
             // Controls, format characters (zero-width, bidirectional overrides), fillers and emoji go.
             {"A\u200bB\u202eC\u0085D\u2066E\ufeff", "ABCDE"},
             {"\u3164\u115fx\U0001F98A", "x"},
         }) {
        // Length counts characters rather than bytes: "AdaLovelace" is 11, so three digits of 1815
        // still fit, and fifteen Japanese characters lose just one.
        EXPECT_EQ(filterName(typed), kept) << typed;
    }
}

TEST(Names, AreSavedFromThreeCharactersAndKeptOnClosingFromOne) {
    struct Case {
        const char* name;
        bool savable;
        bool keepable;
    };
    // Two letters can be kept but not saved, which separates the two limits. Four spaces are long
    // enough for both and still fail, so length alone does not decide.
    for (const auto& [name, savable, keepable] :
         {Case{"", false, false}, Case{"ab", false, true}, Case{"abc", true, true},
          Case{"    ", false, false}, Case{"abcdefghijklmn", true, true}}) {
        EXPECT_EQ(isSavableName(name), savable) << name;
        EXPECT_EQ(isKeepableName(name), keepable) << name;
    }
}

TEST(Names, ArePostedFromOneToFourteenCharactersThatShowWithNoControlOrFormatCharacter) {
    for (const auto& [name, postable] :
         {std::pair{"", false}, std::pair{"A", true}, std::pair{"    ", false}, std::pair{"Zo\u00eb", true},
          std::pair{"abcdefghijklmn", true}, std::pair{"abcdefghijklmno", false}, std::pair{"a\tb", false},
          std::pair{"\xff\xfe", false}, std::pair{"日本語日本語日本語日本語日本", true},
          std::pair{"日本語日本語日本語日本語日本語", false}, std::pair{"\u200b", false},
          std::pair{"Ada\u202e", false}, std::pair{"\u0085Ada", false}, std::pair{"\u3164\u3164", false}}) {
        // Unlike filterName, this check repairs nothing: one tab, one format character or a byte
        // sequence that is not UTF-8 refuses the whole name.
        EXPECT_EQ(isPostableName(name), postable) << name;
    }
}

TEST(Names, OfGroupsAreLowerCasedInEveryScriptAndKeepTheirLength) {
    // The last entry is split into separate literals because a hex escape takes in all hex digits
    // after it, and B is one. Its stray byte passes through unchanged while the letter behind it
    // is still lower-cased.
    for (const auto& [typed, stored] : {
             std::pair{"Chess2027", "chess2027"},
             {"ÄRZTE", "ärzte"},
             {"ΩMEGA", "ωmega"},
             {"МОСКВА", "москва"},
             {"ԱՐԱՄ", "արամ"},
             // One letter for one, so that a name of fourteen stays within what a board takes.
             {"İSTANBUL", "istanbul"},
             {"日本語ß١٢٣", "日本語ß١٢٣"},
             {"a\xff"
              "B",
              "a\xff"
              "b"},
         }) {
        EXPECT_EQ(groupNameOf(typed), stored) << typed;
    }
}

TEST(Invitation, ListsTheGroupsAfterTheEncodedSite) {
    // The empty second group keeps its line and number, so "cards" stays Group 3.
    const std::string link = invitationLink("http://127.0.0.1:8080", {"chess", "", "cards"});
    EXPECT_THAT(link, testing::StartsWith("mailto:?subject=Quillharbor&body=I%20found"));
    EXPECT_THAT(link, testing::HasSubstr("Check%20it%20out%20at%20http%3A%2F%2F127.0.0.1%3A8080%0A%0AIf"));
    EXPECT_THAT(link,
                testing::EndsWith(
                    "Group%201:%20chess%0AGroup%202:%20%0AGroup%203:%20cards%0A%0AHave%20a%20great%20day!"));
    // Left as they are, the & and = of a group name would end the body field of the mail link and
    // start another.
    EXPECT_THAT(invitationLink("x", {"a&b=c", "", ""}), testing::HasSubstr("Group%201:%20a%26b%3Dc%0A"));
    // With no site to give, the sentence that would name it is left out.
    EXPECT_THAT(invitationLink("", {"chess", "", ""}),
                testing::StartsWith("mailto:?subject=Quillharbor&body=I%20found%20this%20great%20trivia%20and"
                                    "%20puzzle%20app%20called%20Quillharbor.%0A%0AIf%20you"));
}

TEST(ResultsLines, GiveEachLabelOneValue) {
    // The score 1234.6 is rounded to 1,235 before the thousands are grouped. The same 5000 is
    // labelled monthly for a daily result and yearly for a weekly one.
    const QuizResult result{"2030-01-31", 7, 10, 1234.6f, 5000, 12345};
    const auto today = resultsLines(ResultsKind::Today, result);
    EXPECT_EQ(today.title, "DAILY QUIZ RESULTS");
    EXPECT_EQ(today.date, "DATE: 2030-01-31");
    EXPECT_EQ(today.correct, "CORRECT: 7 / 10");
    EXPECT_EQ(today.score, "SCORE: 1,235");
    EXPECT_EQ(today.periodTotal, "MONTHLY: 5,000");
    EXPECT_EQ(today.lifetime, "LIFETIME: 12,345");

    EXPECT_EQ(resultsLines(ResultsKind::Yesterday, {}).title, "YESTERDAY'S RESULTS");
    // An empty result still gives complete lines, with a blank date and zero counts.
    EXPECT_EQ(resultsLines(ResultsKind::Yesterday, {}).date, "DATE: ");
    EXPECT_EQ(resultsLines(ResultsKind::Yesterday, {}).correct, "CORRECT: 0 / 0");
    const auto lastWeek = resultsLines(ResultsKind::LastWeek, result);
    EXPECT_EQ(lastWeek.title, "WEEKLY QUIZ RESULTS");
    EXPECT_EQ(lastWeek.date, "DATE: LAST WEEK");
    EXPECT_EQ(lastWeek.periodTotal, "YEARLY: 5,000");
}

}  // namespace
}  // namespace qh::account
