/*
 * Composes three loops and a closing phrase from note strings and rhythm patterns. Each loop
 * builds a `Song`, which turns tempo and bars into a looping `Track`, then layers note lines and
 * chords on it, and percussion in two of them. Echoes come before levelling, because they change
 * the peak. `Random` serves the percussion alone, so the calm loop and the closing phrase are the
 * same for every seed.
 */
#include "music.h"

#include <initializer_list>

#include "voices.h"

namespace qh::sounds {
namespace {

constexpr int kStepsPerBar = 8;

/// A loop in four-four time, written in eighth notes.
class Song {
public:
    // An eighth note is half a beat, hence 30 and not 60: at 100 beats a minute a step lasts 0.3
    // s, and 8 bars make 64 steps, or 19.2 s.
    Song(double beatsPerMinute, int bars)
        : step_(30 / beatsPerMinute), steps_(bars * kStepsPerBar), track_(Track::loop(step_ * steps_)) {}

    // The notes are meant to fill `steps_`: a shorter line leaves a gap before the repeat, a
    // longer one sounds over the start.
    void line(Instrument instrument, double gain, double ringSeconds, std::string_view notes) {
        track_.add(0, play({instrument, notes, step_, ringSeconds}), gain);
    }

    /// Plays `voice` at every "x" of a rhythm that repeats to the end, a little louder or softer each time.
    void beat(const Samples& voice, double gain, std::string_view rhythm, Random& random) {
        // The generator is drawn from at hits only, so editing a rhythm shifts the noise and
        // levels made after it. The rhythm must not be empty, since its size is the divisor.
        for (int step = 0; step < steps_; ++step)
            if (rhythm[static_cast<std::size_t>(step) % rhythm.size()] == 'x')
                track_.add(step * step_, voice, gain * random.range(0.75f, 1.0f));
    }

    /// Holds one chord a bar, going round the list to the end. Each fades under the next.
    void chords(double gain, std::initializer_list<std::string_view> progression) {
        const double bar = step_ * kStepsPerBar;
        for (int i = 0; i < steps_ / kStepsPerBar; ++i) {
            const auto chord = progression.begin()[static_cast<std::size_t>(i) % progression.size()];
            // A step of 0 starts the chord's notes together and leaves their length to the ring:
            // at 100 beats a minute a bar is 2.4 s and the chord 3 s. The last chord therefore
            // runs on over the loop's start.
            track_.add(i * bar, play({pad, chord, 0, bar * 1.25}), gain);
        }
    }

