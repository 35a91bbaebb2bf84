/*
 * Drives the sign-up panel on the home screen the way a player would, by pressing, typing and
 * answering alerts, and then checks what the store holds. A new player goes from the welcome
 * through the nickname and the rules to the group setup, while a signed-up player finds the panel
 * closed and gets it back through its node. The last test also posts scores before and after a
 * change of nickname, to show that the boards follow the player id. Typed text is added to what a
 * field already holds, which several expected names rely on.
 */
#include "account/account_keys.h"
#include "account_fixture.h"

namespace qh::account {
namespace {

// Answers the alert with its positive button, so the steps after it meet an open screen. The
// assertion ends just this helper when no alert shows; the calling test carries on.
void expectAlert(Device& device, const std::string& title) {
    ASSERT_NE(alerts().showing(), nullptr) << title;
    EXPECT_EQ(alerts().showing()->title, title);
    device.press(alerts().showing()->positive.label);
}

TEST(SignUp, TakesANewPlayerFromTheWelcomeToTheGroupSetup) {
    Device device;
    // The id is stored before the scene opens, and the sign-up mark is left unset, which is what
    // brings up the welcome.
    device.store().setString(key::kPlayerId, "20300314093000-1");
    device.open(scene_name::kHome);
    EXPECT_TRUE(device.shows("WelcomeScreen"));
    device.press("Get started");
    EXPECT_FALSE(device.shows("WelcomeScreen"));
    EXPECT_FALSE(device.shows("CancelBTN"));

    device.press("textName");
    // The comma and the space are dropped, which leaves "ab", one character short of the three a
    // saved name needs.
    device.driver.type("a, b");
    device.press("SubmitBTN");
    expectAlert(device, "Invalid Name");
    EXPECT_EQ(device.store().getInt(key::kSignupDone), 0);

    device.press("textName");
    // The refused "ab" is still in the field, so this makes "abc0123456789xyz", and the limit of
    // fourteen cuts off the final "yz".
    device.driver.type("c0123456789xyz");
    // Takes away the effects gathered so far, so that the event found below comes from this
    // submit.
    device.driver.takeEffects();
    device.press("SubmitBTN");
    EXPECT_EQ(device.store().getString(key::kNickname), "abc0123456789x");
    EXPECT_EQ(device.store().getInt(key::kSignupDone), 1);
    EXPECT_THAT(device.driver.takeEffects().analytics, testing::Contains("New User Created"));
    expectAlert(device, "Hello abc0123456789x");

    EXPECT_TRUE(device.shows("RuleScreen"));
    device.press("Got it");
    EXPECT_EQ(device.store().getInt(key::kRulesRead), 1);
    ASSERT_TRUE(device.shows("friendgroupsetup"));
    EXPECT_EQ(device.text("FriendGroupPlace2"), "Enter Group 2 Name");

    // Saved here, a group is in the code at once, so the next weekly quiz posts under it too.
    device.press("FriendGroup2");
    device.driver.type("Cards");
    device.press("BTNSaveGroup2");
    expectAlert(device, "SAVED");
    // Slot 2 of the panel is index 1 in the store, and the name is kept in lower case.
    EXPECT_EQ(device.store().getString(key::kFriendGroups[1]), "cards");
    EXPECT_EQ(device.store().getInt(key::kGroupUnlocked[1]), 1);
    EXPECT_EQ(device.store().getInt(key::kGroupCode), 2);
    device.press("Done");
    expectAlert(device, "SAVED");
    device.driver.frames();
    EXPECT_FALSE(device.shows("FirstSignup"));
}

TEST(SignUp, ChangesTheNicknameAndTheRankingChoiceLater) {
    Device device;
    device.store().setInt(key::kSignupDone, 1);
    device.store().setInt(key::kRulesRead, 1);
    device.store().setString(key::kNickname, "Ada");
    device.open(scene_name::kHome);
    EXPECT_FALSE(device.shows("FirstSignup"));

    // A signed-up player does not get the panel on opening, so the test switches its node on. In
    // this state it offers a Cancel button, which the first sign-up lacks.
    device.signup->node().setActive(true);
    device.driver.frames();
    EXPECT_TRUE(device.shows("CancelBTN"));
    EXPECT_EQ(device.text("textName/Text"), "Ada");
    device.press("OnlineScoring");
    EXPECT_EQ(device.store().getInt(key::kOptedOut), 1);
    device.press("OnlineScoring");
    EXPECT_EQ(device.store().getInt(key::kOptedOut), 0);
    // The third press leaves the player opted out, which the reopened panel is checked against
    // further down.
    device.press("OnlineScoring");
    device.press("textName");
    device.driver.type("Lovelace");
    device.driver.takeEffects();
    device.press("SubmitBTN");
    EXPECT_EQ(device.store().getString(key::kNickname), "AdaLovelace");
    EXPECT_THAT(device.driver.takeEffects().analytics, testing::Not(testing::Contains("New User Created")));
    expectAlert(device, "Hello AdaLovelace");
    device.driver.frames();
    EXPECT_FALSE(device.shows("RuleScreen"));
    EXPECT_FALSE(device.shows("FirstSignup"));

    // An opted-out player's toggle shows off when the panel opens again.
    device.open(scene_name::kHome);
    device.signup->node().setActive(true);
    device.driver.frames();
    EXPECT_FALSE(device.signup->views.OnlineScoring->isOn());
    device.press("Cancel");
    device.driver.frames();
    EXPECT_FALSE(device.shows("FirstSignup"));
}

TEST(SignUp, TheNameFieldsTakeLettersAndDigitsOfEveryScript) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    for (const auto& [typed, saved] :
         {Case{"ÄÖÜéßçñ", "ÄÖÜéßçñ"}, Case{"日本語テスト", "日本語テスト"}, Case{"١٢٣", "١٢٣"},
          Case{"Ωmega", "Ωmega"}, Case{"\u200b\u202eمرحبا\u2066", "مرحبا"}}) {
        Device device;
        device.store().setInt(key::kSignupDone, 1);
        device.store().setInt(key::kRulesRead, 1);
        // With an empty nickname the field starts blank, so the saved name is exactly what the
        // filter leaves of the typed text.
        device.store().setString(key::kNickname, "");
        device.open(scene_name::kHome);
        device.signup->node().setActive(true);
        device.driver.frames();
        device.press("textName");
        device.driver.type(typed);
        device.press("SubmitBTN");
        EXPECT_EQ(device.store().getString(key::kNickname), saved) << typed;
        expectAlert(device, "Hello " + saved);
    }

