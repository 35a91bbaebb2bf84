#include "games/arcade/balls_vs_blocks/change_language.h"

#include "games/arcade/balls_vs_blocks/menus_orbix.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace qh::balls {
namespace {

constexpr const char* kLanguageKey = "currentLanguage";

Image* flagImage(Node& button) {
    Node* flag = button.find("Flag");
    return flag ? flag->get<Image>() : nullptr;
}

}  // namespace

void ChangeLanguage::onStart() {
    switch (prefs().getInt(kLanguageKey)) {
        case 0: Translate(0), showFlags(americanFlag, italicanFlag, serbianFlag); break;
        case 1: Translate(1), showFlags(italicanFlag, americanFlag, serbianFlag); break;
        case 2: Translate(2), showFlags(serbianFlag, italicanFlag, americanFlag); break;
        default: break;
    }
}

void ChangeLanguage::Translate(int language) {
    if (language < 0 || language >= kLanguages) return;
    const auto index = static_cast<std::size_t>(language);
    for (const Translation& each : translations()) {
        Node* target = scene().find(std::string(each.target));
        Text* text = target ? target->getInChildren<Text>() : nullptr;
        if (text) text->text = std::string(each.texts[index]);
    }
    if (Node* best = scene().find("mainMenuBestScoreText")) {
        if (Text* text = best->getInChildren<Text>()) {
            text->text = std::string(kBestPrefixes[index]) + std::to_string(prefs().getInt("OrbixbestScore"));
        }
    }
}

void ChangeLanguage::setLanguage(int language) {
    prefs().setInt(kLanguageKey, language);
    Translate(language);
}

void ChangeLanguage::showFlags(const Sprite& first, const Sprite& second, const Sprite& third) {
    const std::array<std::pair<Node*, const Sprite*>, 3> buttons{
        {{langButton1.get(), &first}, {langButton2.get(), &second}, {langButton3.get(), &third}}};
    for (const auto& [button, flag] : buttons) {
        if (!button) continue;
        if (Image* image = flagImage(*button)) image->sprite = *flag;
    }
}

const Sprite& ChangeLanguage::flagOf(const Node& button) const {
    static const Sprite none;
    Node* flag = button.find("Flag");
    Image* image = flag ? flag->get<Image>() : nullptr;
    return image ? image->sprite : none;
}

void ChangeLanguage::toggleChoices() {
    const bool showing = langButton2->active();
    langButton2->setActive(!showing);
    langButton3->setActive(!showing);
}

void ChangeLanguage::ShowOrHideLanguageSprites() {
    // A quick second tap does not start the click again.
    Node* click = scene().find("buttonClickSound");
    auto* source = click ? click->get<AudioSource>() : nullptr;
    if (source && !source->isPlaying()) source->play();
    toggleChoices();
}

void ChangeLanguage::LanguageButton2() {
    toggleChoices();
    playSound("buttonClickSound");
    if (flagOf(*langButton2) == italicanFlag) {
        SetItalianLanguage();
        showFlags(italicanFlag, americanFlag, serbianFlag);
    } else {
        SetAmericanLanguage();
        showFlags(americanFlag, italicanFlag, serbianFlag);
    }
}

void ChangeLanguage::LanguageButton3() {
    toggleChoices();
    if (flagOf(*langButton3) == serbianFlag) {
        playSound("buttonClickSound");
        SetSerbianLanguage();
        showFlags(serbianFlag, italicanFlag, americanFlag);
    } else if (flagOf(*langButton3) == americanFlag) {
        playSound("buttonClickSound");
        SetAmericanLanguage();
        showFlags(americanFlag, italicanFlag, serbianFlag);
    }
}

}  // namespace qh::balls
