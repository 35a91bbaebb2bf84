/*
 * Finds assets below the folder and loads text, pictures and sounds from them. Every load goes
 * through `locate`, which tries the extensions in the order its caller lists them. Text is read
 * anew at each call, while sprites and clips are kept in maps under the path as it was asked for,
 * so the same file asked for with and without its extension gets two entries.
 */
#include "platform/storage/resources.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/storage/media_reader.h"

namespace qh {

std::optional<std::filesystem::path> Resources::locate(std::string_view path,
                                                       std::initializer_list<const char*> extensions) const {
    if (const auto stem = pathInside(folder_, path)) {
        for (const char* extension : extensions) {
            std::error_code ignored;
            std::filesystem::path file = stem->string() + extension;
            if (std::filesystem::is_regular_file(file, ignored)) return file;
        }
    }
    log::warning("There is no resource \"{}\"", path);
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    const auto file = locate(path, {"", ".txt", ".json", ".xml", ".csv"});
    return file ? readFile(*file) : std::nullopt;
}

Sprite Resources::sprite(std::string_view path) {
    // The empty entry goes in before the search, so a picture that can't be found or measured
    // stays empty, and later calls return that without another search or log line.
    const auto [entry, added] = sprites_.try_emplace(std::string(path));
    if (!added) return entry->second;
    const auto file = locate(path, {"", ".svg", ".png"});
    if (const auto size = file ? reader_.pictureSize(*file) : std::nullopt) {
        entry->second.picture = std::make_shared<Picture>(Picture{entry->first, *size, file->string()});
    }
    return entry->second;
}

AudioClip Resources::clip(std::string_view path) {
    const auto [entry, added] = clips_.try_emplace(std::string(path));
    if (!added) return entry->second;
    const auto file = locate(path, {"", ".wav"});
    if (const auto length = file ? reader_.soundSeconds(*file) : std::nullopt) {
        entry->second = {entry->first, file->string(), *length};
    }
    return entry->second;
}

}  // namespace qh
