/*
 * Renders notes and noises as samples and strings notes into phrases. `play` splits the text into
 * steps, turns each note into a frequency and calls the phrase's instrument, which gives `tone`
 * its partials and envelope. `tone`, `glide` and `breath` each hand a wave to `render`, which
 * multiplies it by the envelope. As `glide` and `breath` carry state between samples, `render`
 * must call the wave once per sample, in order.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

#include "platform/base/strings.h"

namespace qh::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Overtones above this sound harsh on small speakers, and soon alias.
constexpr double kHighestOvertone = 8000;

struct Partial {
    double ratio;
    double gain;
    double decay = 0;
};

double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Moves by equal ratios, as the ear hears pitch, so both ends must be above zero: halfway from 150
// to 42 Hz is about 79 Hz, not 96.
double hertzAt(Sweep sweep, double fraction) {
    return sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, fraction);
}

template <class Wave>
Samples render(Envelope envelope, Wave wave) {
    Samples samples(sampleCount(envelope.seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        samples[i] = wave(time) * envelope.at(time);
    }
    return samples;
}

// A partial's decay adds to the envelope's. Partials at or above the limit are left out: at 1200
// Hz a ratio of 7 would give 8400 Hz.
Samples tone(double hertz, std::initializer_list<Partial> partials, Envelope envelope) {
    return render(envelope, [&](double time) {
        double sum = 0;
        for (const auto& [ratio, gain, decay] : partials)
            if (hertz * ratio < kHighestOvertone)
                sum += gain * std::exp(-decay * time) * std::sin(kTurn * hertz * ratio * time);
        return sum;
    });
}

}  // namespace

// The ramps multiply, so a voice shorter than attack plus release never reaches full level but
// still fades out. Both times must be above zero, as they are divisors.
double Envelope::at(double time) const {
    return smoothStep(time / attack) * std::exp(-decay * time) * smoothStep((seconds - time) / release);
}

double hertzOf(std::string_view note) {
    // A letter's place is its distance from C in semitones, with blanks for the black keys. F#5
    // gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (note.size() != (sharp ? 3u : 2u) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '8')
        throw std::invalid_argument("not a note: " + std::string(note));
    const int semitonesFromA4 = static_cast<int>(kScale.find(note[0])) + sharp - 9 + (note.back() - '4') * 12;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

Samples glide(Sweep pitch, Envelope envelope) {
    double phase = 0;
    return render(envelope, [&](double time) {
        // Sums the turn made in each sample. Multiplying a moving frequency by the whole time
        // elapsed would give the wrong pitch.
        phase += kTurn * hertzAt(pitch, time / envelope.seconds) / kSampleRate;
        return std::sin(phase);
    });
}

Samples breath(Random& random, Sweep band, Envelope envelope) {
    // A state-variable filter in its trapezoidal form, which stays stable while the band moves.
    constexpr double kDamping = 0.8;
    double bandState = 0;
    double lowState = 0;
    return render(envelope, [&](double time) {
        // The band must stay below half the sample rate, 11025 Hz, where the tangent runs off to
        // infinity.
        const double g = std::tan(std::numbers::pi * hertzAt(band, time / envelope.seconds) / kSampleRate);
        const double passed =
            (bandState + g * (random.range(-1.0f, 1.0f) - lowState)) / (1 + g * (g + kDamping));
        bandState = 2 * passed - bandState;
        lowState += 2 * g * passed;
        return passed / std::sqrt(g);  // As loud in a low, narrow band as in a high, wide one.
    });
}

Samples mallet(double hertz, double seconds) {
    return tone(hertz, {{1, 1}, {2, 0.12, 8}, {4, 0.22, 30}},
                {.seconds = seconds, .decay = 7, .release = seconds / 2});
}

Samples bell(double hertz, double seconds) {
    return tone(hertz, {{1, 1}, {2, 0.3, 4}, {3.01, 0.1, 9}, {4.2, 0.05, 18}},
                {.seconds = seconds, .decay = 4, .release = seconds / 2});
}

Samples keys(double hertz, double seconds) {
    return tone(hertz, {{1, 1}, {2, 0.4, 2}, {3, 0.14, 4}, {4, 0.06, 7}},
                {.seconds = seconds, .attack = 0.008, .decay = 2.2, .release = seconds / 3});
}

Samples pad(double hertz, double seconds) {
    return tone(hertz, {{1, 0.6}, {1.004, 0.2}, {0.997, 0.15}, {2.003, 0.15}, {3, 0.04}},
                {.seconds = seconds, .attack = seconds / 4, .release = seconds / 2.5});
}

Samples bass(double hertz, double seconds) {
    // The overtones carry the note on speakers that cannot play its root.
    return tone(hertz, {{1, 1}, {2, 0.5, 2}, {3, 0.22, 5}, {4, 0.08, 8}},
                {.seconds = seconds, .attack = 0.01, .decay = 2.5, .release = seconds / 3});
}

Samples chip(double hertz, double seconds) {
    return tone(hertz, {{1, 1}, {3, 0.26, 3}, {5, 0.11, 6}, {7, 0.04, 10}},
                {.seconds = seconds, .attack = 0.005, .decay = 4, .release = seconds / 3});
}

Samples play(const Phrase& phrase) {
    auto steps = split(phrase.notes, ' ');
    // Bars and doubled blanks must go first, because a step's index sets its start time.
    std::erase_if(steps, [](std::string_view step) { return step.empty() || step == "|"; });

    Samples mix;
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        if (*step == "." || *step == "-") continue;
        // In "E5 - C5" the distance is 2, so with steps of 0.24 s and a ring of 0.4 s the E5 lasts
        // 0.88 s.
        const auto next = std::find_if(step + 1, steps.end(), [](auto later) { return later != "-"; });
        const double held = static_cast<double>(next - step) * phrase.stepSeconds;
        const Samples note = phrase.instrument(hertzOf(*step), held + phrase.ringSeconds);
        // Rounded from the phrase's start each time, so rounding errors do not add up along a
        // line.
        const std::size_t start = sampleCount(static_cast<double>(step - steps.begin()) * phrase.stepSeconds);
        mix.resize(std::max(mix.size(), start + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i) mix[start + i] += note[i];
    }
    return mix;
}

}  // namespace qh::sounds
