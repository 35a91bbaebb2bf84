#pragma once

#include "platform/graphics/text.h"
#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace qh {

/// One line of typed text, shown by a left-aligned Text on a child node.
class TextInput : public Control {
public:
    struct Settings {
        /// In characters.
        std::size_t limit = 200;
        /// Empty for any printable character.
        std::function<bool(char32_t)> accepts;
    };

    TextInput(Text& display, Settings settings) : display_(display), settings_(std::move(settings)) {}

    /// Shown while the field is empty.
    Handle<Node> placeholder;
    Event<const std::string&> changed;
    /// Enter was pressed, or the focus left.
    Event<const std::string&> editEnded;

    std::string text() const;
    /// Keeps what the settings allow, and raises `changed` if it did.
    void setText(std::string_view text);

    void onPress(const Pointer& pointer) override;
    bool onKey(Key key) override;
    bool onText(const std::string& text) override;
    void onFocusLost() override;
    void paint(Painter& painter) override;

protected:
    void onLayout() override;

private:
    void replace(std::size_t from, std::size_t count, std::string_view with);
    float widthUpTo(std::size_t index) const;
    /// From the left of the text to the caret before that character: from its right end in text that runs
    /// right to left.
    float caretAt(std::size_t index) const;

    Handle<Text> display_;
    Settings settings_;
    std::u32string characters_;
    std::size_t caret_ = 0;
    double lastEdit_ = 0;
};

}  // namespace qh
