/*
 * Renders notes and noise bursts into one buffer of mono float samples, then scales the result to
 * a chosen peak. Add sums a voice's sine partials, shapes them with Envelope and mixes the samples
 * in through Accumulate, which AddNoise uses too. Mixing is plain addition, so sounds may overlap.
 * Finish belongs after the last sound, since it rescales and fades the shared buffer in place.
 */
#include "tools/assetgen/SoundsSynth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One sine component of a voice: ratio multiplies the note's frequency, and a decay of 4 shrinks
// the level by exp(-4) each second at any pitch.
struct Partial {
    double ratio;
    double amp;
    double decay; // extra decay per second, scaled by the note's frequency class
};

std::vector<Partial> PartialsOf(Voice voice)
{
    switch (voice) {
    case Voice::Soft:
        return { { 1.0, 1.0, 0.0 }, { 2.0, 0.22, 1.5 }, { 3.0, 0.07, 3.0 } };
    case Voice::Bell:
        return { { 1.0, 1.0, 0.0 }, { 2.0, 0.45, 1.5 }, { 3.01, 0.22, 3.0 },
                 { 4.17, 0.14, 5.0 }, { 5.43, 0.07, 8.0 } };
    case Voice::Pluck:
        return { { 1.0, 1.0, 0.0 }, { 2.0, 0.5, 4.0 }, { 3.0, 0.3, 7.0 },
                 { 4.0, 0.18, 10.0 }, { 5.0, 0.1, 14.0 }, { 6.0, 0.05, 18.0 } };
    case Voice::Pad:
        // The 1.0025 partial sits just beside the fundamental, so at 440 Hz the two beat about 1.1
        // times a second.
        return { { 1.0, 1.0, 0.0 }, { 1.0025, 0.7, 0.0 }, { 2.0, 0.25, 0.0 },
                 { 2.997, 0.12, 0.0 } };
    case Voice::Marimba:
        return { { 1.0, 1.0, 0.0 }, { 3.93, 0.35, 25.0 }, { 9.2, 0.08, 60.0 } };
    }
    return { { 1.0, 1.0, 0.0 } };
}

// Body decay of each voice, per second.
double BodyDecay(Voice voice, double length)
{
    // Dividing by the length makes the total fall independent of it: a Pluck nears exp(-4), about
    // 0.018, by its end whether short or long.
    switch (voice) {
    case Voice::Soft: return 2.0 / length;
    case Voice::Bell: return 3.5 / length;
    case Voice::Pluck: return 4.0 / length;
    case Voice::Pad: return 0.0;
    case Voice::Marimba: return 6.0 / length;
    }
    return 0.0;
}

double Smooth(double x) // 0..1 -> 0..1, zero slope at both ends
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

} // namespace

double MidiToHz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

SynthTrack::SynthTrack(int sampleRate, double seconds, bool loops)
    : SynthTrack(sampleRate, static_cast<long>(std::lround(seconds * sampleRate)), loops)
{
}

// At least one frame is kept, because Accumulate takes a remainder by the buffer size.
SynthTrack::SynthTrack(int sampleRate, long frames, bool loops)
    : m_rate(sampleRate), m_loops(loops), m_samples(static_cast<size_t>(std::max(frames, 1L)), 0.0f)
{
}

void SynthTrack::Accumulate(long index, float value)
{
    const long n = static_cast<long>(m_samples.size());
    // The % operator keeps the sign, so n is added before the second one: with n = 100, index -3
    // becomes 97. This lets a note start before the loop's beginning.
    if (m_loops)
        index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
        return;
    m_samples[static_cast<size_t>(index)] += value;
}

