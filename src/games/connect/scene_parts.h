#pragma once

#include "kit/buttons.h"
#include "platform/scene/scene.h"

// What the connect scenes have in common.
namespace qh::connect {

/// The level file and the translations.
void addServices(Scene& scene);
/// A black image over everything, that fades a scene in, and out to another.
class FadeMask : public Component {
public:
    static constexpr float kSeconds = 1;

    void fadeIn(bool realTime = false);
    /// Ignored while another fade-out runs.
    void fadeOut(std::string scene);
    bool showing() const { return node().active(); }

protected:
    void onCreate() override;

private:
    std::string next_;
    bool fadingOut_ = false;
};

FadeMask& addFadeMask(Scene& scene);
/// A label whose text comes from the translations.
Text& localLabel(Node& parent, std::string name, std::string key, TextStyle style);
Button& localButton(Node& parent, std::string name, std::string key, kit::ButtonFace face);
/// A row of three stars, `lit` of them amber.
Node& starRow(Node& parent, std::string name, int lit, float size);

}  // namespace qh::connect
