/*
 * Declares the components of the crossword's screens, which hold handles to the nodes they change,
 * the colours to use and the callbacks to report to. The components decide nothing about play: a
 * click leaves through a std::function, and the new look comes back through setters such as
 * SetHighlighted. The callbacks are public fields that start empty. The icon settings and the two
 * utility functions stand apart from the components.
 */
#pragma once

#include <functional>

#include "games/words/crossword/rules/crossword.h"
#include "games/words/screens/ui_screen.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::crossword {

/// The crossword's screens. Showing the screen already shown does nothing.
class UIScreenController
    : public wordgame::BasicScreenController<UIScreenController, SingletonLookup::SearchesScene> {
public:
    // These ids are the strings to pass to Show.
    static constexpr const char* MainScreenId = "main";
    static constexpr const char* SectionsScreenId = "sections";
    static constexpr const char* GameScreenId = "game";

    UIScreenController()
        : BasicScreenController({.ignoresCurrentScreen = true, .overlayBecomesCurrent = true}) {}

    // The data reaches the switcher as a std::any that holds a std::string, so whoever unpacks it
    // must ask for exactly that type.
    void Show(const std::string& id, bool back = false, bool animate = true, bool overlay = false,
              const std::function<void()>& onTweenFinished = {}, const std::string& data = "") {
        switcher.Show(id, back, animate, overlay, wordgame::Tween::TweenStyle::EaseOut, onTweenFinished,
                      std::any(data));
    }
};

using UIScreenButton = wordgame::BasicScreenButton<UIScreenController>;

/// One cell of the open grid.
class GridCell : public Component {
public:
    Handle<Image> bkgImage;
    Handle<Text> numberText;
    Handle<Text> characterText;
    Handle<Node> blockObj;
    Handle<Node> selectedObj;
    Handle<Button> cellButton;
    Color bkgNormalColor = kWhite;
    Color bkgHighlightedColor = kWhite;
    Color textNormalColor = kWhite;
    Color textHighlightedColor = kWhite;
    Color textIncorrectColor = kWhite;

    // Read at the moment of the click and handed to OnCellClicked, so it must hold the cell's
    // place in the grid by then.
    Pos CellPos;
    std::function<void(Pos)> OnCellClicked;
    // Change these three through the setters. Writing a flag directly leaves the old look until
    // some later setter redraws the cell.
    bool IsHighlighted = false;
    bool IsSelected = false;
    bool IsIncorrect = false;

    void SetSelected(bool on);
    void SetHighlighted(bool on);
    void SetIncorrect(bool on);

protected:
    void onCreate() override;

private:
    void redraw();
};

// One clue in a list. It keeps no highlighted flag: SetHighlighted recolours the background,
// number and text at once.
class ClueListItemUI : public Component {
public:
    Handle<Text> numberText;
    Handle<Text> clueText;
    Handle<Image> backgroundImage;
    Color normalBkgColor = kWhite;
    Color selectedBkgColor = kWhite;
    Color normalTextColor = kWhite;
    Color selectedTextColor = kWhite;

    // The number alone does not name a clue, since an across and a down clue can share it. The
    // callback therefore gets IsAcrossClue as well.
    int ClueNumber = 0;
    bool IsAcrossClue = true;
    std::function<void(int, bool)> OnClueSelected;

    void SetHighlighted(bool on);

protected:
    void onCreate() override;
};

// Forwards presses of its on-screen keys as a key id and a character, without editing any cell
// itself.
class Keyboard : public Component {
public:
    // The values index the table of names used when a press is logged, so a new id needs a name
    // there.
    enum class KeyId { Character = 0, Backspace = 1, CloseKeyboard = 2 };

    struct KeyboardButton {
        KeyId keyId = KeyId::Character;
        // Passed on with every press, whatever the id, so a listener should check the id first.
        char character = 0;
        Handle<Button> button;
    };

    // Must be filled before the component starts, because the handlers are attached once, in
    // onStart. Entries without a button are skipped.
    std::vector<KeyboardButton> keyboardButtons;
    std::function<void(KeyId, char)> OnKeyPressed;

    void OnButtonClicked(const KeyboardButton& key);

protected:
    void onStart() override;
};

/// One section's block: its name, its count and a page of six puzzle buttons.
class SectionUI : public Component {
public:
    Handle<Text> headerText;
    Handle<Text> completedText;
    Handle<Node> crosswordParentMarker;

    int SectionIndex = 0;
    std::function<void(int, const std::string&)> OnArrowClicked;
    int IndexOffset = 0;
    Handle<Node> CurrentButtonContainer;
};

class CrosswordButtonUI : public Component {
public:
    Handle<Image> crosswordIcon;
    Handle<Button> crosswordButton;
    Handle<Text> levelNumberText;
    Handle<Node> lockedIndicator;
    Handle<Text> completeTimeText;
    Handle<Node> completeTimeContainer;

    // Not owned, so the puzzle must outlive its use here. While this is null a click does nothing.
    Crossword* crossword = nullptr;
    /// A copy read afresh from its file, for a puzzle that has no saved progress.
    Crossword fresh;
    // Gets the puzzle by a reference that is not const, so the listener can change the very object
    // the button points to.
    std::function<void(Crossword&)> OnCrosswordButtonClicked;

protected:
    void onCreate() override;
};

// Sizes are in pixels. A border or grid line size counts only while its include flag is set;
// otherwise that part takes no room at all.
struct CrosswordIconSettings {
    // A target rather than a promise, since the cells are rounded down to whole pixels.
    int preferredSize = 100;
    Color normalCellColor = kWhite;
    Color blockCellColor = kBlack;
    bool includeBorder = true;
    int borderLineSize = 2;
    Color borderLineColor = kBlack;
    bool includeGridLine = true;
    int gridLineSize = 2;
    Color gridLineColor = Color{0.5f, 0.5f, 0.5f, 1};
};

namespace CrosswordUtilities {

/// The grid's pattern of open and block cells, as a square picture.
Bitmap CreateCrosswordIcon(const Crossword& crossword, const CrosswordIconSettings& settings);
/// m:ss, or h:mm:ss from an hour on.
std::string FormateCompleteTime(float seconds);

}  // namespace CrosswordUtilities

}  // namespace qh::crossword