float SynthTrack::Envelope(const Note& note, double t) const
{
    // The caps fit the ramps inside short notes: at 0.08 s the attack stays 8 ms, but the release
    // drops from 60 to 24 ms.
    const double attack = note.voice == Voice::Pad ? note.length * 0.3 : std::min(0.008, note.length * 0.2);
    const double release = note.voice == Voice::Pad ? note.length * 0.4 : std::min(0.06, note.length * 0.3);
    double env = Smooth(t / attack);
    env *= Smooth((note.length - t) / release);
    env *= std::exp(-BodyDecay(note.voice, note.length) * t);
    return static_cast<float>(env);
}

void SynthTrack::Add(const Note& note)
{
    const long first = static_cast<long>(std::lround(note.start * m_rate));
    const long frames = static_cast<long>(note.length * m_rate);
    const std::vector<Partial> partials = PartialsOf(note.voice);
    double norm = 0;
    for (const Partial& p : partials)
        norm += p.amp;
    std::vector<double> phases(partials.size(), 0.0);
    std::vector<double> levels(partials.size());
    std::vector<double> falls(partials.size());
    for (size_t k = 0; k < partials.size(); ++k) {
        // Dividing by the sum of amplitudes keeps the mixed partials within -1..1 before the
        // note's amp.
        levels[k] = partials[k].amp / norm;
        falls[k] = std::exp(-partials[k].decay / m_rate);
    }
    // The glide is exponential in pitch: a constant ratio per sample.
    const double glideStep = note.freqEnd > 0
        ? std::pow(note.freqEnd / note.freq, 1.0 / std::max(frames - 1, 1L)) : 1.0;
    double freq = note.freq;
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        double f = freq;
        if (note.vibrato > 0)
            f *= 1.0 + note.vibrato * std::sin(kTwoPi * 5.2 * t) * Smooth(t / 0.25);
        double value = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            // Summing phase steps keeps the wave continuous while the frequency moves. Muted
            // partials advance too, so one that drops below the limit during a glide comes in at
            // its proper phase and level.
            phases[k] += kTwoPi * f * partials[k].ratio / m_rate;
            levels[k] *= falls[k];
            if (f * partials[k].ratio < m_rate * 0.45) // above that it would alias
                value += levels[k] * std::sin(phases[k]);
        }
        Accumulate(first + i, static_cast<float>(value) * note.amp * Envelope(note, t));
        freq *= glideStep;
    }
}

void SynthTrack::AddNoise(double start, double length, float amp, double smoothing, unsigned seed)
{
    const long first = static_cast<long>(std::lround(start * m_rate));
    const long frames = static_cast<long>(length * m_rate);
    unsigned state = seed * 2654435761u + 1u;
    double low = 0;
    double lower = 0;
    for (long i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give 0..16777215, which maps to -1 up to just under 1.
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        low += (white - low) * smoothing; // two one-pole low-pass stages
        lower += (low - lower) * smoothing;
        const double x = static_cast<double>(i) / std::max(frames - 1, 1L);
        const double env = std::sin(3.141592653589793 * x); // zero at both ends
        Accumulate(first + i, static_cast<float>(lower * env * env) * amp);
    }
}

std::vector<float> SynthTrack::Finish(float peak)
{
    float maxAbs = 0;
    for (float s : m_samples)
        maxAbs = std::max(maxAbs, std::fabs(s));
    const float gain = maxAbs > 0 ? peak / maxAbs : 1.0f;
    for (float& s : m_samples)
        s *= gain;
    if (!m_loops) {
        // At 44100 Hz this is 220 samples; the half-length cap stops the two fades from
        // overlapping in a tiny track.
        const long fade = std::min<long>(m_rate / 200, static_cast<long>(m_samples.size()) / 2);
        const long n = static_cast<long>(m_samples.size());
        for (long i = 0; i < fade; ++i) {
            const float f = static_cast<float>(Smooth(static_cast<double>(i) / fade));
            m_samples[static_cast<size_t>(i)] *= f;
            m_samples[static_cast<size_t>(n - 1 - i)] *= f;
        }
    }
    return m_samples;
}

} // namespace assetgen
