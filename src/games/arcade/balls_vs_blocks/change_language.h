#pragma once

#include <array>

#include "platform/graphics/image.h"

namespace qh::balls {

/// The flag buttons of the main menu, and the texts of the scene in English, Italian or Serbian.
class ChangeLanguage : public Component {
public:
    Handle<Node> langButton1;
    Handle<Node> langButton2;
    Handle<Node> langButton3;
    /// "flags_0", "flags_1" and "flags_2".
    Sprite americanFlag;
    Sprite italicanFlag;
    Sprite serbianFlag;

    void ShowOrHideLanguageSprites();
    void LanguageButton2();
    void LanguageButton3();
    void SetAmericanLanguage() { setLanguage(0); }
    void SetItalianLanguage() { setLanguage(1); }
    void SetSerbianLanguage() { setLanguage(2); }
    void Translate(int language);

protected:
    void onStart() override;

private:
    void setLanguage(int language);
    void showFlags(const Sprite& first, const Sprite& second, const Sprite& third);
    void toggleChoices();
    const Sprite& flagOf(const Node& button) const;
};

}  // namespace qh::balls
