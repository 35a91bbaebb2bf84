/*
 * Both answers are read from the UI router, so a control stores neither.
 */
#include "platform/ui/control.h"

#include "platform/ui/ui_router.h"

namespace qh {

bool Control::pressed() const {
    return interactable && ui().pressed() == this;
}

bool Control::focused() const {
    return ui().focus() == this;
}

}  // namespace qh