    // A name of nothing that shows is refused, even where it is long enough.
    Device device;
    device.store().setString(key::kPlayerId, "20300314093000-1");
    device.open(scene_name::kHome);
    device.press("Get started");
    device.press("textName");
    device.driver.type("\u200b\u200b\u200b\u3164\u3164\u3164");
    device.press("SubmitBTN");
    expectAlert(device, "Invalid Name");
    device.press("textName");
    // The saved name is "Zoë" alone, so none of the six invisible characters typed before it
    // remained.
    device.driver.type("Zoë");
    device.press("SubmitBTN");
    expectAlert(device, "Hello Zoë");
    device.press("Got it");
    ASSERT_TRUE(device.shows("friendgroupsetup"));
    device.press("FriendGroup1");
    device.driver.type("東京クラブ");
    device.press("BTNSaveGroup1");
    expectAlert(device, "SAVED");
    EXPECT_EQ(device.store().getString(key::kFriendGroups[0]), "東京クラブ");
}

TEST(SignUp, ANewNicknameKeepsThePlayerIdSoTheBoardsListThePlayerOnce) {
    Device device;
    // Both submits need the same id: entries are stored under it, and a second id would put a
    // second row on the month board.
    device.keepDaily("tester", "20300314093000-1", 1000, 1000);
    device.store().setInt(key::kRulesRead, 1);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    ASSERT_TRUE(device.driver.net().auth().currentUser());

    device.open(scene_name::kHome);
    device.signup->node().setActive(true);
    device.driver.frames();
    device.press("textName");
    device.driver.type("2");
    device.press("SubmitBTN");
    expectAlert(device, "Hello tester2");
    EXPECT_EQ(device.store().getString(key::kPlayerId), "20300314093000-1");

    // Moves the stored play date on by a day and raises the month's total, so the second submit
    // has something new to post.
    device.store().setString(key::kDailyPlayedOn, "2030-03-15");
    device.store().setFloat(key::kMonthlyScore, 1900);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    const auto month = device.read("MQ-203003/all", "userScoreMonthlySort");
    // One row under the old key with the new name means that the entry was overwritten, not added.
    ASSERT_EQ(month.size(), 1u);
    EXPECT_EQ(month[0].key, "20300314093000-1");
    EXPECT_EQ(month[0].text("userName"), "tester2");
}

}  // namespace
}  // namespace qh::account
