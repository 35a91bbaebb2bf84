#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qh {

/// One channel of sound made while the app runs.
struct Samples {
    int rate = 22050;
    std::vector<std::int16_t> values;
};

/// A sound from Resources::clip. An empty one plays nothing.
struct AudioClip {
    std::string name;
    std::string file;
    float length = 0;
    /// In place of a file.
    std::shared_ptr<const Samples> samples;

    explicit operator bool() const { return !file.empty() || samples; }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace qh
