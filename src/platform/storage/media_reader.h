#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/geometry.h"

namespace qh {

/// Tells what a picture or sound file holds; nothing if it cannot be decoded.
class MediaReader {
public:
    virtual ~MediaReader() = default;

    virtual std::optional<Vec2> pictureSize(const std::filesystem::path& file) = 0;
    virtual std::optional<float> soundSeconds(const std::filesystem::path& file) = 0;
};

}  // namespace qh
