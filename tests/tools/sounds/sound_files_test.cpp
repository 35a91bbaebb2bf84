/*
 * Reads the shipped WAV files as 16-bit samples and checks their loudness and their ends. Effects
 * must start and stop near zero, so that they do not click, while music must loop smoothly. Both
 * tests check the length before they index, because samplesOf() returns an empty list for a file
 * it cannot use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/files.h"

namespace qh {
namespace {

constexpr int kSampleRate = 22050;

std::vector<std::int16_t> samplesOf(const std::string& name) {
    constexpr std::size_t kHeaderSize = 44;
    const std::string bytes = readFile(sharedFolder() / "assets/Sounds" / (name + ".wav")).value_or("");
    if (bytes.size() <= kHeaderSize || !bytes.starts_with("RIFF")) return {};
    // Integer division drops an odd last byte: 1045 bytes give (1045 - 44) / 2 = 500 samples.
    std::vector<std::int16_t> samples((bytes.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), bytes.data() + kHeaderSize, samples.size() * 2);
    return samples;
}

void expectAudibleButQuiet(const std::vector<std::int16_t>& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Negation and unary plus both promote to int, so -32768 does not overflow and max gets two
    // arguments of one type.
    const int peak = std::max(-low, +high);
    EXPECT_GT(peak, 2000);
    EXPECT_LT(peak, 12000);
}

TEST(SoundFiles, EffectsAreQuietAndBeginAndEndInSilence) {
    for (const char* name : {"click",   "tick",      "pop",     "whoosh",  "flip", "place",          "slide",
                             "correct", "wrong",     "success", "win",     "lose", "time_up",        "coin",
                             "hit",     "explosion", "unlock",  "shuffle", "hint", "game_over_music"}) {
        SCOPED_TRACE(name);
        const auto samples = samplesOf(name);
        ASSERT_GT(samples.size(), 200u);
        expectAudibleButQuiet(samples);
        EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]), 50);
        EXPECT_LT(std::abs(samples.end()[-1]) + std::abs(samples.end()[-2]), 50);
    }
}

TEST(SoundFiles, MusicRunsFromItsEndIntoItsStartWithoutAJump) {
    for (const char* name : {"music_quiz", "music_calm", "music_arcade"}) {
        SCOPED_TRACE(name);
        const auto samples = samplesOf(name);
        ASSERT_GE(std::ssize(samples), 15 * kSampleRate);
        EXPECT_LE(std::ssize(samples), 25 * kSampleRate);
        expectAudibleButQuiet(samples);
        // Continues the line through the last two samples: after 90 and 100 comes 110, so the
        // first sample must lie from 80 to 140.
        const int expectedNext = 2 * samples.end()[-1] - samples.end()[-2];
        EXPECT_NEAR(samples.front(), expectedNext, 30);
    }
}

}  // namespace
}  // namespace qh
