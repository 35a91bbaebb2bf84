#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qh::sounds {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<double>;

std::size_t sampleCount(double seconds);

/// A mono mix of voices, and the steps that finish it as a file.
class Track {
public:
    /// A track that grows to hold what is added to it.
    Track() = default;
    /// A track of fixed length. What rings past its end sounds over its start, so it repeats without a seam.
    static Track loop(double seconds);

    Track& add(double startSeconds, const Samples& voice, double gain = 1);
    /// Adds the echoes of a small room; `amount` is their share of the mix.
    Track& reverberate(double amount);
    /// Scales the mix so that its highest sample is `decibels` from full scale.
    Track& peakAt(double decibels);

    /// The contents of a 16-bit WAV file.
    std::string wav() const;

private:
    Samples samples_;
    bool loops_ = false;
};

struct Sound {
    std::string name;
    Track track;
};

}  // namespace qh::sounds
