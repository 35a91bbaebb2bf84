#pragma once

#include <string_view>

#include "platform/base/random.h"
#include "track.h"

// Every voice rises from silence and returns to it, so no mix of them can click.
namespace qh::sounds {

struct Envelope {
    double seconds = 0.2;
    double attack = 0.003;
    /// How fast the level falls: by a factor of e every 1 / decay seconds.
    double decay = 0;
    double release = 0.03;

    double at(double time) const;
};

/// A frequency that slides from one value to another over the length of a voice.
struct Sweep {
    double fromHertz;
    double toHertz;
};

/// The frequency of a note such as "C4" or "F#5". Throws std::invalid_argument for any other text.
double hertzOf(std::string_view note);

Samples glide(Sweep pitch, Envelope envelope);
/// Noise in a band around the sweep.
Samples breath(Random& random, Sweep band, Envelope envelope);

using Instrument = Samples (*)(double hertz, double seconds);

Samples mallet(double hertz, double seconds);
Samples bell(double hertz, double seconds);
Samples keys(double hertz, double seconds);
Samples pad(double hertz, double seconds);
Samples bass(double hertz, double seconds);
Samples chip(double hertz, double seconds);

/// Notes played at an even pace.
struct Phrase {
    Instrument instrument = mallet;
    /// Steps parted by blanks: a note, "." for a rest or "-" to hold the note before. "|" marks a bar.
    std::string_view notes;
    /// Zero plays all the notes together.
    double stepSeconds = 0;
    /// How long a note goes on after its last step.
    double ringSeconds = 0.3;
};

Samples play(const Phrase& phrase);

}  // namespace qh::sounds
