/*
 * Builds the node trees of the results canvas, the friend-group editor and the sign-up pages, and
 * binds their buttons to the components that run them. Each builder makes its nodes first and
 * collects handles to them in a Views or GroupFields struct, which is then moved into the
 * component. Only after that are the buttons bound, either by a path looked up in the finished
 * tree or through a reference kept from building. Node names are therefore part of the wiring: a
 * name changed in a builder must be changed in the paths too.
 */
#include "account/account_scenes.h"

#include <fmt/format.h>

#include "account/quiet_sound.h"
#include "account/rules/names.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "kit/back_key.h"
#include "kit/dialog.h"
#include "kit/fields.h"
#include "kit/page.h"
#include "platform/animation/tween.h"
#include "platform/base/strings.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/services.h"
#include "platform/storage/preferences.h"

namespace qh::account {
namespace {

constexpr float kRowHeight = 52;
constexpr float kFieldHeight = 60;
constexpr TextStyle kTabLabel{18, Typeface::SemiBold};
// Shared by the nickname field and the three group fields, so a change to the limit or the
// accepted characters reaches both the sign-up and the group editors.
const TextInput::Settings kNameInput{.limit = kLongestName, .accepts = isNameCharacter};

/// Fades its node in, and lifts it a little into place, whenever it is shown.
class Appear : public Component {
public:
    // A lift of 12 starts the node 12 units below its place; 0 leaves only the fade, as the
    // results canvas uses it.
    explicit Appear(float lift = 12) : lift_(lift) {}

protected:
    void onEnable() override {
        // The start values are set before the tweens begin, so each showing runs from the
        // beginning. The move ends at {0, 0}, so a node with this component cannot keep a position
        // offset of its own.
        node().opacity = 0;
        node().position = {0, -lift_};
        animate(node()).fadeTo(1, {0.2f, Ease::OutQuad, true});
        animate(node()).moveTo({0, 0}, {0.25f, Ease::OutCubic, true});
    }

private:
    float lift_;
};

// Ignores case in the scene's name. The answer holds for the moment of the call: addScores asks
// once, while it builds, to decide whether the back key may close its pages.
bool onHomeScreen() {
    return equalsIgnoringCase(scenes().activeName(), scene_name::kHome);
}

/// A shield over the whole canvas, with the page colour, that takes every touch beneath it.
Node& overlay(Node& canvas, std::string name, const kit::Palette& palette) {
    Node& node = kit::area(canvas, std::move(name));
    node.add<Image>(palette.page);
    node.add<PointerTarget>();
    node.add<kit::Themed>(palette);
    return node;
}

void defineRow(Scene& scene) {
    // Registers the recipe for a row and makes none yet. The three cells start empty and are told
    // apart by their names.
    scene.defineTemplate("LeaderBoardCard", [](Node& row) {
        row.add<Extent>(kRowHeight);
        Node& cells = kit::row(row, "Cells", kit::kGap, Insets::symmetric(4, 0));
        // A long name shrinks to as little as 0.4 of its size, 22 down to 8.8, instead of
        // wrapping, because the row's height is fixed at 52.
        const TextStyle fitted{.size = 22, .alignment = align::kLeft, .wraps = false, .smallestScale = 0.4f};
        kit::sized(kit::label(cells, "rank", "", kit::aligned(kit::kLabel, align::kCenter), kit::kMuted), 40);
        // The name takes the width that the fixed cells leave, 40 for the rank and 120 for the
        // score, so the columns line up from row to row.
        kit::sized(kit::label(cells, "username", "", fitted), 0, 1);
        kit::sized(kit::label(cells, "score", "", kit::aligned(kit::kLabel, align::kRight)), 120);
        row.addChild("Line", Anchors::bottom(1)).add<Image>(kit::kLine);
    });
}

/// A board tab: ink, teal while its board is in the list.
Button& tab(Node& parent, std::string name, std::string text) {
    Button& made =
        kit::button(parent, std::move(name), {std::move(text), {}, kit::Emphasis::Strong, kTabLabel});
    return made;
}

void buildResults(Node& layer, PlayerScores::Views& views) {
    // The lines of fixed height use 24 + 60 + 34 + 1 = 119 of the 236; the row of totals has no
    // height of its own and takes what the gaps and insets leave. A taller line here squeezes the
    // totals.
    Node& summary = kit::sized(kit::card(layer, "Summary", 4, Insets::symmetric(20, 16)), 236);
    const TextStyle centred = kit::aligned(kit::kBody, align::kCenter);
    views.DatePlayed =
        kit::sized(kit::label(summary, "DatePlayed", kDateLabel, kit::kCaption, kit::kMuted), 24);
    views.scoreText =
        kit::sized(kit::label(summary, "scoreText", kScoreLabel, {.size = 40, .face = Typeface::Bold}), 60);
    views.correctText = kit::sized(kit::label(summary, "correctText", kCorrectLabel, centred), 34);
    summary.addChild("Line").add<Extent>(1).node().add<Image>(kit::kLine);
    Node& totals = kit::sized(kit::row(summary, "Totals"), 0, 1);
    const TextStyle total{.size = 18, .face = Typeface::SemiBold};
    views.monthlyScore = kit::label(totals, "monthlyScore", "MONTHLY: 0", total, kit::kMuted);
    views.lifeTimeScore = kit::label(totals, "lifeTimeScore", "LIFETIME: 0", total, kit::kMuted);

    Node& ranks = kit::sized(kit::row(layer, "Ranks"), 76);
    // Makes one tile and hands back two handles: the text through the reference parameter, the
    // tile itself as the result. The initial text, with its "…", stands until a rank is written.
    const auto rankTile = [&](std::string name, std::string textName, Handle<Text>& text,
                              const char* initial) {
        Node& tile = kit::row(ranks, std::move(name), 6, Insets::symmetric(12, 6));
        kit::raise(tile).color = kit::kInk;
        kit::sized(kit::glyph(tile, "Icon", kit::icon::kEmojiEvents, 26, kit::kAmber), 28);
        text =
            kit::label(tile, std::move(textName), initial, {.size = 20, .face = Typeface::Bold}, kit::kAmber);
        return Handle<Node>(tile);
    };
    views.dailyRank = rankTile("dailyRank", "userRank", views.userRank, "RANK(D): …");
    views.monthlyRank = rankTile("monthlyRank", "monthlyRanktext", views.monthlyRanktext, "RANK(M): …");

    Node& compete = kit::sized(kit::card(layer, "Compete", 8), 176);
    kit::paragraph(compete, "Why",
                   "You are playing off the boards. Take part to see your rank among all players.", centred);
    // This handle holds the whole card, not the button of the same name inside it, so hiding it
    // takes the explanation away as well. The card's node is called "Compete", so a path lookup
    // for "CompeteOnBtN" still reaches the button.
    views.CompeteOnBtN = compete;
    kit::sized(kit::button(compete, "CompeteOnBtN",
                           {"Compete for a ranking", kit::icon::kEmojiEvents, kit::Emphasis::Primary}),
               kit::kButtonHeight);

    // Weight 1 against the 0.001 of "Rest" gives the hint practically all the spare height while
    // it is shown; once it is hidden, "Rest" is the only flexible node left and fills the space.
    Node& hint = kit::sized(kit::column(layer, "Hint", 8, Insets::all(16)), 0, 1);
    hint.get<Stack>()->settings.alignment = 0.5f;
    views.boardsHint = hint;
    // Keeps what is shown at the top when the hint gives way.
    layer.addChild("Rest").add<Extent>(0, 0.001f);
    kit::sized(kit::glyph(hint, "Icon", kit::icon::kLeaderboard, 44, kit::kTeal), 52);
    kit::paragraph(hint, "Text",
                   "The tabs show the top players of each board, for everyone and for your friend groups.",
                   kit::aligned(kit::kBody, align::kCenter))
        .color = kit::kMuted;
}

void buildBoard(Node& board, PlayerScores::Views& views) {
    Node& list = kit::card(board, "Top10", 0, Insets::symmetric(16, 8));
    views.Top10 = list;
    list.add<Appear>();
    Node& rows = kit::scrollList(list, "Rows");
    views.rowContainer = rows;
    views.boardNotice =
        kit::label(list, "boardNotice", "", kit::aligned(kit::kBody, align::kCenter), kit::kMuted);
    // Anchored to the whole card, 24 in from each edge, so that the notice stands centred in it
    // and not as one of the rows.
    views.boardNotice->node().anchors = Anchors::fill(Insets::all(24));
    views.boardNotice->node().setActive(false);
    list.setActive(false);

    // Shares the board area with the list above. Both start hidden, and so does the notice, so
    // nothing of the board shows until a handle is used to activate it.
    Node& none = kit::card(board, "NoFriendsPopUp", kit::kWideGap, Insets::all(24));
    views.NoFriendsPopUp = none;
    kit::sized(kit::glyph(none, "Icon", kit::icon::kGroup, 56, kit::kTeal), 64);
    kit::paragraph(none, "Title", "No friend groups yet", kit::kTitle);
    kit::paragraph(
        none, "Text",
        "A friend group is a name that you and your friends each save. Its board shows your scores "
        "side by side.",
        kit::aligned(kit::kBody, align::kCenter));
    // An empty node that takes the spare height and so pushes the button to the bottom of the
    // card.
    none.addChild("Space").add<Extent>(0, 1);
    kit::sized(kit::button(none, "AddGroup", {"Add a group", kit::icon::kAdd, kit::Emphasis::Primary}),
               kit::kButtonHeight);
    none.setActive(false);
}

// Used for the results canvas and for the stand-alone editor alike, so it binds no button itself:
// the caller connects them to its own component. The `buttons` of the returned fields are left
// unset, since the group choices are not part of the editor.
GroupFields buildGroupEditor(Node& parent, std::string name, std::string title) {
    kit::Dialog& dialog = kit::dialog(parent, std::move(name), std::move(title));
    Node& body = dialog.body();
    kit::paragraph(body, "About",
                   "Save up to three group names. Friends who save the same name share its board.",
                   kit::aligned(kit::kBody, align::kLeft));
    GroupFields fields;
    fields.panel = dialog.node();
    for (int i = 0; i < 3; ++i) {
        Node& line = kit::sized(kit::row(body, fmt::format("Group{}", i + 1)), kFieldHeight);
        TextInput& input =
            kit::sized(kit::textField(line, fmt::format("FriendGroup{}", i + 1), "", kNameInput), 0, 1);
        fields.inputs[i] = input;
        // Both children must be looked up before the lines below rename them, since "Text" and
        // "Placeholder" are the names that the text field gives them. The new names carry the
        // group's number, so group 2 gets "FriendGroupText2".
        fields.texts[i] = input.node().find("Text")->get<Text>();
        fields.places[i] = input.node().find("Placeholder")->get<Text>();
        fields.texts[i]->node().name = fmt::format("FriendGroupText{}", i + 1);
        fields.places[i]->node().name = fmt::format("FriendGroupPlace{}", i + 1);
        kit::sized(kit::button(line, fmt::format("BTNSaveGroup{}", i + 1), {"Save"}), 96);
    }
    Node& actions = kit::sized(kit::row(body, "Actions"), kit::kButtonHeight);
    kit::button(actions, "EmailFriends", {"Invite", kit::icon::kMail});
    kit::button(actions, "CloseBTN", {"Done", kit::icon::kCheck, kit::Emphasis::Primary});
    return fields;
}

/// The first node below `root`, depth first, whose path ends in `path`, active or not.
Node* descendant(Node& root, std::string_view path) {
    for (Node* child : root.children()) {
        const std::string at = child->path();
        // The slash makes the match start at a whole name: "HomeBTN" fits "Page/Actions/HomeBTN"
        // but not a node called "OldHomeBTN". Where a name occurs more than once the first in
        // depth-first order wins, so a longer path is needed to pick another.
        if (at == path || at.ends_with("/" + std::string(path))) return child;
        if (Node* found = descendant(*child, path)) return found;
    }
    return nullptr;
}

template <class Owner>
void connect(Node& root, std::string_view path, Owner& owner, void (Owner::*method)()) {
    Node* node = descendant(root, path);
    // When the path finds nothing, or a node without a Button, nothing is bound and nothing is
    // reported.
    if (Button* button = node ? node->get<Button>() : nullptr) button->onClick(owner, method);
}

void buildTabs(Node& stats, PlayerScores::Views& views) {
    const auto addTab = [&](std::string name, std::string text, Handle<Button>& button, Handle<Text>& label) {
        // The button's handle has to be set first, because the label is then found through it.
        button = tab(stats, std::move(name), std::move(text));
        label = kit::labelOf(*button);
    };
    addTab("DailyScoreBTN", "Day", views.DailyScoreBTN, views.DailyScoreBTNText);
    addTab("MonthlyScoreBTN", "Month", views.MonthlyScoreBTN, views.MonthlyScoreBTNText);
    addTab("FriendScoreBTN", "Friends day", views.FriendScoreBTN, views.FriendScoreBTNText);
    addTab("FriendMonthlyScoreBTN", "Friends month", views.FriendMonthlyScoreBTN,
           views.FriendMonthlyScoreBTNText);
}

/// The three group choices side by side, or one under another when a name would not read whole beside the
/// others; the settings button stands at the right of the first.
void buildGroupChoices(Node& controls, PlayerScores::Views& views) {
    constexpr float kGap = 8;
    // Within this function this hides the file's own kRowHeight of 52: the choices stand 60 high,
    // the same as the controlsHeight that addScores gives the page.
    constexpr float kRowHeight = 60;
    constexpr float kStackedHeight = kit::kSmallestButton;
    constexpr TextStyle kName{18, Typeface::SemiBold, align::kCenter, false, 0.85f};
    Node& choices = kit::area(controls, "groupChoices");
    views.groupChoices = choices;
    // Plain pointers, which the layout below copies and uses on each pass. They point into
    // children of `controls`, so those children must not be removed while `controls` is still laid
    // out.
    std::array<Text*, 3> names{};
    std::array<Node*, 3> chips{};
    for (std::size_t i = 0; i < 3; ++i) {
        Toggle& choice = kit::choice(choices, fmt::format("FriendGroupBTN{}", i + 1), "Empty");
        views.FriendsGroupSettings.buttons[i] = choice;
        views.FGroupBTN[i] = kit::labelOf(choice);
        names[i] = &kit::labelOf(choice);
        names[i]->style = kName;
        chips[i] = &choice.node();
    }
    Node& settings = kit::iconButton(choices, "AddFriendsBTN", kit::icon::kSettings).node();
    views.AddFriendsBTN = settings;
    // The layout below reads this Extent and corrects it, so it starts with the height of a single
    // row.
    controls.add<Extent>(kRowHeight);
    controls.add<CustomLayout>([&choices, &settings, names, chips, kName](Node& self) {
        const float width = self.size().x;
        const float chipsWidth = width - kit::kSmallestButton - kGap;
        float widest = 0;
        // All three chips get the same width, so the longest name decides for all. The
        // typesetter's width is for size 1 and is scaled by the font size, 18.
        for (const Text* name : names)
            widest = std::max(widest, typesetter().width(decodeUtf8(name->text), kName.face) * kName.size);
        // The label's insets, and the little that a name may shrink.
        const bool sideBySide = (widest * kName.smallestScale + 16) * 3 + 2 * kGap <= chipsWidth;
        // Example: a widest name of 100 may shrink to 85, and with 16 for insets needs 101 per
        // chip. Three chips and two gaps of 8 make 319, so from a chipsWidth of 319 the chips
        // stand side by side, and below that they are stacked.
        const float chipHeight = sideBySide ? kRowHeight : kStackedHeight;
        const float height = sideBySide ? kRowHeight : 3 * kStackedHeight + 2 * kGap;
        const Rect whole = self.rect();
        // Measured down from the top edge, as y grows upwards. When the choices need more height
        // than the controls have in this pass, the area reaches below them until the next pass
        // makes room.
        const Rect area{{whole.min.x, whole.max.y - height}, whole.max};
        choices.anchors = Anchors::exactly(area, whole);
        const float chipWidth = sideBySide ? (chipsWidth - 2 * kGap) / 3 : chipsWidth;
        for (std::size_t i = 0; i < chips.size(); ++i) {
            const float step = static_cast<float>(i);
            // The corner counts down from the top left, so its y is negated when the chip is
            // pinned. Side by side with a chipsWidth of 334, each chip is (334 - 16) / 3 = 106
            // wide and they start at 0, 114 and 228.
            const Vec2 corner =
                sideBySide ? Vec2{step * (chipWidth + kGap), 0} : Vec2{0, step * (chipHeight + kGap)};
            chips[i]->anchors = Anchors::pinned({0, 1}, {chipWidth, chipHeight}, {corner.x, -corner.y});
        }
        // Centres the button on the first chip by lowering it half of the height difference.
        // Stacked chips are exactly as high as the button, so the offset is then 0.
        settings.anchors =
            Anchors::pinned({1, 1}, {kit::kSmallestButton, std::min(chipHeight, kit::kSmallestButton)},
                            {0, -(chipHeight - std::min(chipHeight, kit::kSmallestButton)) / 2});
        // The page gives the controls as much height as the choices need.
        if (auto* extent = self.get<Extent>(); extent->length != height) {
            // A new pass is asked for only when the height changes. It finds the same height for
            // the same width and stops there; without the test, each layout would ask for another.
            extent->length = height;
            self.scene().layOutAgain();
        }
    });
    choices.setActive(false);
}

void connectScores(Node& victory, const kit::GamePage& page, PlayerScores& scores) {
    using Handler = void (PlayerScores::*)();
    const PlayerScores::Views& views = scores.views;
    // The paths are looked up below `victory`, so the whole tree must exist by now. The editor's
    // buttons are given with the path of their dialog, which keeps plain names such as "CloseBTN"
    // from matching elsewhere.
    const std::pair<const char*, Handler> buttons[] = {
        {"TopBar/Back", &PlayerScores::CloseResults},
        {"HomeBTN", &PlayerScores::CloseResults},
        {"ResultsBTN", &PlayerScores::ResultsMenuBTN},
        {"DailyScoreBTN", &PlayerScores::TopDailyScores},
        {"MonthlyScoreBTN", &PlayerScores::TopMonthlyScores},
        {"FriendScoreBTN", &PlayerScores::FriendTopDailyScores},
        {"FriendMonthlyScoreBTN", &PlayerScores::FriendTopMonthlyScores},
        {"FriendGroupBTN1", &PlayerScores::FriendGroup1Btn},
        {"FriendGroupBTN2", &PlayerScores::FriendGroup2Btn},
        {"FriendGroupBTN3", &PlayerScores::FriendGroup3Btn},
        {"AddFriendsBTN", &PlayerScores::OpenFriendGroupBTN},
        {"AddGroup", &PlayerScores::OpenFriendGroupBTN},
        {"CompeteOnBtN", &PlayerScores::CompeteforRankingBTN},
        {"BTNSaveGroup1", &PlayerScores::BTNSaveGroup1},
        {"BTNSaveGroup2", &PlayerScores::BTNSaveGroup2},
        {"BTNSaveGroup3", &PlayerScores::BTNSaveGroup3},
        {"FriendsGroupSettings/Card/Actions/EmailFriends", &PlayerScores::EmailFriends},
        {"FriendsGroupSettings/Card/Actions/CloseBTN", &PlayerScores::CloseBTN}};
    for (const auto& [path, handler] : buttons) connect(victory, path, scores, handler);

    // The way home after a quiz, where the results are the last screen.
    page.actions.add<CustomLayout>(
        [home = Handle<Node>(victory.find("Page/Actions/HomeBTN")), back = views.ResultsBTN](Node&) {
            // Decided anew whenever the actions are laid out. On the home screen Home stays
            // hidden; in a quiz it shows only while the Results button is hidden, so the two do
            // not stand side by side.
            const bool inQuiz = !equalsIgnoringCase(scenes().activeName(), scene_name::kHome);
            if (home) home->setActive(inQuiz && back && !back->active());
        });
}

}  // namespace

PlayerScores& addScores(Node& canvas) {
    defineRow(canvas.scene());
    addQuietSound(canvas);
    Node& victory = overlay(canvas, "CanvasVictory", kit::kOnPaper);
    victory.add<Appear>(0.0f);
    PlayerScores::Views views;
    views.CanvasVictory = victory;

    const kit::GamePage page = kit::gamePage(victory, {.title = "DAILY QUIZ RESULTS", .controlsHeight = 60});
    views.LeadboardTitletext = page.bar.title;
    views.titleObject = page.bar.title.node();
    buildTabs(page.stats, views);

    Node& results = kit::column(page.board, "ResultLayer", kit::kGap);
    results.add<Appear>();
    views.ResultLayer = results;
    buildResults(results, views);
    buildBoard(page.board, views);
    buildGroupChoices(page.controls, views);

    Button& back = kit::button(page.actions, "ResultsBTN", {"Results", {}, kit::Emphasis::Primary});
    views.ResultsBTN = back.node();
    back.node().setActive(false);
    kit::button(page.actions, "HomeBTN", {"Home", kit::icon::kHome, kit::Emphasis::Strong});

    GroupFields editor = buildGroupEditor(victory, "FriendsGroupSettings", "Friend groups");
    // The editor comes back without the group choices, and the next line replaces the whole
    // struct. The toggles that buildGroupChoices stored must be carried over first, or their
    // handles would be lost.
    editor.buttons = views.FriendsGroupSettings.buttons;
    views.FriendsGroupSettings = editor;

    victory.setActive(false);
    // Its own node stays active while the canvas is hidden, for the back-key lock.
    auto& scores = canvas.addChild("PlayerScores").add<PlayerScores>(std::move(views));
    // `views` was moved into the component, so from here on the handles are read from
    // `scores.views`.
    connectScores(victory, page, scores);
    // On the home screen the back key leaves the editor, then the boards and results; a quiz keeps it.
    if (onHomeScreen()) {
        victory.add<kit::ClosesOnBack>(scores.guarded([&scores] { scores.CloseResults(); }));
        scores.views.FriendsGroupSettings.panel->add<kit::ClosesOnBack>(
            scores.guarded([&scores] { scores.CloseBTN(); }));
    }
    return scores;
}

// Every handle in these Views is unset, so code in PlayerScores that also runs here has to test a
// view before using it.
PlayerScores& addBackKeyLock(Node& parent) {
    return parent.addChild("PlayerScores").add<PlayerScores>(PlayerScores::Views{});
}

FriendGroupSettingsMenu& addFriendGroupSettings(Node& canvas) {
    addQuietSound(canvas);
    GroupFields fields = buildGroupEditor(canvas, "friendgroupsetup", "Friend groups");
    // Taken before `fields` is moved into the component, because the lines below still need the
    // panel.
    Node& panel = *fields.panel;
    auto& menu = panel.add<FriendGroupSettingsMenu>(std::move(fields));
    // The order matters: entry i is bound to the button "BTNSaveGroup" with the number i + 1.
    void (FriendGroupSettingsMenu::*save[])() = {&FriendGroupSettingsMenu::BTNSaveGroup1,
                                                 &FriendGroupSettingsMenu::BTNSaveGroup2,
                                                 &FriendGroupSettingsMenu::BTNSaveGroup3};
    for (int i = 0; i < 3; ++i) connect(panel, fmt::format("BTNSaveGroup{}", i + 1), menu, save[i]);
    connect(panel, "Card/Actions/EmailFriends", menu, &FriendGroupSettingsMenu::EmailFriends);
    connect(panel, "Card/Actions/CloseBTN", menu, &FriendGroupSettingsMenu::BTNFriendGroupClose);
    // The back key takes the same way out as Done, so the names typed so far are saved then too.
    panel.add<kit::ClosesOnBack>(menu.guarded([&menu] { menu.BTNFriendGroupClose(); }));
    return menu;
}

}  // namespace qh::account

