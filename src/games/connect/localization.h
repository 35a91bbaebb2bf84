#pragma once

#include "core/singleton.h"
#include "games/connect/rules/translations.h"
#include "platform/scene/event.h"

namespace qh {
class Text;
}

namespace qh::connect {

/// The texts of the connect scenes, from one key=text file per language.
class Localization : public Singleton<Localization> {
public:
    /// Resource paths; the last part of each names its language.
    std::vector<std::string> languages;
    std::map<std::string, Translations, std::less<>> data;
    const Translations* CurrentData = nullptr;
    Event<> onLocalize;

    /// Reads the files on the first call. An index beyond the languages changes nothing.
    void SetLanguage(int index);
    /// The key itself when it has no text.
    std::string GetString(std::string_view key);
    const std::string& currentLanguage() const { return currentName_; }

    static std::string Get(std::string_view key);

private:
    void readFiles();

    bool read_ = false;
    std::string currentName_;
};

/// Keeps its node's text in the current language.
class TextLocalizer : public Component {
public:
    explicit TextLocalizer(std::string textKey) : key(std::move(textKey)) {}

    std::string key;
    Handle<Text> text;

protected:
    void onCreate() override;
    void onEnable() override { localize(); }
    void onDestroy() override;

private:
    void localize();
};

/// Gives a text its key.
Text& localized(Text& text, std::string key);

}  // namespace qh::connect
