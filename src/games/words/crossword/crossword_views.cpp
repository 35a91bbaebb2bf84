/*
 * Turns clicks on the crossword's widgets into calls of their callbacks, and their state flags
 * into colours. The widgets register click handlers as they are created or started, but look at
 * the callback only when a click comes, so it may be assigned later and an empty one makes the
 * click do nothing. The utilities at the end use no widget: they draw a puzzle's small picture and
 * format its playing time.
 */
#include "games/words/crossword/crossword_views.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace qh::crossword {

void GridCell::onCreate() {
    cellButton->onClick(*this, [this] {
        if (OnCellClicked) OnCellClicked(CellPos);
    });
}

void GridCell::SetSelected(bool on) {
    IsSelected = on;
    redraw();
}

void GridCell::SetHighlighted(bool on) {
    IsHighlighted = on;
    redraw();
}

void GridCell::SetIncorrect(bool on) {
    IsIncorrect = on;
    redraw();
}

// Works from all three flags at once, so the setters can be called in any order and none undoes
// what another has shown.
void GridCell::redraw() {
    selectedObj->setActive(IsSelected);
    bkgImage->color = IsHighlighted ? bkgHighlightedColor : bkgNormalColor;
    numberText->color = IsHighlighted ? textHighlightedColor : textNormalColor;
    // Incorrect wins over highlighted for the letter alone. Otherwise the letter copies the
    // number's colour, so the number has to be coloured first.
    characterText->color = IsIncorrect ? textIncorrectColor : numberText->color;
}

void ClueListItemUI::onCreate() {
    // The button is looked up on the item's own node, and an item without one is simply not
    // clickable.
    if (auto* button = node().get<Button>()) {
        button->onClick(*this, [this] {
            if (OnClueSelected) OnClueSelected(ClueNumber, IsAcrossClue);
        });
    }
}

void ClueListItemUI::SetHighlighted(bool on) {
    backgroundImage->color = on ? selectedBkgColor : normalBkgColor;
    numberText->color = on ? selectedTextColor : normalTextColor;
    clueText->color = numberText->color;
}

void Keyboard::onStart() {
    for (const KeyboardButton& key : keyboardButtons) {
        // The handler keeps its own copy of the key, so it does not depend on the list entry after
        // this loop.
        if (key.button) key.button->onClick(*this, [this, key] { OnButtonClicked(key); });
    }
}

void Keyboard::OnButtonClicked(const KeyboardButton& key) {
    // Indexed by the value of KeyId, so the order here must follow that enum.
    static constexpr const char* kNames[] = {"Character", "Backspace", "CloseKeyboard"};
    log::info("[Keyboard] Key pressed: {}, {}", kNames[int(key.keyId)], key.character);
    if (OnKeyPressed) OnKeyPressed(key.keyId, key.character);
}

void CrosswordButtonUI::onCreate() {
    crosswordButton->onClick(*this, [this] {
        if (crossword && OnCrosswordButtonClicked) OnCrosswordButtonClicked(*crossword);
    });
}

namespace CrosswordUtilities {

Bitmap CreateCrosswordIcon(const Crossword& crossword, const CrosswordIconSettings& settings) {
    // An empty puzzle counts as one cell here, which keeps the division below from dividing by
    // zero. The loop over the cells uses the real size and then paints none.
    const int n = std::max(crossword.size, 1);
    const int border = settings.includeBorder ? settings.borderLineSize : 0;
    const int line = settings.includeGridLine ? settings.gridLineSize : 0;
    // Cells are whole pixels, so the picture rarely has exactly the preferred size. With the
    // default settings and 15 cells a side, (100 - 4 - 28) / 15 gives 4, and the side is 4 + 60 +
    // 28 = 92. The minimum of 1 can make it larger instead: 64 cells a side give 194.
    const int cell = std::max(1, (settings.preferredSize - 2 * border - (n - 1) * line) / n);
    const int side = 2 * border + n * cell + (n - 1) * line;
    const auto pixel = [](Color color) {
        const auto byte = [](float channel) {
            return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        };
        return Pixel{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    };
    Bitmap icon = Bitmap::filled(side, side, pixel(settings.gridLineColor));
    const auto fill = [&](int x0, int y0, int width, int height, Color color) {
        // Clips only at the far edges, so the start of a rectangle must not be negative.
        for (int y = y0; y < y0 + height && y < side; ++y)
            for (int x = x0; x < x0 + width && x < side; ++x) icon.at(x, y) = pixel(color);
    };
    if (settings.includeBorder) {
        fill(0, 0, side, border, settings.borderLineColor);
        fill(0, side - border, side, border, settings.borderLineColor);
        fill(0, 0, border, side, settings.borderLineColor);
        fill(side - border, 0, border, side, settings.borderLineColor);
    }
    if (settings.includeGridLine) {
        for (int k = 1; k < n; ++k) {
            // Line k comes after k cells and k - 1 earlier lines: with a border of 2, cells of 4
            // and lines of 2, the first two start at 6 and 12.
            const int at = border + k * cell + (k - 1) * line;
            fill(at, border, line, side - 2 * border, settings.gridLineColor);
            fill(border, at, side - 2 * border, line, settings.gridLineColor);
        }
    }
    for (int r = 0; r < crossword.size; ++r) {
        for (int c = 0; c < crossword.size; ++c) {
            const bool block = crossword.cells[r][c].isBlock;
            fill(border + c * (cell + line), border + r * (cell + line), cell, cell,
                 block ? settings.blockCellColor : settings.normalCellColor);
        }
    }
    return icon;
}

std::string FormateCompleteTime(float seconds) {
    // Far beyond any time played, and short of where the conversion would be undefined.
    constexpr float kLongest = 1e12f;
    // Infinity and NaN count as 0, and so does a negative time. The fraction of a second is cut
    // off, not rounded.
    const auto whole =
        static_cast<long long>(std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongest) : 0.0f);
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    const long long secs = whole % 60;
    std::string text;
    if (hours >= 1) text += std::to_string(hours) + ":";
    // Minutes get a leading zero only after an hour: 65 seconds give "1:05", and 3725 give
    // "1:02:05".
    text += (hours >= 1 && minutes <= 9 ? "0" : "") + std::to_string(minutes) + ":";
    text += (secs <= 9 ? "0" : "") + std::to_string(secs);
    return text;
}

}  // namespace CrosswordUtilities

}  // namespace qh::crossword
