/*
 * Mixes voices into one buffer and finishes it with echoes, a level and WAV bytes. Whether the
 * track loops decides how it ends: `add` wraps a loop's overrun to its start but lengthens any
 * other track, and `wav` keeps a loop's exact length but trims a faint tail from the rest.
 * Levelling belongs last, since anything added later can move the peak.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qh::sounds {
namespace {

constexpr double kRoomSeconds = 1.2;

// Four damped feedback delays set the length of the tail, and two all-pass delays thicken it.
Samples roomEchoes(Samples dry) {
    dry.resize(dry.size() + sampleCount(kRoomSeconds));
    Samples wet(dry.size());
    for (const std::size_t delay : {659u, 811u, 907u, 971u}) {
        Samples line(delay);
        double damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot holds what was written `delay` samples ago, so it is read before it is
            // overwritten. The 0.74 must stay below 1, or the echoes would grow instead of dying
            // out.
            double& slot = line[i % delay];
            wet[i] += slot / 4;
            damped += (slot - damped) * 0.55;
            slot = dry[i] + damped * 0.74;
        }
    }
    for (const std::size_t delay : {113u, 37u}) {
        Samples line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& slot = line[i % delay];
            // A single 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two.
            const double fed = wet[i] + slot * 0.6;
            wet[i] = slot - fed * 0.6;
            slot = fed;
        }
    }
    return wet;
}

void appendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Track Track::loop(double seconds) {
    Track track;
    track.samples_.resize(sampleCount(seconds));
    track.loops_ = true;
    return track;
}

Track& Track::add(double startSeconds, const Samples& voice, double gain) {
    const std::size_t start = sampleCount(startSeconds);
    if (!loops_) samples_.resize(std::max(samples_.size(), start + voice.size()));
    // A loop needs at least one sample here. In a growing track the remainder changes nothing, as
    // the resize has made room.
    for (std::size_t i = 0; i < voice.size(); ++i) samples_[(start + i) % samples_.size()] += voice[i] * gain;
    return *this;
}

Track& Track::reverberate(double amount) {
    // `roomEchoes` works on a copy and returns the echoes alone, so the mix beneath them keeps its
    // own level.
    return add(0, roomEchoes(samples_), amount);
}

Track& Track::peakAt(double decibels) {
    double peak = 0;
    for (const double sample : samples_) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return *this;
    // For -14 decibels the new peak is 10^-0.7, about 0.2.
    const double gain = std::pow(10, decibels / 20) / peak;
    for (double& sample : samples_) sample *= gain;
    return *this;
}

std::string Track::wav() const {
    std::vector<std::int16_t> pcm;
    for (const double sample : samples_)
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)));
    if (!loops_) {
        // A tail too faint to hear would only keep a mixer channel busy.
        while (!pcm.empty() && std::abs(pcm.back()) < 4) pcm.pop_back();
        pcm.push_back(0);
    }

    const std::size_t dataSize = pcm.size() * 2;
    std::string bytes = "RIFF";
    // The 36 counts the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the head of the data chunk.
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);               // size of this chunk
    appendLittleEndian(bytes, 1, 2);                // plain PCM
    appendLittleEndian(bytes, 1, 2);                // channels
    appendLittleEndian(bytes, kSampleRate, 4);      // frames a second
    appendLittleEndian(bytes, kSampleRate * 2, 4);  // bytes a second
    appendLittleEndian(bytes, 2, 2);                // bytes a frame
    appendLittleEndian(bytes, 16, 2);               // bits a sample
    bytes += "data";
    appendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : pcm) appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace qh::sounds
