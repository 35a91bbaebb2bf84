#pragma once

#include "platform/input/input.h"
#include "platform/ui/pointer_target.h"

namespace qh {

/// A pointer target that the player operates, and that can hold the keyboard's focus.
class Control : public PointerTarget {
public:
    /// When false it does nothing, but still shields what is beneath.
    bool interactable = true;
    /// Whether the tab and arrow keys stop here.
    bool focusable = true;

    bool pressed() const;
    bool focused() const;

    /// While it has the focus. Returns true if it used the key, which the game then does not see.
    virtual bool onKey(Key /*key*/) { return false; }
    virtual bool onText(const std::string& /*text*/) { return false; }
    virtual void onFocusLost() {}
};

}  // namespace qh
