/*
 * Builds the hangman scene in one pass and hands the pieces to the game controller. The page comes
 * first, then the controller, because the topics hang under its node and the buttons bind their
 * clicks to it. After that each view is built and its handle stored in a field of the controller,
 * which is how the game reaches its texts, keys and pictures. The keyboard's landscape layout is
 * added once both board and keyboard exist.
 */
#include "games/words/hangman/hangman_scene.h"

#include "core/scene_names.h"
#include "core/sound_manager_ms.h"
#include "games/words/hangman/hangman_drawing.h"
#include "games/words/hangman/hangman_game.h"
#include "kit/help_overlay.h"
#include "kit/key_rows.h"
#include "kit/page.h"
#include "platform/animation/tween.h"
#include "platform/graphics/canvas.h"
#include "platform/storage/resources.h"
#include "platform/ui/layout.h"

namespace qh::hangman {
namespace {

// A fourth row would also need a place in the array in addKeyboard and in the controlsHeight of
// buildHangmanScene, which both count three.
constexpr const char* kKeyRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float kKeyGap = 6;
constexpr float kKeyHeight = 52;

const kit::Help kHelp{{{"🔤", "Tap letters, or type them, to guess the hidden word."},
                       {"✏️", "Every wrong letter adds a line to the drawing."},
                       {"🏆", "Find the whole word before the drawing is finished."}},
                      kFirstLaunchKey};

// Falls back to an empty JSON array when the topics text cannot be had, so the game is left
// without topics and the scene is still built.
void addTopics(Node& parent, HMGameController& game) {
    Node& holder = parent.addChild("Topics");
    for (Topic& topic : parseTopics(resources().text(kTopicsFile).value_or("[]"))) {
        // The node takes its name here, before the next line moves the topic's strings away.
        Node& node = holder.addChild(topic.topic);
        game.topics.emplace_back(node.add<HMTopics>(std::move(topic)));
    }
}

// The callback runs for each letter and ties the button, its label and the two result colours into
// one HMLetterButton, which joins game.keys in the order the keys are made.
Node& addKeyboard(Node& parent, HMGameController& game) {
    constexpr std::string_view rows[] = {kKeyRows[0], kKeyRows[1], kKeyRows[2]};
    return kit::keyRows(
        parent, "KeyBoardObj", rows, {kKeyHeight, kKeyGap}, [&game](Node& line, std::string_view letter) {
            Button& button = kit::keyButton(line, "Key" + std::string(letter), std::string(letter));
            // A disabled key stays at four fifths of its opacity, so its letter and its result
            // colour remain readable.
            button.node().get<kit::ControlFeedback>()->disabledOpacity = 0.8f;
            auto& key = button.node().add<HMLetterButton>();
            key.UIText = kit::labelOf(button);
            key.button = button;
            key.wrongLetterColor = kit::kRed;
            key.rightLetterColor = kit::kTeal;
            game.keys.emplace_back(key);
        });
}

// Stages are added in ascending order, so hangmanStates[i] holds the picture built for stage i.
// The winning picture is kept apart under its own handle and must not be counted as a stage.
void addDrawing(Node& board, HMGameController& game) {
    Node& drawing = kit::area(board, "Drawing");
    for (int stage = 0; stage < HangmanPicture::kStages; ++stage) {
        Node& picture = kit::area(drawing, "Stage" + std::to_string(stage));
        picture.add<HangmanPicture>(stage, false);
        game.hangmanStates.emplace_back(picture);
    }
    Node& win = kit::area(drawing, "hangmanWin");
    win.add<HangmanPicture>(0, true);
    game.hangmanWin = win;
}

/// Once the game widens its keyboard for landscape play, the keys grow leftwards out of their column by half
/// again, and the board beside them gives up that room.
void widenKeyboard(const kit::GamePage& page, HMGameController& game) {
    // The layout keeps the controller and the keyboard by handle and does nothing once either is
    // gone. The board and controls are held by plain reference, so they have to live as long as
    // the page node that runs the layout.
    Handle<HMGameController> controller = game;
    Handle<Node> keys = game.KeyBoardObj;
    Node& board = page.board;
    Node& controls = page.controls;
    page.node.add<CustomLayout>([controller, keys, &board, &controls](Node& self) {
        if (!controller || !keys) return;
        if (!controller->keyboardWidened() || !Canvas::landscape()) {
            // Sets the keys back to their own column, which undoes an earlier widening when the
            // canvas leaves landscape.
            keys->anchors = Anchors::fill();
            return;
        }
        // For a column 300 wide and a scale of 1.5 this is 150. As a negative left inset it pushes
        // the left edge out by 150 while the right edge stays in place.
        const float extra = controls.size().x * (kLandscapeKeyboardScale - 1);
        keys->anchors = Anchors::fill(Insets{-extra, 0, 0, 0});
        const Node::Placement placed = board.placeIn(self.rect());
        Rect room{placed.toParent * placed.rect.min, placed.toParent * placed.rect.max};
        room.max.x -= extra;
        board.anchors = Anchors::exactly(room, self.rect());
    });
}

/// Bobs beside the next button while it shows, to point the way on.
class Bobbing : public Component {
protected:
    void onEnable() override { start(bob(node())); }

private:
    // The shift alternates between 8 and 0, since 8 - 8 is 0 and 8 - 0 is 8. Each wait lasts as
    // long as its move, so one move ends before the next starts. The handle is tested again after
    // each wait, because the arrow may be destroyed in the meantime.
    static Task bob(Handle<Node> arrow) {
        for (float shift = 8; arrow; shift = 8 - shift) {
            animate(*arrow).moveTo({shift, 0}, {0.35f, Ease::InOutSine});
            co_await seconds(0.35f);
        }
    }
};

}  // namespace

void buildHangmanScene(Scene& scene) {
    Node& canvas = kit::themedCanvas(scene);
    // The controls are as high as three key rows and the two gaps between them: 3 * 52 + 2 * 6 =
    // 168.
    const auto page =
        kit::gamePage(canvas, {.title = "Hangman", .controlsHeight = 3 * kKeyHeight + 2 * kKeyGap});
    addGameSound(page.bar.node);
    Button& help = kit::iconButton(page.bar.node, "Help", kit::icon::kHelpOutline);

    auto& game = scene.add("HMGameController").add<HMGameController>();
    page.bar.back.onClick(game, [] { scenes().load(scene_name::kHome); });
    addTopics(game.node(), game);

    game.WinScore = kit::statTile(page.stats, "WinScore", "GAMES WON", "WIN: 0");
    game.LoseScore = kit::statTile(page.stats, "LoseScore", "GAMES LOST", "LOSS: 0");
    game.UILettersLeft = kit::statTile(page.stats, "UILettersLeft", "LETTERS LEFT", "0");

    Node& board = kit::column(page.board, "Play", kit::kGap);
    game.UITopicText = kit::sized(kit::label(board, "UITopicText", "", kit::kTitle), 40);
    addDrawing(board, game);
    Node& word = kit::sized(kit::area(board, "UISolveText"), 64);
    auto& slots = word.add<WordSlots>();
    slots.slotColor = kit::kMuted;
    slots.letterColor = kit::kInk;
    game.UISolveText = slots;
    game.UISolutionText = kit::sized(kit::label(board, "UISolutionText", "", kit::kLabel, kit::kRed), 30);

    game.KeyBoardObj = addKeyboard(page.controls, game);
    game.CanvasObj = page.node;
    // Has to follow the assignment of KeyBoardObj, because widenKeyboard copies that handle when
    // it is called. Copied too early it would be null, and the layout would return without doing
    // anything.
    widenKeyboard(page, game);

    Button& next =
        kit::button(page.actions, "UINextButton", {"New word", kit::icon::kRefresh, kit::Emphasis::Primary});
    next.onClick(game, &HMGameController::Restart);
    game.UINextButton = next;
    Text& arrow = kit::glyph(next.node(), "NewGameStartArrow", "👉", 30);
    arrow.node().anchors = Anchors::pinned({0, 0.5f}, {44, 44}, {14, 0});
    arrow.node().add<Bobbing>();
    game.NewGameStartArrow = arrow.node();

    const auto overlay = kit::helpOverlay(canvas, "HangTutorial", kHelp);
    help.onClick(overlay.dialog, &kit::Dialog::show);
    game.HangMantutorial = overlay.dialog.node();
}

}  // namespace qh::hangman
