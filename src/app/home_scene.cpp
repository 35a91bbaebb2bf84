/*
 * Builds the home screen as a tree of nodes: the top bar, the two quiz cards, the row of bonus
 * games, the panels that take the games' place, and the feedback form. One SharingandContact
 * component is the hub: the builders store the buttons, texts and panels in its fields, and most
 * presses call its methods. It must therefore exist before the builders run, and the quiz launch
 * is connected after them, once those fields are filled. Sizes that depend on the screen are
 * worked out in CustomLayout callbacks, which ask for another layout pass when a length has
 * changed.
 */
#include "app/home_scene.h"

#include <array>

#include "app/quiz_launch.h"
#include "core/bonus_carousel.h"
#include "core/device_detector.h"
#include "core/feedback_sender.h"
#include "core/local_notification.h"
#include "core/menu_animation.h"
#include "core/privacy_consent.h"
#include "core/scene_names.h"
#include "core/sharing_and_contact.h"
#include "kit/back_key.h"
#include "kit/dialog.h"
#include "kit/fields.h"
#include "kit/page.h"
#include "platform/device/rate_prompt.h"
#include "platform/graphics/canvas.h"
#include "platform/net/network.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/resources.h"
#include "platform/ui/scroll_view.h"
#include "quiz/play/scene_components.h"