    Track& track() { return track_; }

private:
    double step_;
    int steps_;
    // Built from the two members above, which must stay declared before it.
    Track track_;
};

Samples kick() {
    return glide({150, 42}, {.seconds = 0.16, .decay = 18, .release = 0.06});
}

Samples shaker(Random& random) {
    return breath(random, {5200, 4400}, {.seconds = 0.06, .attack = 0.008, .decay = 50});
}

Track quiz(Random& random) {
    Song song(100, 8);
    song.line(mallet, 0.8, 0.3,
              "A4 . D5 . F5 E5 D5 . | . A4 D5 E5 F5 . A5 . | G5 . F5 . D5 . A#4 . | C5 . E5 G5 E5 - . . | "
              "A4 . D5 . F5 E5 D5 . | . C5 F5 G5 A5 . F5 . | G5 . D5 . A#4 D5 G5 F5 | E5 - . C#5 A4 - . .");
    song.line(bass, 0.55, 0.05,
              "D3 - . D3 A2 - . A2 | D3 - . D3 A2 - C3 . | A#2 - . A#2 F2 - . A#2 | C3 - . C3 G2 - C3 . | "
              "D3 - . D3 A2 - . A2 | F2 - . F2 C3 - A2 . | G2 - . G2 D3 - A#2 . | A2 - . A2 E3 - C#3 .");
    song.chords(0.15, {"A3 D4 F4", "A3 D4 F4", "A#3 D4 F4", "G3 C4 E4", "A3 D4 F4", "A3 C4 F4", "A#3 D4 G4",
                       "A3 C#4 E4"});
    song.beat(shaker(random), 0.1, ".x", random);
    song.beat(kick(), 0.35, "x...", random);
    return song.track().reverberate(0.25).peakAt(-14);
}

Track calm() {
    Song song(80, 8);
    song.line(
        keys, 0.4, 0.9,
        "C3 G3 E4 G3 B3 . G3 . | A2 E3 C4 E3 G3 . E3 . | F2 C3 A3 C4 E4 . C4 . | G2 D3 B3 D4 A3 . G3 . | "
        "E3 G3 B3 G3 D4 . B3 . | A2 E3 C4 E3 G3 . E3 . | D3 A3 C4 A3 F4 . C4 . | G2 D3 G3 B3 D4 . B3 .");
    song.line(bell, 0.45, 1.0,
              "E5 - - G5 D5 - - . | C5 - - E5 A4 - - . | . . A4 C5 E5 - G5 - | D5 - - - . . . . | "
              "G5 - - E5 B4 - D5 - | C5 - - E5 A5 - G5 - | F5 - E5 - D5 - A4 - | B4 - - - D5 - . .");
    song.chords(0.13, {"G3 C4 E4", "A3 C4 E4", "A3 C4 F4", "G3 B3 D4", "G3 B3 E4", "A3 C4 E4", "A3 D4 F4",
                       "G3 B3 D4"});
    return song.track().reverberate(0.45).peakAt(-16);
}

Track arcade(Random& random) {
    Song song(126, 12);
    song.line(chip, 0.45, 0.04,
              "G4 . B4 D5 . B4 D5 E5 | G5 - E5 . B4 - . . | C5 . E5 G5 . E5 C5 E5 | D5 - A4 . F#4 A4 . . | "
              "G4 . B4 D5 . B4 D5 G5 | E5 - G5 . B5 - G5 . | A5 G5 E5 . C5 . E5 G5 | F#5 - D5 . A4 - . . | "
              "E5 - . E5 G5 - E5 . | D5 - . D5 B4 - G4 . | A4 . C5 E5 . C5 A4 C5 | D5 . F#5 . D5 C5 A4 .");
    song.line(
        bass, 0.55, 0.02,
        "G2 . G3 G2 . G2 D3 G2 | E2 . E3 E2 . E2 B2 E2 | C3 . C3 G2 . C3 E3 C3 | D3 . D3 A2 . D3 A2 F#2 | "
        "G2 . G3 G2 . G2 D3 G2 | E2 . E3 E2 . E2 B2 E2 | C3 . C3 G2 . C3 E3 C3 | D3 . D3 A2 . D3 A2 D3 | "
        "C3 . C3 G2 . C3 E3 C3 | B2 . B2 G2 . B2 D3 B2 | A2 . A3 A2 . A2 E3 A2 | D3 . D3 A2 . D3 A2 F#2");
    song.chords(0.12, {"G3 B3 D4", "G3 B3 E4", "G3 C4 E4", "F#3 A3 D4", "G3 B3 D4", "G3 B3 E4", "G3 C4 E4",
                       "F#3 A3 D4", "G3 C4 E4", "G3 B3 D4", "A3 C4 E4", "F#3 A3 D4"});
    // Hits steps 0, 4 and 7 of each bar, while the four-step rhythm below it falls on steps 2 and
    // 6.
    song.beat(kick(), 0.6, "x...x..x", random);
    song.beat(breath(random, {2000, 1200}, {.seconds = 0.12, .decay = 30}), 0.25, "..x.", random);
    song.beat(shaker(random), 0.1, ".x", random);
    return song.track().reverberate(0.15).peakAt(-13);
}

Track gameOver() {
    constexpr double kStep = 0.24;
    return Track()
        .add(0, play({bell, "E5 - C5 A4 F5 - D5 B4 G#4 - A4 - - -", kStep, 0.4}), 0.7)
        .add(0, play({keys, "A2 E3 A3 - D3 A3 F4 - E3 - A2 - - -", kStep, 0.4}), 0.5)
        .add(10 * kStep, play({keys, "E3 C4 E4", 0, 1.4}), 0.25)
        .reverberate(0.35)
        .peakAt(-13);
}

}  // namespace

std::vector<Sound> makeMusic(Random& random) {
    // The list is evaluated in order, so swapping the two entries that use `random` changes the
    // noise in both.
    return {{"music_quiz", quiz(random)},
            {"music_calm", calm()},
            {"music_arcade", arcade(random)},
            {"game_over_music", gameOver()}};
}

}  // namespace qh::sounds
