/*
 * Turns a tap, or Enter or Space, into one `clicked` event; both ways lead through `click`, so a
 * subclass that overrides it changes them together.
 */
#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace qh {

class Button : public Control {
public:
    Event<> clicked;

    /// `onClick(owner, &Owner::method)` or `onClick(owner, lambda)`.
    template <class Owner, class Handler>
    Button& onClick(Owner& owner, Handler handler) {
        clicked.subscribe(owner, std::move(handler));
        return *this;
    }

    void onTap(const Pointer& /*pointer*/) override { click(); }
    bool onKey(Key key) override {
        // Returning false leaves other keys, such as Tab, unused.
        if (key != Key::Enter && key != Key::Space) return false;
        click();
        return true;
    }

protected:
    virtual void click() { clicked.raise(); }
};

}  // namespace qh
