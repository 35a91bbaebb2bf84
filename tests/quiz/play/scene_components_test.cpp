/*
 * Runs scene components inside real scenes rather than on their own: a test registers a builder
 * under a scene name, opens that scene through the driver, lets time pass with waits and then
 * reads components, stored preferences or the active scene. A builder runs as part of opening its
 * scene, so the handles it fills by reference are of use only after the open call. Music,
 * switches, scene buttons and the local file loader get small scenes of their own. Two full
 * quizzes on a sample set then check the ends by time and by score.
 */
#include "quiz/play/scene_components.h"
#include "kit/page.h"
#include "platform/scene/clock.h"
#include "platform/storage/resources.h"
#include "platform/ui/layout.h"
#include "quiz/play/category.h"
#include "quiz/play/kvr_dynamic_xml.h"
#include "quiz/play/quiz_page.h"
#include "quiz_fixture.h"

namespace qh::quiz {
namespace {

class SceneParts : public QuizPlay {
protected:
    // Starts the app on first use, because the scene registry is reached through the driver, which
    // is null until then. Tests can therefore define scenes before opening one without a separate
    // start call.
    void define(const std::string& name, SceneManager::Builder builder) {
        if (!driver) startApp();
        driver->engine().scenes.define(name, std::move(builder));
    }

    static void addMusic(Scene& scene, const char* clip) {
        Node& node = scene.add("Music");
        // music() finds sources by this tag, not by the node's name, so a piece without it would
        // go uncounted.
        node.tag = "Music";
        node.add<AudioSource>().clip = resources().clip(clip);
        node.add<KVRGlobalMusic>();
    }

