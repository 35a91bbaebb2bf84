/*
 * Looks up on-screen texts by key and tells the scene when the language changes. The first
 * SetLanguage reads the files into data; each call with a valid index then points CurrentData at
 * one entry and raises onLocalize. A TextLocalizer subscribes to that event and fetches its text
 * again through Localization::Get.
 */
#include "games/connect/localization.h"

#include <filesystem>

#include "platform/graphics/text.h"
#include "platform/storage/resources.h"

namespace qh::connect {

void Localization::readFiles() {
    read_ = true;
    for (const std::string& path : languages) {
        const std::string name = std::filesystem::path(path).stem().string();
        // A missing text is parsed as an empty one, so the language still gets an entry and the
        // at() in SetLanguage finds it.
        data.insert_or_assign(name, readTranslations(resources().text(path).value_or("")));
    }
}

void Localization::SetLanguage(int index) {
    if (!read_) readFiles();
    if (index < 0 || index >= std::ssize(languages)) return;
    currentName_ = std::filesystem::path(languages[static_cast<std::size_t>(index)]).stem().string();
    // Set before the event is raised, because subscribers look their keys up through this pointer
    // at once.
    CurrentData = &data.at(currentName_);
    onLocalize.raise();
}

std::string Localization::GetString(std::string_view key) {
    if (!CurrentData && !languages.empty()) SetLanguage(0);
    if (CurrentData) {
        if (const auto found = CurrentData->find(key); found != CurrentData->end()) return found->second;
    }
    return std::string(key);
}

std::string Localization::Get(std::string_view key) {
    Localization* localization = Instance();
    return localization ? localization->GetString(key) : std::string(key);
}

void TextLocalizer::onCreate() {
    text = node().get<Text>();
    if (!text || key.empty()) {
        destroy();
        return;
    }
    if (Localization* localization = Localization::Instance())
        localization->onLocalize.subscribe(*this, [this] { localize(); });
}

void TextLocalizer::onDestroy() {
    if (Localization::IsInstance()) Localization::Instance()->onLocalize.unsubscribe(*this);
}

void TextLocalizer::localize() {
    if (text) text->text = Localization::Get(key);
}

Text& localized(Text& text, std::string key) {
    text.node().add<TextLocalizer>(std::move(key));
    return text;
}

}  // namespace qh::connect
