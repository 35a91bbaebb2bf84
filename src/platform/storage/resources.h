#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/graphics/sprite.h"

namespace qh {

class MediaReader;

/// The app's read-only files, by path below the assets folder, with or without the extension.
/// What is missing or outside the folder comes back empty, with a log line.
class Resources {
public:
    Resources(std::filesystem::path folder, MediaReader& reader)
        : folder_(std::move(folder)), reader_(reader) {}

    std::optional<std::string> text(std::string_view path) const;
    Sprite sprite(std::string_view path);
    AudioClip clip(std::string_view path);

private:
    std::optional<std::filesystem::path> locate(std::string_view path,
                                                std::initializer_list<const char*> extensions) const;

    std::filesystem::path folder_;
    MediaReader& reader_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace qh
