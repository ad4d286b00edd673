#pragma once
// A tiny additive synthesiser for the game's effects and music. Every voice
// has a short attack and ends at exactly zero, so notes never click; a looping
// track wraps note tails around to its start, so the loop joins seamlessly.

#include <vector>

namespace assetgen {

enum class Voice {
    Soft,    // sine with a little of the octave and twelfth: melody, blips
    Bell,    // slightly inharmonic partials, long ring: coins, sparkles
    Pluck,   // bright start, fast decaying upper harmonics: bass, arpeggios
    Pad,     // slow swell with a gentle chorus: held chords
    Marimba, // woody tap with the fourth harmonic: clicks, taps
};

struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds, envelope included
    double freq = 440;   // Hz at the start
    float amp = 0.5f;
    Voice voice = Voice::Soft;
    double freqEnd = 0;  // when > 0 the pitch glides to this by the end
    double vibrato = 0;  // depth as a fraction of the frequency
};

double MidiToHz(double midiNote);

class SynthTrack {
public:
    // `loops`: the track is a loop; sound past the end is added at the start.
    SynthTrack(int sampleRate, double seconds, bool loops);
    explicit SynthTrack(int sampleRate, long frames, bool loops);

    void Add(const Note& note);
    // Soft filtered noise (a brush or a whoosh), faded in and out.
    void AddNoise(double start, double length, float amp, double smoothing, unsigned seed);

    // Scales the track to the given peak; a non-looping track also gets a
    // 5 ms fade at both ends so its first and last samples are zero.
    std::vector<float> Finish(float peak);

    int SampleRate() const { return m_rate; }

private:
    void Accumulate(long index, float value);
    float Envelope(const Note& note, double t) const;

    int m_rate;
    bool m_loops;
    std::vector<float> m_samples;
};

} // namespace assetgen