namespace qh {
namespace {

using kit::Emphasis;

// Measured from the left edge of one card to the left edge of the next, so cards 184 wide stand 16
// apart.
constexpr float kCardSpacing = 200;
constexpr float kCardWidth = 184;
constexpr float kSmallestCard = 176;
/// The height that a card has where the screen leaves no room to spare, and the most it grows to.
constexpr float kUsualCard = 236;
constexpr float kTallestCard = 300;
// Holds for cards up to the usual height. A taller card scales it, up to 84 * 300 / 236, about
// 107, on the tallest.
constexpr float kPictureSize = 84;
constexpr float kQuizRowHeight = 72;
constexpr float kSmallRowHeight = 60;
constexpr Color kSoftAmber = Color::hex(0xFFE08A);

struct BonusGame {
    const char* title;
    const char* emoji;
    Color color;
    // Called on the row when the card is pressed, before the game opens.
    void (SortRectSnapMainMenu::*remember)();
    /// Empty for the 2048 menu of the home screen.
    const char* scene;
};

constexpr Color kPurple = Color::hex(0x6A44C2);
constexpr Color kOrange = Color::hex(0xB4521C);
constexpr Color kPlum = Color::hex(0x9B3473);

// The order here is the order of the cards, of the row's button list and of the dots, so an index
// means the same game in all three. The size is fixed by kGameCount: too many entries do not
// compile, but too few would leave entries with null pointers at the end, so change both together.
const std::array<BonusGame, SortRectSnapMainMenu::kGameCount> kBonusGames{{
    {"2048", "🔢", kOrange, &SortRectSnapMainMenu::btn2048, ""},
    {"Colour blocks", "🧱", kPurple, &SortRectSnapMainMenu::btnTessellix, scene_name::kColourBlocks},
    {"Minesweeper", "💣", kit::kTeal, &SortRectSnapMainMenu::btnMineSweeper, scene_name::kMinesweeper},
    {"Connect", "✏️", kit::kBlue, &SortRectSnapMainMenu::btnConnect, scene_name::kConnect},
    {"Patterns", "🧠", kPlum, &SortRectSnapMainMenu::btnPatterns, scene_name::kPatterns},
    {"Hangman", "🪢", kit::kSlate, &SortRectSnapMainMenu::btnHangman, scene_name::kHangman},
    {"Sudoku", "🧮", kit::kGreen, &SortRectSnapMainMenu::btnSudoku, scene_name::kSudoku},
    {"Word search", "🔍", kit::kRed, &SortRectSnapMainMenu::btnWordSearch, scene_name::kWordSearch},
    {"Word scramble", "🔠", kOrange, &SortRectSnapMainMenu::btnWordScramble, scene_name::kWordScramble},
    {"Slide puzzle", "🧩", kPurple, &SortRectSnapMainMenu::btnSlidePuzzle, scene_name::kSlidePuzzle},
    {"Chimp test", "🐵", kit::kTeal, &SortRectSnapMainMenu::btnChimpTest, scene_name::kChimpTest},
    {"General trivia", "🎓", kit::kBlue, &SortRectSnapMainMenu::btnGeneralTrivia,
     scene_name::kCategoryChallenge},
    {"Match-it", "🧦", kPlum, &SortRectSnapMainMenu::btnMatchIT, scene_name::kMatchIt},
    {"Solitaire", "🃏", kit::kGreen, &SortRectSnapMainMenu::btnSolitaire, scene_name::kSolitaire},
    {"Tallest towers", "🏗️", kit::kSlate, &SortRectSnapMainMenu::btnTallestTowers,
     scene_name::kTallestTowers},
    {"Balls vs blocks", "🎱", kit::kRed, &SortRectSnapMainMenu::btnBallsvBlocks, scene_name::kBallsVsBlocks},
}};

/// A quiz or results button whose label colour shows whether it can be pressed.
Button& quizButton(Node& parent, std::string name, std::string text, Emphasis emphasis, float share) {
    Button& button =
        kit::sized(kit::button(parent, std::move(name), {std::move(text), {}, emphasis}), 0, share);
    // A disabled button keeps its full opacity, so that the label's colour is what tells the two
    // states apart.
    button.node().get<kit::ControlFeedback>()->disabledOpacity = 1;
    kit::labelOf(button).style.wraps = false;
    return button;
}

/// A card's first line: a title at the left and a status at the right.
Text& cardHeader(Node& card, std::string title) {
    // Returns the status text, not the title, because the status is what the caller stores in the
    // home component. "Available" stands there until other code replaces it.
    Node& header = kit::sized(kit::row(card, "Header"), 32);
    kit::sized(kit::label(header, "Title", std::move(title), kit::aligned(kit::kTitle, align::kLeft)), 0, 1);
    return kit::sized(
        kit::label(header, "Status", "Available", kit::aligned(kit::kCaption, align::kRight), kit::kTeal),
        190);
}

void buildDailyCard(Node& parent, SharingandContact& home) {
    // The height is a fixed sum, 32 + 72 + 60 + 64 = 228: the header, the two button rows, and 64
    // for the space around and between them. A new row has to be added to this sum as well.
    Node& card = kit::sized(kit::card(parent, "DailyQuiz"), 32 + kQuizRowHeight + kSmallRowHeight + 64);
    home.NextDailyQuizText = cardHeader(card, "Daily quiz");

    Node& today = kit::sized(kit::row(card, "Today"), kQuizRowHeight);
    // The last argument is a share of the row's width. With 2.2 here and 1 for the results button,
    // this one gets 2.2 / 3.2 of what the two divide, a little over two thirds.
    Button& play = quizButton(today, "QuillHarborBTN", "Play today", Emphasis::Strong, 2.2f);
    kit::labelOf(play).color = kit::kAmber;
    kit::labelOf(play).style.size = 26;
    home.QuillHarborBTN = play;
    home.DailyQuizResultsBTN = quizButton(today, "DailyQuizResultsBTN", "Results", Emphasis::Secondary, 1);

    Node& yesterday = kit::sized(kit::row(card, "Yesterday"), kSmallRowHeight);
    Button& again = quizButton(yesterday, "YesterdayQuizBTN", "Yesterday's quiz", Emphasis::Secondary, 2.2f);
    again.node().get<Image>()->color = kSoftAmber;
    home.YesterdayQuizBTN = again;
    home.YesterdayQuizResultsBTN =
        quizButton(yesterday, "YesterdayQuizResultsBTN", "Results", Emphasis::Secondary, 1);
}

void buildWeeklyCard(Node& parent, SharingandContact& home) {
    Node& card = kit::sized(kit::card(parent, "WeeklyQuiz"), 32 + kSmallRowHeight + 52);
    home.NextWEEKQQuizText = cardHeader(card, "Weekly quiz");
    Node& buttons = kit::sized(kit::row(card, "Buttons"), kSmallRowHeight);
    // The three shares add up to 3.3, so the buttons are close to equal, with slightly more for
    // the longer labels.
    Button& play = quizButton(buttons, "QuillHarborWeekQBTN", "This week", Emphasis::Strong, 1.15f);
    kit::labelOf(play).color = kit::kAmber;
    home.QuillHarborWeekQBTN = play;
    home.WeekQQuizResultsBTN =
        quizButton(buttons, "WeekQQuizResultsBTN", "Results", Emphasis::Secondary, 0.95f);
    home.LastWeekQQuizResultsBTN =
        quizButton(buttons, "LastWeekQQuizResultsBTN", "Last week", Emphasis::Secondary, 1.2f);
}

// The card is put together by hand, not by kit::button, because it has a picture above a title.
// The picture takes the upper 70 percent of the height and the title the lower 30, so both follow
// when the layout changes the card's height.
Button& gameCard(Node& content, const BonusGame& game) {
    Node& node = content.addChild(game.title);
    node.add<Image>(game.color, Box{kit::kCardRadius});
    auto& button = node.add<Button>();
    node.add<kit::ControlFeedback>(kit::kCardRadius);
    // The carousel's layout finds this node by the name "Picture" and sets its text size again, so
    // a new name has to be changed there too.
    Text& picture = kit::glyph(node, "Picture", game.emoji, 84);
    picture.node().anchors = {{{0, 0.3f}, {1, 1}}, {{8, 0}, {-8, -14}}};
    Text& title = kit::label(node, "Text", game.title,
                             {.size = 21, .face = Typeface::Bold, .smallestScale = 0.7f}, kWhite);
    title.node().anchors = {{{0, 0}, {1, 0.3f}}, {{8, 10}, {-8, 0}}};
    return button;
}

/// One dot for each game, the centred one marked.
class CarouselDots : public Component {
public:
    explicit CarouselDots(SortRectSnapMainMenu& row) : row_(row) {}

protected:
    void onUpdate() override {
        // Should the row be gone, the first dot is marked.
        const int centred = row_ ? row_->centredButton() : 0;
        int index = 0;
        // Relies on this node having the dots as its children, in the games' order, and on each of
        // them having an Image. Any other child added to the row would shift the index or lack the
        // Image.
        for (Node* dot : node().children()) {
            const bool marked = index++ == centred;
            dot->get<Image>()->color = marked ? kit::kTeal : kit::kMuted.withAlpha(0.3f);
            dot->scale = Vec2{marked ? 1.0f : 0.7f};
        }
    }

private:
    Handle<SortRectSnapMainMenu> row_;
};

void addDots(Node& parent, SortRectSnapMainMenu& row) {
    constexpr float kDot = 10;
    Node& dots = kit::sized(kit::row(parent, "Dots", 6), kDot);
    dots.get<Stack>()->settings.alignment = 0.5f;
    for (std::size_t i = 0; i < kBonusGames.size(); ++i) {
        // A corner radius of half the side turns the square into a circle.
        kit::sized(kit::area(dots, "Dot"), kDot).add<Image>(kit::kLine, Box{kDot / 2});
    }
    // The component goes on the dots' own row because it walks the children of its node.
    dots.add<CarouselDots>(row);
}

/// The row of games, game k centred when the content has moved 200 (k - 1) to the left. It runs on to
/// the edges of the screen.
Node& buildCarousel(Node& parent, SharingandContact& home) {
    // The slot takes part in the column's layout and holds the height; the view inside it may
    // reach beyond the slot's sides without moving its neighbours.
    Node& slot = kit::sized(kit::area(parent, "Carousel"), kUsualCard + 8);
    Node& view = kit::area(slot, "View");
    slot.add<CustomLayout>([&view](Node& /*self*/) {
        // A negative inset cancels the body's margin. In portrait that happens on both sides, in
        // landscape on the right alone, since the quiz cards stand to the left.
        view.anchors = Anchors::fill({Canvas::landscape() ? 0 : -kit::kMargin, 0, -kit::kMargin, 0});
    });
    Node& content = view.addChild("Content");
    auto& scroll = view.add<ScrollView>(Axis::Horizontal, content);
    // With inertia off the content does not coast after a drag, which leaves the movement from
    // there to the snap component.
    scroll.inertia = false;
    // A small mark in the middle of the view, which stays put while the content scrolls; the snap
    // component gets it as its centre.
    Node& center = view.addChild("Center", Anchors::centered(Vec2{2}));

    auto& snap = view.add<SortRectSnapMainMenu>();
    snap.panel = content;
    snap.center = center;
    scroll.dragBegan.subscribe(snap, &SortRectSnapMainMenu::StartDrag);
    scroll.dragEnded.subscribe(snap, &SortRectSnapMainMenu::EndDrag);

    for (const BonusGame& game : kBonusGames) {
        Button& card = gameCard(content, game);
        snap.bttn.emplace_back(card);
        // General trivia opens through a scene button, which waits a moment and counts the opening.
        quiz::KVRLoadLevel* loader = nullptr;
        // Compared as a string_view, because == on two const char pointers would compare addresses
        // and not the text.
        if (std::string_view(game.scene) == scene_name::kCategoryChallenge) {
            loader = &card.node().add<quiz::KVRLoadLevel>();
            loader->levelName = game.scene;
        }
        // A press first calls the game's remember method and then takes one of three ways: through
        // the loader, to the 2048 menu when the scene name is empty, or straight to the game's
        // scene.
        card.onClick(snap, [&snap, &home, game, loader] {
            (snap.*game.remember)();
            if (loader) {
                loader->LoadLevel();
            } else if (*game.scene == 0) {
                home.MoreTwoOFourEightGames();
            } else {
                scenes().load(game.scene);
            }
        });
    }

    addDots(parent, snap);
    view.add<CustomLayout>([&content](Node& self) {
        const Vec2 size = self.size();
        // The number of steps between cards, one less than the cards: 16 games give 15. The
        // subtraction is unsigned, so the content needs at least one card.
        const float rows = static_cast<float>(content.children().size() - 1);
        // The content is wider than the view by exactly the distance from the first card to the
        // last, 15 * 200 = 3000 for 16 games. The scroll range therefore ends with the first card
        // centred at one end and the last at the other.
        content.anchors = {{{0, 0}, {0, 1}}, {{0, 0}, {size.x + rows * kCardSpacing, 0}}};
        // Leaves 4 above and below the card while within the limits: the usual slot of 244 gives a
        // card of 236.
        const Vec2 card{kCardWidth, std::clamp(size.y - 8, kSmallestCard, kTallestCard)};
        const float picture = kPictureSize * std::max(1.0f, card.y / kUsualCard);
        // Puts the first card in the middle of the view at rest. In a view 400 wide it starts at
        // (400 - 184) / 2 = 108, and the second at 308.
        float left = (size.x - card.x) / 2;
        for (Node* each : content.children()) {
            each->anchors = Anchors::pinned({0, 0.5f}, card, {left, 0});
            each->find("Picture")->get<Text>()->style.size = picture;
            left += kCardSpacing;
        }
    });
    // The slot is returned, not the view, since shareSpareHeight changes the height through the
    // slot's Extent.
    return slot;
}

/// A tall screen gives the cards some of its spare height, and the rest goes evenly above the games'
/// title and below the dots, so that the row stands in the middle of what is left. In landscape the games
/// start at the top, beside the quizzes.
void shareSpareHeight(Node& panel, Node& above, Node& carousel) {
    panel.add<CustomLayout>([&above, &carousel](Node& self) {
        auto& extent = *carousel.get<Extent>();
        // The carousel's present length is taken out again, so the result does not depend on what
        // an earlier pass stored there.
        const float others = self.get<Stack>()->neededLength() - extent.length;
        // What remains once the other items and the usual carousel are placed. With a panel 600
        // high and 256 for the others it is 600 - 256 - 244 = 100: portrait adds half, giving 294,
        // and landscape adds 64, the most allowed, giving 308. A negative value is clamped to 0,
        // so the carousel never goes below 244.
        const float spare = self.rect().size().y - others - (kUsualCard + 8);
        const bool landscape = Canvas::landscape();
        const float length =
            kUsualCard + 8 + std::clamp(landscape ? spare : spare / 2, 0.0f, kTallestCard - kUsualCard);
        // The space above should be active in portrait alone, so its being active exactly when the
        // screen is landscape means that it still has the state of the other orientation. This
        // must be read before setActive below.
        const bool changed = extent.length != length || above.active() == landscape;
        extent.length = length;
        above.setActive(!landscape);
        // Asking without a change would request a new pass from within every pass.
        if (changed) self.scene().layOutAgain();
    });
}

void buildBonusGames(Node& parent, SharingandContact& home) {
    Node& panel = kit::column(parent, "BonusGamesPanels", kit::kGap);
    home.BonusGamesPanels = panel;
    // Has no length of its own, just a share of the free height. It is switched off in landscape,
    // which lets the games start at the top.
    Node& above = kit::sized(kit::area(panel, "SpaceAbove"), 0, 1);
    kit::sized(kit::label(panel, "Title", "Bonus games", kit::aligned(kit::kTitle, align::kLeft)), 36);
    Node& carousel = buildCarousel(panel, home);
    kit::area(panel, "Space");
    Node& more = kit::sized(kit::row(panel, "More", kit::kWideGap), 64);
    kit::button(more, "Crossword", {"Crossword", kit::icon::kGridOn}).onClick(home, [] {
        scenes().load(scene_name::kCrossword);
    });
    kit::button(more, "LatestNews", {"Latest news", kit::icon::kArticle})
        .onClick(home, &SharingandContact::ReadTheNewsBTN);
    shareSpareHeight(panel, above, carousel);
}

// Shared by the quiz column and the menu panels, so that panels which replace one another open
// with the same movement.
MenuAnimation& addPopIn(Node& panel) {
    return panel.add<MenuAnimation>(MenuAnimation::Settings{
        .offset = true, .effectTime = 0.3f, .startScale = Vec2{0.94f}, .startPos = Vec2{0, -28}});
}

/// A panel in place of the games: a card with its title and a way back to the games.
Node& menuPanel(Node& parent, std::string name, std::string title, SharingandContact& home) {
    Node& panel = kit::area(parent, std::move(name));
    addPopIn(panel);
    Node& card = kit::card(panel, "Card", kit::kGap, Insets::all(20));
    card.anchors = Anchors::top(0);
    // The card is anchored at the top with no height, and takes its height from its content.
    card.get<Stack>()->settings.fitsContent = true;
    Node& header = kit::sized(kit::row(card, "Header", 8), kit::kSmallestButton);
    kit::iconButton(header, "Back", kit::icon::kArrowBack)
        .onClick(home, &SharingandContact::BacktoVuzidoredoraGames);
    kit::label(header, "Title", std::move(title), kit::aligned(kit::kTitle, align::kLeft));
    // Callers fill the card, but the node to show or hide is the panel around it, which they reach
    // through card.parent().
    return card;
}

Button& menuItem(Node& list, std::string name, std::string text, std::string icon) {
    return kit::button(list, std::move(name), {std::move(text), std::move(icon)});
}

/// One column in portrait, two in landscape, as high as its shown items need.
Node& menuList(Node& card) {
    Node& list = kit::area(card, "Items");
    // Gives the list the Extent that the layout below fills in; the 0 is a starting value.
    kit::sized(list, 0);
    auto& grid = list.add<Grid>(Grid::Settings{.columns = 1, .gap = kit::kGap});
    list.add<CustomLayout>([&grid](Node& self) {
        // Hidden items are left out, so that the list does not keep room for them.
        const auto items = static_cast<int>(std::ranges::count_if(self.children(), &Node::active));
        const int columns = Canvas::landscape() ? 2 : 1;
        // Division rounded up: 7 items in 2 columns need 4 rows.
        const int rows = (items + columns - 1) / columns;
        grid.settings.columns = columns;
        // Each row is 60 high with a gap between rows, so 4 rows take 240 and three gaps. The max
        // keeps an empty list at 0, where it would otherwise come out one gap below.
        const float length =
            static_cast<float>(rows) * 60 + static_cast<float>(std::max(0, rows - 1)) * kit::kGap;
        // Stores the new length and compares it with the old one in a single step. The card around
        // the list was sized with the old length, so a change needs another pass.
        if (std::exchange(self.get<Extent>()->length, length) != length) self.scene().layOutAgain();
    });
    return list;
}

void buildShareMenu(Node& parent, SharingandContact& home) {
    Node& card = menuPanel(parent, "TallowShareMenu", "Share", home);
    home.TallowShareMenu = card.parent();
    kit::paragraph(card, "Note",
                   "Play against your friends: invite them, and they can join one of your groups.",
                   kit::kBody);
    Node& list = menuList(card);
    menuItem(list, "EmailFriend", "E-mail a friend", kit::icon::kMail)
        .onClick(home, &SharingandContact::EmailFriendVuzidoredora);
    menuItem(list, "Rate", "Rate Quillharbor", kit::icon::kStar)
        .onClick(home, &SharingandContact::RateBoxOnButtonForceShow);
    menuItem(list, "Website", "Visit our website", kit::icon::kLanguage)
        .onClick(home, &SharingandContact::VuzidoredoraWebsite);
}

void buildSettingsMenu(Node& parent, SharingandContact& home, QHDeviceDetector& detector) {
    Node& card = menuPanel(parent, "TallowSettingsMenu", "Settings", home);
    home.TallowSettingsMenu = card.parent();
    Node& list = menuList(card);

    // One place in the list, with the face that shows what a press will do.
    Node& sound = kit::area(list, "Sound");
    Button& mute = menuItem(sound, "TBMSoundONBTN", "Sound is on", kit::icon::kVolumeUp);
    // The label names the present state and the press reverses it: "Sound is on" calls TBSoundOFF,
    // and the other face calls TBSoundON.
    mute.onClick(home, &SharingandContact::TBSoundOFF);
    Button& unmute = menuItem(sound, "TBMSoundOFFBTN", "Sound is off", kit::icon::kVolumeOff);
    unmute.onClick(home, &SharingandContact::TBSoundON);
    home.TBMSoundONBTN = mute.node();
    home.TBMSoundOFFBTN = unmute.node();

    menuItem(list, "EditProfile", "Edit nickname", kit::icon::kPerson)
        .onClick(home, &SharingandContact::EditProfileBTN);
    // The account connects it to its friend-group editor.
    menuItem(list, "FriendGroupsBTN", "Friend groups", kit::icon::kGroup);
    Button& orientation = menuItem(list, "LandScapeOption", "Orientation", kit::icon::kScreenRotation);
    // This item belongs to the device detector, which takes the press and also gets the item's
    // node.
    orientation.onClick(detector, &QHDeviceDetector::OrientationBtn);
    detector.LandScapeOption = orientation.node();
    menuItem(list, "Help", "Help and contact", kit::icon::kHelpOutline)
        .onClick(home, &SharingandContact::QHHelpBTN);
    menuItem(list, "Website", "Our website", kit::icon::kLanguage)
        .onClick(home, &SharingandContact::VuzidoredoraWebsite);
    menuItem(list, "PrivacyPolicy", "Privacy policy", kit::icon::kPrivacyTip)
        .onClick(home, &SharingandContact::PrivatePolicyBTNVuzidoredoraForm);
    menuItem(list, "Rate", "Rate Quillharbor", kit::icon::kStar)
        .onClick(home, &SharingandContact::RateBoxOnButtonForceShow);
    Button& clear = menuItem(list, "ClearScores", "Clear scores", kit::icon::kDelete);
    for (Node* child : clear.node().children()) {
        // Children without a Text are passed over; those with one turn red, to set this item apart
        // from the others.
        if (auto* text = child->get<Text>()) text->color = kit::kRed;
    }
    clear.onClick(home, &SharingandContact::DeleteAllScores);
}

// The 2048 card in the row loads no scene itself; the Play button in this panel does.
void build2048Menu(Node& parent, SharingandContact& home) {
    Node& card = menuPanel(parent, "TwoOFourRight", "2048", home);
    home.TwoOFourRight = card.parent();
    kit::sized(kit::glyph(card, "Picture", "🔢", 96), 120);
    kit::paragraph(card, "About",
                   "Slide the tiles on a 4 by 4 board. Two equal tiles that meet become one of twice the "
                   "number. Reach 2048 before the board fills.");
    kit::sized(kit::button(card, "Play", {"Play 2048", kit::icon::kPlayArrow, Emphasis::Primary}),
               kit::kButtonHeight)
        .onClick(home, [] { scenes().load(scene_name::k2048); });
}

void buildFeedbackPanel(Node& canvas, SharingandContact& home) {
    kit::Dialog& dialog = kit::dialog(canvas, "feedbackPanel", "Contact us");
    home.feedbackPanel = dialog.node();
    Node& body = dialog.body();
    // The address is put together once, when the scene is built, from the server's URL at that
    // time.
    auto& sender = dialog.node().add<FeedbackSender>(network().serverUrl() + "/feedback");
    sender.feedbackPanel = dialog.node();
    // The back key closes the form, which keeps what was typed, before it would quit the app.
    dialog.node().add<kit::ClosesOnBack>(sender.guarded([&sender] { sender.closeFeedbackPanel(); }));
    kit::paragraph(
        body, "Note",
        "Leave your name and how to reach you, and we will get back to you within 1-2 business days.",
        kit::aligned(kit::kBody, align::kLeft));
    // The sender gets the three input fields themselves, so they have to be assigned before the
    // form can be sent.
    sender.username = kit::sized(kit::textField(body, "Name", "Your name", {.limit = 60}), 60);
    sender.email = kit::sized(kit::textField(body, "Email", "E-mail", {.limit = 100}), 60);
    sender.phone = kit::sized(kit::textField(body, "Phone", "Phone (optional)", {.limit = 30}), 60);
    Node& actions = kit::sized(kit::row(body, "Actions", kit::kWideGap), kit::kButtonHeight);
    kit::button(actions, "Close", {"Close"}).onClick(sender, &FeedbackSender::closeFeedbackPanel);
    kit::button(actions, "Send", {"Send", kit::icon::kSend, Emphasis::Primary})
        .onClick(sender, &FeedbackSender::Send);
}

Node& topBar(Node& canvas, SharingandContact& home) {
    Node& bar = kit::row(canvas, "TopBar", 10, Insets::symmetric(kit::kMargin - 4, 12));
    bar.anchors = Anchors::top(kit::kTopBarHeight);
    kit::sized(kit::picture(bar, "Logo", "Images/app_icon"), kit::kSmallestButton);
    // With no fixed width and a share of 1, the title takes the free width and pushes the two
    // buttons to the right edge.
    kit::sized(kit::label(bar, "Title", "Quillharbor",
                          {.size = 30, .face = Typeface::Bold, .alignment = align::kLeft}),
               0, 1);
    kit::iconButton(bar, "Share", kit::icon::kShare).onClick(home, &SharingandContact::ShareMenuVuzidoredora);
    kit::iconButton(bar, "Settings", kit::icon::kSettings)
        .onClick(home, &SharingandContact::SettingsMenuVuzidoredora);
    return bar;
}

/// Portrait: the quizzes above the games. Landscape: side by side.
void arrangeBody(Node& body, Node& games, Node& bonus) {
    const Rect whole = body.rect();
    const auto put = [&](Node& part, const Rect& rect) { part.anchors = Anchors::exactly(rect, whole); };
    // Taken from what the column's content needs, so a change in a quiz card's height moves the
    // games below without a change here.
    const float quizHeight = games.get<Stack>()->neededLength();
    if (Canvas::landscape()) {
        const float half = (whole.size().x - kit::kWideGap) / 2;
        put(games, {whole.min, {whole.min.x + half, whole.max.y}});
        put(bonus, {{whole.max.x - half, whole.min.y}, whole.max});
        return;
    }
    // Y grows upwards, so the quizzes hang from max.y. In a body from 0 to 1000 with quizzes 400
    // high, they take 600 to 1000, and the games take 0 to 600 less the gap.
    put(games, {{whole.min.x, whole.max.y - quizHeight}, whole.max});
    put(bonus, {whole.min, {whole.max.x, whole.max.y - quizHeight - kit::kWideGap}});
}

}  // namespace

void buildHomeScene(Scene& scene) {
    // Needs the network to be there already; App creates it before it loads the first scene.
    const WebPages pages = WebPages::of(network().serverUrl());
    ratePrompt().address = pages.site;

    Node& canvas = kit::themedCanvas(scene);
    auto& home = canvas.add<SharingandContact>(pages);
    home.panelSounds = canvas.add<AudioSource>();
    home.panelSound = resources().clip("Sounds/whoosh");
    auto& detector = canvas.add<QHDeviceDetector>();
    canvas.add<VuzidoredoraConsent>(pages.privacy);
    canvas.add<LocalNotifcation>();
    canvas.add<InAppBrowserClearCache>();
    topBar(canvas, home);

    Node& body = kit::area(canvas, "Body");
    body.anchors = Anchors::fill({kit::kMargin, kit::kTopBarHeight, kit::kMargin, kit::kMargin});
    Node& games = kit::column(body, "TallowGamesMenu", kit::kWideGap);
    addPopIn(games);
    home.TallowGamesMenu = games;
    buildDailyCard(games, home);
    buildWeeklyCard(games, home);
    buildBonusGames(body, home);
    // Has to come after buildBonusGames, which sets BonusGamesPanels: the reference is bound here,
    // when the lambda is made, and not when the layout runs.
    body.add<CustomLayout>(
        [&games, &bonus = *home.BonusGamesPanels](Node& self) { arrangeBody(self, games, bonus); });

    buildShareMenu(body, home);
    buildSettingsMenu(body, home, detector);
    build2048Menu(body, home);

    // The sign-up panel's pages are the scores component's, and go in here.
    Node& signup = kit::area(canvas, "FirstSignup");
    home.FirstSignup = signup;

    buildFeedbackPanel(canvas, home);
    // Stays after the card builders, because it is handed the home component with their buttons in
    // it.
    connectQuizLaunch(home);
}

}  // namespace qh
