/*
 * Edits one line of text held as code points, so that the caret index counts characters rather
 * than UTF-8 bytes. Typing, deleting and `setText` all go through `replace`, which filters the
 * input, moves the caret and updates the display before raising `changed`. Caret positions are
 * measured from the typeset widths, from the right for right-to-left text.
 */
#include "platform/ui/text_input.h"

#include <cmath>

#include "platform/base/strings.h"
#include "platform/graphics/painter.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_router.h"

namespace qh {
namespace {

constexpr float kCaretWidth = 2;

}  // namespace

std::string TextInput::text() const {
    return encodeUtf8(characters_);
}

void TextInput::setText(std::string_view text) {
    replace(0, characters_.size(), text);
}

void TextInput::onPress(const Pointer& pointer) {
    ui().setFocus(this);
    const float x = pointer.in(display_->node()).x - display_->node().rect().min.x;
    const bool backwards = runsRightToLeft(characters_);
    caret_ = 0;
    // Steps on while the middle of the next character lies before the pointer, comparing doubled
    // values: with characters 10 wide and x at 16, 10 + 20 < 32 but 20 + 30 is not, so the caret
    // stops at 2. Right-to-left positions fall as the index grows, which flips the test.
    while (caret_ < characters_.size() && (caretAt(caret_) + caretAt(caret_ + 1) < 2 * x) != backwards)
        ++caret_;
    lastEdit_ = appClock().realTime();
}

bool TextInput::onKey(Key key) {
    lastEdit_ = appClock().realTime();
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) replace(caret_ - 1, 1, "");
            break;
        // At the end of the text this erases nothing, and `replace` then raises no event.
        case Key::Delete: replace(caret_, 1, ""); break;
        case Key::Left:
        case Key::Right:
            // The arrows move the caret the way they point, whichever way the text runs.
            if ((key == Key::Right) != runsRightToLeft(characters_)) {
                caret_ = std::min(caret_ + 1, characters_.size());
            } else {
                caret_ -= caret_ > 0 ? 1 : 0;
            }
            break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = characters_.size(); break;
        case Key::Enter:
        // Both keys only give up the focus; Escape doesn't bring back the earlier text.
        case Key::Escape: ui().setFocus(nullptr); break;
        case Key::Tab:
        case Key::BackTab:
        case Key::Up:
        case Key::Down: return false;
        default: break;
    }
    return true;
}

bool TextInput::onText(const std::string& text) {
    replace(caret_, 0, text);
    return true;
}

void TextInput::onFocusLost() {
    editEnded.raise(text());
}

void TextInput::paint(Painter& painter) {
    // The caret shows for the first half of each second since the last key or press, so it is
    // visible right after either.
    if (!focused() || std::fmod(appClock().realTime() - lastEdit_, 1.0) > 0.5) return;
    const auto [rect, toField] = display_->node().placeIn(painter.rect());
    const Vec2 at = toField * Vec2{rect.min.x + caretAt(caret_) + kCaretWidth / 2, rect.center().y};
    painter.box(Rect::around(at, {kCaretWidth, display_->style.size * 1.2f}), {}, display_->color);
}

void TextInput::onLayout() {
    if (placeholder) placeholder->opacity = characters_.empty() ? 1 : 0;
    // A text longer than the field slides so that the caret stays in view.
    const float hidden = focused() ? widthUpTo(caret_) - display_->node().size().x : 0;
    display_->node().position.x = -std::max(hidden, 0.0f);
}

// `from` must not exceed the text's length, or `erase` throws; the caret ends after the last
// character inserted.
void TextInput::replace(std::size_t from, std::size_t count, std::string_view with) {
    const std::u32string before = characters_;
    characters_.erase(from, count);
    caret_ = from;
    for (const char32_t character : decodeUtf8(with)) {
        const bool allowed = character >= U' ' && (!settings_.accepts || settings_.accepts(character));
        // What exceeds the limit is dropped from the new text, not the old: "xyz" put into the
        // middle of "abcd" with limit 5 gives "abxcd".
        if (allowed && characters_.size() < settings_.limit) characters_.insert(caret_++, 1, character);
    }
    // Compares the whole text, so replacing it with the same characters, or with refused ones
    // only, stays silent.
    if (characters_ == before) return;
    display_->text = text();
    changed.raise(text());
}

float TextInput::caretAt(std::size_t index) const {
    // With three characters 10 wide, index 1 lies at 10, or at 30 - 10 = 20 when the text runs
    // right to left.
    return runsRightToLeft(characters_) ? widthUpTo(characters_.size()) - widthUpTo(index) : widthUpTo(index);
}

float TextInput::widthUpTo(std::size_t index) const {
    return typesetter().width(std::u32string_view(characters_).substr(0, index), display_->style.face) *
           display_->style.size;
}

}  // namespace qh
