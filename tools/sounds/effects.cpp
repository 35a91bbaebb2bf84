/*
 * Builds the game's short sound effects out of a few synthesised pieces. Small helpers shape a
 * pitch glide or a band of noise into Samples, a Track lays these at start times in seconds, and
 * makeEffects names each finished Track after setting its peak. One generator is passed by
 * reference to the noisy sounds, so what one of them draws affects those made after it.
 */
#include "effects.h"

#include "voices.h"

namespace qh::sounds {
namespace {

// The pitch falls to 0.6 of its start, 520 to 312 Hz for instance. Decay is divided by the length
// so that decay times seconds stays 5, and a short knock dies away as fully as a long one: 100 for
// 0.05 s, 50 for 0.1 s.
Samples knock(double hertz, double seconds) {
    return glide({hertz, hertz * 0.6},
                 {.seconds = seconds, .attack = 0.002, .decay = 5 / seconds, .release = seconds / 3});
}

Samples rustle(Random& random, Sweep band, double seconds) {
    return breath(random, band, {.seconds = seconds, .decay = 4 / seconds, .release = seconds / 3});
}

// Attack and release add up to the whole length, leaving no steady part between them: 0.32 s rises
// for 0.128 and falls for 0.192.
Samples swell(Random& random, Sweep band, double seconds) {
    return breath(random, band, {.seconds = seconds, .attack = seconds * 0.4, .release = seconds * 0.6});
}

Track chime(const Phrase& phrase) {
    return Track().add(0, play(phrase)).reverberate(0.15);
}

// The knock starts at 0.06, while the 0.08 s swell is still fading, so the two join into one
// movement.
Track flip(Random& random) {
    return Track().add(0, swell(random, {900, 2800}, 0.08), 0.5).add(0.06, knock(520, 0.05));
}

Track shuffle(Random& random) {
    constexpr int kCards = 14;
    Track track;
    double time = 0;
    for (int card = 0; card < kCards; ++card) {
        const double hertz = random.range(1400.0f, 2400.0f);
        track.add(time, rustle(random, {hertz, hertz * 0.7}, 0.05), random.range(0.6f, 1.0f));
        // The gaps shrink from 0.055 s to 0.029 at the fourteenth card, and the closing knock
        // lands at about 0.63. With more than 28 cards the gap would turn negative and time would
        // run backwards.
        time += 0.055 - 0.002 * card;
    }
    return track.add(time + 0.04, knock(300, 0.09), 0.9);
}

Track explosion(Random& random) {
    return Track()
        .add(0, rustle(random, {900, 70}, 0.8))
        .add(0, glide({150, 40}, {.seconds = 0.6, .attack = 0.004, .decay = 7, .release = 0.2}))
        .reverberate(0.2);
}

// The three parts follow one another without overlap: the rustle ends at 0.03, the knock runs from
// 0.07 to 0.12, and the bells enter at 0.15.
Track unlock(Random& random) {
    return Track()
        .add(0, rustle(random, {2200, 1600}, 0.03), 0.5)
        .add(0.07, knock(700, 0.05))
        .add(0.15, play({bell, "G5 D6 G6", 0.07, 0.45}), 0.6)
        .reverberate(0.15);
}

// The mallet phrase has seven entries at 0.1, which puts its end at 0.7, where both chords enter.
// Adding an entry or changing that spacing means moving the two 0.7s as well.
Track win() {
    return Track()
        .add(0, play({mallet, "G4 C5 E5 G5 . E5 G5", 0.1}))
        .add(0.7, play({bell, "E5 G5 C6", 0, 1.1}), 0.5)
        .add(0.7, play({keys, "C3 G3 E4", 0, 1.1}), 0.35)
        .reverberate(0.25);
}

// The bass plays the same two notes an octave lower with the same 0.13 spacing; change both
// spacings together or the voices drift apart.
Track wrong() {
    return Track()
        .add(0, play({keys, "D#4 A#3 -", 0.13, 0.08}))
        .add(0, play({bass, "D#3 A#2 -", 0.13, 0.05}), 0.4);
}

}  // namespace

// A braced list is evaluated from top to bottom, so the sounds use the generator in the order of
// this table, and inserting or moving a random one can change later ones. peakAt comes last in
// each entry, after the layers and any reverberation, so it applies to the finished mix.
std::vector<Sound> makeEffects(Random& random) {
    return {
        {"click", Track().add(0, knock(950, 0.05)).add(0, knock(1900, 0.02), 0.3).peakAt(-16)},
        {"tick", Track().add(0, knock(1600, 0.03)).peakAt(-20)},
        {"pop", Track().add(0, glide({340, 1100}, {.seconds = 0.09, .decay = 30})).peakAt(-14)},
        {"whoosh", Track().add(0, swell(random, {350, 1900}, 0.32)).peakAt(-18)},
        {"flip", flip(random).peakAt(-16)},
        {"place", Track().add(0, knock(340, 0.1)).add(0, rustle(random, {1300, 800}, 0.03), 0.3).peakAt(-13)},
        {"slide", Track().add(0, swell(random, {900, 500}, 0.15)).peakAt(-19)},
        {"correct", chime({bell, "G5 C6", 0.09, 0.35}).peakAt(-13)},
        {"wrong", wrong().peakAt(-13)},
        {"success", chime({mallet, "C5 E5 G5 C6 -", 0.08, 0.35}).peakAt(-12)},
        {"win", win().peakAt(-10)},
        {"lose", chime({keys, "G4 D#4 D4 C4 - -", 0.19, 0.25}).peakAt(-13)},
        {"time_up", chime({bell, "A5 A5 A5 D5 - -", 0.13, 0.2}).peakAt(-13)},
        {"coin", chime({bell, "A5 E6 A6", 0.04, 0.2}).peakAt(-16)},
        {"hit", Track().add(0, mallet(hertzOf("E5"), 0.07)).add(0, knock(280, 0.05), 0.6).peakAt(-18)},
        {"explosion", explosion(random).peakAt(-10)},
        {"unlock", unlock(random).peakAt(-13)},
        {"shuffle", shuffle(random).peakAt(-16)},
        {"hint", chime({bell, "E5 A5 B5 E6", 0.06, 0.4}).peakAt(-16)},
    };
}

}  // namespace qh::sounds