    // Searches the active scene afresh on each call, so the size of the result tells how many
    // pieces are alive at that moment: one in normal play, two while one fades into another.
    std::vector<AudioSource*> music() {
        std::vector<AudioSource*> sources;
        for (Node* node : scenes().active().findAllWithTag("Music"))
            sources.push_back(node->get<AudioSource>());
        return sources;
    }
};

TEST_F(SceneParts, MusicCarriesOnAcrossScenesAndAnotherPieceFadesIn) {
    define("CalmA", [](Scene& scene) { addMusic(scene, "Sounds/music_calm"); });
    define("CalmB", [](Scene& scene) { addMusic(scene, "Sounds/music_calm"); });
    define("Quiz", [](Scene& scene) { addMusic(scene, "Sounds/music_quiz"); });
    driver->open("CalmA");
    driver->wait(0.5);
    // The address is kept so that the check after the next scene change can tell the same playing
    // source from a new one with the same clip.
    AudioSource* calm = music().at(0);
    driver->open("CalmB");
    driver->wait(0.1);
    // CalmB's builder adds a Music node of its own, so a count of one means that the newcomer with
    // the same clip gave way.
    ASSERT_EQ(music().size(), 1u);
    EXPECT_EQ(music()[0], calm);
    EXPECT_TRUE(calm->isPlaying());

    driver->open("Quiz");
    driver->wait(0.5);
    ASSERT_EQ(music().size(), 2u);
    // Halfway through a fade of about one second the old piece is near half volume; the tolerance
    // of 0.1 leaves room for frame steps. After 0.5 + 0.7 = 1.2 seconds its node is gone, so calm
    // must not be read from there on.
    EXPECT_NEAR(calm->volume(), 0.5f, 0.1f);
    driver->wait(0.7);
    ASSERT_EQ(music().size(), 1u);
    EXPECT_EQ(music()[0]->clip.name, resources().clip("Sounds/music_quiz").name);
    EXPECT_EQ(music()[0]->volume(), 1);

    prefs().setInt(key::kMuted, 1);
    // Muting is written straight to the preferences here, so the source gets frames in which to
    // notice the change.
    driver->frames();
    EXPECT_EQ(music()[0]->volume(), 0);
}

TEST_F(SceneParts, TheSwitchesKeepTheirKeysAndTheGridFollowsTheScreen) {
    struct Shape {
        Vec2 screen;
        bool landscape;
    };
    // A square screen counts as landscape. A height of zero must give false even though 800 is
    // greater than 0, so a plain comparison of width with height is not enough.
    for (const auto& [screen, landscape] : {Shape{{1080, 1920}, false}, Shape{{1920, 1080}, true},
                                            Shape{{1000, 1000}, true}, Shape{{800, 0}, false}}) {
        EXPECT_EQ(KVRDynamicGrid::isLandscape(screen), landscape) << screen.x << "x" << screen.y;
    }

    Handle<KVRToggleSound> sound;
    Handle<TalkingBTN> talking;
    Handle<AudioSource> source;
    Handle<Button> locked;
    Handle<Button> unlocked;
    define("Parts", [&](Scene& scene) {
        source = scene.add("Source").add<AudioSource>();
        auto& toggle = scene.add("Sound").add<KVRToggleSound>();
        toggle.soundObject = source;
        sound = toggle;
        talking = scene.add("Talking").add<TalkingBTN>();
        // Both buttons are built alike and differ in the record they look at. The Text child is
        // needed because the locked button's message is read from it below.
        for (const auto& [name, record] :
             {std::pair{"Locked", "LowRecord"}, std::pair{"Open", "HighRecord"}}) {
            Node& node = scene.add(name);
            Button& button = node.add<Button>();
            node.addChild("Text").add<Text>("Play", TextStyle{}, kBlack);
            node.add<KVRLockLevelButton>().recordName = record;
            (std::string(name) == "Locked" ? locked : unlocked) = button;
        }
    });
    // The two records lie on either side of the limit of 1000: 999.5 must stay locked and 1000
    // must open. Rounding the score before comparing would turn 999.5 into 1000 and open the first
    // button too.
    open("Parts",
         {{"ZedaziziroroRerar", 0}, {"QHistalking", 1}, {"LowRecord", 999.5f}, {"HighRecord", 1000.0f}});
    EXPECT_EQ(source->volume(), 1);
    sound->ToggleSound();
    EXPECT_EQ(prefs().getInt(key::kMuted), 1);
    // No frame runs between the press and this check, so ToggleSound itself has to silence the
    // source.
    EXPECT_EQ(source->volume(), 0);
    sound->ToggleSound();
    EXPECT_EQ(prefs().getInt(key::kMuted), 0);

    // QHistalking is stored as 1 and the button comes up in its talkingOff state, so 1 stands for
    // off. One press then leaves kReadingOff at 0.
    EXPECT_EQ(talking->state(), talking->talkingOff);
    talking->ToggleTalkingBTN();
    EXPECT_EQ(prefs().getInt(key::kReadingOff), 0);

    EXPECT_FALSE(locked->interactable);
    EXPECT_EQ(locked->node().find("Text")->get<Text>()->text, "Get 1000 points in Single Player");
    EXPECT_TRUE(unlocked->interactable);
}

TEST_F(SceneParts, ASceneButtonOpensItsSceneASecondLaterEvenDuringAPause) {
    Handle<KVRLoadLevel> loader;
    define("Menu", [&](Scene& scene) {
        // The pause sets the time scale to 0, so a delay counted in scaled time would never run
        // out.
        scene.add("Pause").add<KVRPause>();
        auto& load = scene.add("Load").add<KVRLoadLevel>();
        load.levelName = "CS_GameCategoryChallenge";
        loader = load;
    });
    driver->open("Menu");
    EXPECT_EQ(appClock().timeScale, 0);
    loader->LoadLevel();
    // The waits enclose the one-second delay: at 0.9 seconds the menu is still active, at 0.9 +
    // 0.2 = 1.1 the new scene is.
    driver->wait(0.9);
    EXPECT_EQ(scenes().activeName(), "Menu");
    driver->wait(0.2);
    EXPECT_EQ(scenes().activeName(), "CS_GameCategoryChallenge");
    EXPECT_THAT(driver->takeEffects().analytics, testing::Contains("CS_GameCategoryChallenge"));
}

TEST_F(SceneParts, ALocalSetIsReadFromAFileAddress) {
    // The file has to exist before the scene opens, since the loader reads it once the scene is
    // running.
    ASSERT_TRUE(writeFileAtomically(data.path() / "local.xml", sampleSet()));
    Handle<KVRGameController> controller;
    Handle<KVRDynamicXML> loader;
    define("LocalQuiz", [&](Scene& scene) {
        Node& node = scene.add("GameController");
        controller = node.add<KVRGameController>(KVRGameController::Settings{.numberOfPlayers = 1});
        auto& xml = scene.add("Loader").add<KVRDynamicXML>();
        xml.addressType = KVRDynamicXML::AddressType::Local;
        xml.xmlAddress = data.path().string() + "/";
        xml.CorrectXMLURL = "local";
        loader = xml;
    });
    driver->open("LocalQuiz");
    driver->wait(1.5);
    EXPECT_EQ(loader->lastAddress(), "file:///" + data.path().string() + "/local.xml");
    EXPECT_FALSE(loader->failed());
    EXPECT_EQ(controller->questions().size(), 3u);
    // This list is static, so it is read through the class and holds the loaded questions apart
    // from the controller's own copy.
    EXPECT_EQ(KVRDynamicXML::questionsFromAddress.size(), 3u);
}

}  // namespace
}  // namespace qh::quiz

