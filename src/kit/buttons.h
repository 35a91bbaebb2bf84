#pragma once

#include "kit/widgets.h"
#include "platform/ui/button.h"

namespace qh::kit {

enum class Emphasis {
    /// Amber: the one main action of a screen.
    Primary,
    Secondary,
    Strong,
    /// No surface of its own.
    Plain,
};

struct ButtonFace {
    std::string label;
    std::string icon;
    Emphasis emphasis = Emphasis::Secondary;
    TextStyle style = kLabel;
};

/// Shows the pressed, disabled and focused states of the control on its node.
class ControlFeedback : public Component {
public:
    explicit ControlFeedback(float cornerRadius = kRadius) : radius(cornerRadius) {}

    float radius;
    float pressedScale = 0.96f;
    /// 1 for a control whose owner shows the disabled state itself.
    float disabledOpacity = 0.45f;

    void paint(Painter& painter) override;

protected:
    void onUpdate() override;
    void onLayout() override;

private:
    float press_ = 0;
    bool dimmed_ = false;
};

/// Its surface is the node's Image; its children are "Text" and, with an icon, "Icon".
Button& button(Node& parent, std::string name, const ButtonFace& face);
/// For the top bar. Its child is "Icon".
Button& iconButton(Node& parent, std::string name, std::string icon);

Text& labelOf(const Button& button);

}  // namespace qh::kit
