/*
 * Switches the scene's texts between languages and keeps the choice in the preferences. Texts are
 * found by node name, so a renamed node keeps its old words. The flags on the buttons hold state:
 * the first shows the language in use, and the other two handlers read their own flag to learn
 * what a tap means, so a change of language has to be followed by showFlags.
 */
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

/// The first node of that name below `root`, shown or not: the shop, the achievements and the menus over
/// the game are hidden when the texts are set.
Node* findNamed(Node& root, std::string_view name) {
    // Goes depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. `root` itself is not compared.
    for (Node* child : root.children()) {
        if (child->name == name) return child;
        if (Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

Text* textNamed(Node& root, std::string_view name) {
    Node* target = findNamed(root, name);
    return target ? target->getInChildren<Text>() : nullptr;
}

Image* flagImage(Node& button) {
    Node* flag = button.find("Flag");
    return flag ? flag->get<Image>() : nullptr;
}

}  // namespace

void ChangeLanguage::onStart() {
    // A stored number other than 0, 1 or 2 leaves texts and flags as they were built.
    switch (prefs().getInt(kLanguageKey)) {
        case 0: Translate(0), showFlags(americanFlag, italicanFlag, serbianFlag); break;
        case 1: Translate(1), showFlags(italicanFlag, americanFlag, serbianFlag); break;
        case 2: Translate(2), showFlags(serbianFlag, italicanFlag, americanFlag); break;
        default: break;
    }
}

void ChangeLanguage::Translate(int language) {
    // Checked before the cast, which would turn a negative number into a huge index.
    if (language < 0 || language >= kLanguages) return;
    const auto index = static_cast<std::size_t>(language);
    Node& root = scene().root();
    for (const Translation& each : translations()) {
        if (Text* text = textNamed(root, each.target)) text->text = std::string(each.texts[index]);
    }
    for (const Translation& each : translations()) {
        if (each.target != "ballShopTittle") continue;
        if (Text* text = textNamed(root, "shopButton")) text->text = std::string(each.texts[index]);
    }
    // This text joins a translated prefix to the stored score, so it is rebuilt whole, after the
    // general pass.
    if (Text* text = textNamed(root, "mainMenuBestScoreText")) {
        text->text = std::string(kBestPrefixes[index]) + std::to_string(prefs().getInt("OrbixbestScore"));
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
    // Static, because the function returns a reference that must outlive the call.
    static const Sprite none;
    Node* flag = button.find("Flag");
    Image* image = flag ? flag->get<Image>() : nullptr;
    return image ? image->sprite : none;
}

void ChangeLanguage::toggleChoices() {
    // The second button answers for both, so the two must be shown and hidden together.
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
    // With Serbian in use this button bears the Italian flag and picks Italian. With Italian in
    // use it bears the American one and takes the other branch.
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
    // The American flag is here only while Serbian is in use. With neither flag, the tap just
    // closes the choice, without a sound.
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