namespace qh::quiz {
namespace {

/// A quiz of the sample questions, played from a category on the controller's own object.
KVRGameController& sampleQuiz(Scene& scene, KVRGameController::Settings settings) {
    // Builds the canvas, page, result panels and category in that order, since the later parts
    // attach to the earlier ones. The returned controller belongs to the scene.
    Node& canvas = kit::themedCanvas(scene);
    QuizPage page = quizPage(canvas, "Test", std::move(settings));
    Dialog& over = resultPanel(canvas, "GameOverCanvas", "", "Over", "");
    Dialog& won = resultPanel(canvas, "VictoryCanvas", "", "Won", "");
    // The quiz shows its end through these two views, and the panel titles Over and Won are what
    // the tests look for on screen.
    page.controller.views.gameOverCanvas = over;
    page.controller.views.victoryCanvas = won;
    auto& category = page.controller.node().add<Category>();
    // The completion mark is stored under this name, as SampleCompleted, whereas the high score
    // goes by the scene's name, as TargetHighScore.
    category.categoryName = "Sample";
    (void)category.LoadXml(sampleSet(6), false);
    return page.controller;
}

TEST_F(SceneParts, AWholeQuizTimerRunsOutAndAScoreTargetEndsTheQuizEarly) {
    define("Timed", [](Scene& scene) {
        sampleQuiz(scene,
                   {.numberOfPlayers = 1, .dontRepeatQuestions = false, .globalTime = 10, .timeBonus = 5});
    });
    driver->open("Timed");
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    answer(true);
    // The remaining time is kept in settings.globalTime itself. The right answer adds the bonus:
    // 10 seconds less the little already spent, plus 5, must still exceed 14.
    EXPECT_FLOAT_EQ(quiz().timeLeft(), quiz().settings.globalTime);
    EXPECT_GT(quiz().timeLeft(), 14);
    moveOn();
    // At most 10 + 5 = 15 seconds can be left, so 16 run the clock out. Losing this way must leave
    // the category uncompleted.
    driver->wait(16);
    EXPECT_TRUE(quiz().isGameOver());
    EXPECT_TRUE(driver->shows("Over"));
    EXPECT_EQ(prefs().getInt("SampleCompleted"), 0);

    // Two right answers bring the score to 300 and so to the target. With ten right answers asked
    // for per group, the group cannot be what ends the quiz this early.
    define("Target", [](Scene& scene) {
        sampleQuiz(scene, {.numberOfPlayers = 1,
                           .questionsPerGroup = 10,
                           .dontRepeatQuestions = false,
                           .scoreToVictory = 300});
    });
    driver->open("Target");
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    answer(true);
    moveOn();
    answer(true);
    driver->wait(1.5);
    EXPECT_TRUE(driver->shows("Won"));
    EXPECT_EQ(quiz().round().correctAnswers(), 2);
    EXPECT_EQ(prefs().getInt("SampleCompleted"), 1);
    EXPECT_EQ(prefs().getFloat("TargetHighScore"), 300);
}

}  // namespace
}  // namespace qh::quiz
