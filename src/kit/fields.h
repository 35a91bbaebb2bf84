#pragma once

#include "kit/buttons.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace qh::kit {

/// A label with a switch at its right.
Toggle& toggle(Node& parent, std::string name, std::string text, bool on = false);
/// One of a set, teal while chosen. Its group is the parent.
Toggle& choice(Node& parent, std::string name, std::string text, bool on = false);
/// Its handle is "HandleSlideArea/Handle".
Slider& slider(Node& parent, std::string name, Slider::Settings settings);
TextInput& textField(Node& parent, std::string name, std::string placeholder,
                     TextInput::Settings settings = {});

}  // namespace qh::kit