namespace qh::account {
namespace {

kit::Dialog& page(Node& parent, std::string name, std::string title) {
    kit::Dialog& made = kit::dialog(parent, std::move(name), std::move(title));
    // The panel's pages replace one another; only the last one dims what is beneath.
    made.node().get<Image>()->color = kit::kInk.shaded(0.6f).withAlpha(0.7f);
    return made;
}

void ruleLine(Node& body, std::string name, const char* icon, std::string text) {
    Node& line = kit::sized(kit::row(body, std::move(name), kit::kWideGap), 64);
    Node& badge = kit::sized(kit::area(line, "Badge"), 56);
    badge.add<Image>(kit::kTeal.withAlpha(0.12f), Box{28});
    kit::glyph(badge, "Icon", icon, 30, kit::kTeal);
    kit::sized(kit::label(line, "Text", std::move(text), kit::aligned(kit::kBody, align::kLeft)), 0, 1);
}

}  // namespace

QHNewUser& addSignup(Node& panel) {
    QHNewUser::Views views;

    kit::Dialog& welcome = page(panel, "WelcomeScreen", "Welcome to Quillharbor");
    kit::sized(kit::glyph(welcome.body(), "Logo", "🪶", 72), 88);
    kit::paragraph(
        welcome.body(), "Text",
        "A new news quiz every day, a weekly quiz every Friday, and boards to see how you rank among "
        "all players and your friends.",
        kit::aligned(kit::kBody, align::kCenter));
    // The views keep only the page's node, so this reference is held until the component exists
    // and the click can be bound to it. The same goes for the other pages' buttons.
    Button& start = kit::sized(
        kit::button(welcome.body(), "BTNCloseWelcome", {"Get started", {}, kit::Emphasis::Primary}),
        kit::kButtonHeight);
    views.WelcomeScreen = welcome.node();

    kit::Dialog& name = page(panel, "FirstSignupNameWindow", "Pick a nickname");
    kit::paragraph(name.body(), "FirstSignupText", "What shall we call you? The boards show this name.",
                   kit::aligned(kit::kBody, align::kLeft));
    views.UserName = kit::sized(
        kit::label(name.body(), "UserName", "", kit::aligned(kit::kCaption, align::kLeft), kit::kMuted), 20);
    // The numbers in the hint are plain text and do not follow kLongestName, which sets the
    // field's real limit; change them together.
    views.textName = kit::sized(
        kit::textField(name.body(), "textName", "3 to 14 letters or digits", kNameInput), kFieldHeight);
    // Starts switched on. The handler is subscribed only at the end, so it hears later changes but
    // not this first value.
    views.OnlineScoring = kit::sized(
        kit::toggle(name.body(), "OnlineScoring", "Take part in online ranking", true), kit::kSmallestButton);
    Node& buttons = kit::sized(kit::row(name.body(), "Buttons"), kit::kButtonHeight);
    Button& cancel = kit::button(buttons, "CancelBTN", {"Cancel"});
    Button& submit = kit::button(buttons, "SubmitBTN", {"Save", kit::icon::kCheck, kit::Emphasis::Primary});
    views.CancelBTN = cancel.node();
    views.FirstSignupNameWindow = name.node();

    kit::Dialog& rules = page(panel, "RuleScreen", "How it works");
    ruleLine(rules.body(), "Daily", kit::icon::kTimer, "Answer each question before its timer runs out.");
    ruleLine(rules.body(), "Boards", kit::icon::kLeaderboard,
             "Finished quizzes count on the daily, monthly, weekly and yearly boards.");
    ruleLine(rules.body(), "Friends", kit::icon::kGroup, "Save a friend group's name to share its board.");
    Button& gotIt =
        kit::sized(kit::button(rules.body(), "RuleCloseBTN", {"Got it", {}, kit::Emphasis::Primary}),
                   kit::kButtonHeight);
    views.RuleScreen = rules.node();

    FriendGroupSettingsMenu& groups = addFriendGroupSettings(panel);
    views.friendgroupsetup = groups.node();

    auto& signup = panel.add<QHNewUser>(std::move(views));
    // Hides the whole panel whichever page is open, while Cancel below hides only the nickname
    // page.
    panel.add<kit::ClosesOnBack>([&panel] { panel.setActive(false); });
    start.onClick(signup, &QHNewUser::BTNCloseWelcome);
    cancel.onClick(signup, [&name] { name.hide(); });
    submit.onClick(signup, &QHNewUser::SubmitBTN);
    gotIt.onClick(signup, &QHNewUser::RuleCloseBTN);
    signup.views.OnlineScoring->changed.subscribe(signup,
                                                  [&signup](bool on) { signup.Toggle_LeaderBoardBtn(on); });
    return signup;
}

}  // namespace qh::account
