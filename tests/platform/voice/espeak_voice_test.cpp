/*
 * Synthesises a short word, a question and an empty text with one EspeakVoice and checks the
 * length and loudness of the samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/voice/espeak_voice.h"

namespace qh {
namespace {

TEST(EspeakVoice, SpeaksAQuestionForAboutAsLongAsItTakesToSay) {
    EspeakVoice voice;
    const Samples short_ = voice.synthesise("Yes.");
    const Samples question = voice.synthesise("Which strait joins the Persian Gulf to the Gulf of Oman?");
    ASSERT_GT(question.rate, 8000);
    const double seconds = static_cast<double>(question.values.size()) / question.rate;
    EXPECT_GT(seconds, 2.0);
    EXPECT_LT(seconds, 8.0);
    EXPECT_LT(short_.values.size(), question.values.size());
    // The projection compares magnitudes but max returns the sample itself, which may be negative,
    // hence the second abs.
    const auto loudest = std::ranges::max(question.values, {}, [](std::int16_t v) { return std::abs(v); });
    EXPECT_GT(std::abs(loudest), 1000);
    EXPECT_TRUE(voice.synthesise("").values.empty());
}

}  // namespace
}  // namespace qh
