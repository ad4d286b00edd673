#include "tools/assetgen/Sounds.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>

#include "tools/assetgen/SoundsSynth.h"
#include "tools/assetgen/SoundsWav.h"

namespace assetgen {

namespace {

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
constexpr float kEffectPeak = 0.7f;

// Note names used below, as MIDI numbers.
enum : int { G3 = 55, A3 = 57, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
             C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86,
             E6 = 88, G6 = 91, C7 = 96 };

Note Make(Voice voice, double start, double length, int midi, float amp)
{
    Note note;
    note.voice = voice;
    note.start = start;
    note.length = length;
    note.freq = MidiToHz(midi);
    note.amp = amp;
    return note;
}

SoundFile Effect(const char* file, double seconds, const std::function<void(SynthTrack&)>& draw)
{
    SynthTrack track(kEffectRate, seconds, false);
    draw(track);
    return { file, kEffectRate, track.Finish(kEffectPeak) };
}

std::vector<SoundFile> Effects()
{
    std::vector<SoundFile> out;
    // A light, dry tick for every button.
    out.push_back(Effect("sounds/ui_click.wav", 0.09, [](SynthTrack& t) {
        t.Add(Make(Voice::Marimba, 0.0, 0.08, G5, 0.8f));
    }));
    // A wooden tap when a piece is touched.
    out.push_back(Effect("sounds/pt_click.wav", 0.1, [](SynthTrack& t) {
        Note tap = Make(Voice::Marimba, 0.0, 0.09, D5, 0.8f);
        tap.freqEnd = MidiToHz(C5);
        t.Add(tap);
    }));
    // The classic two-step coin chime.
    out.push_back(Effect("sounds/coin.wav", 0.42, [](SynthTrack& t) {
        t.Add(Make(Voice::Bell, 0.0, 0.12, B5, 0.6f));
        t.Add(Make(Voice::Bell, 0.07, 0.34, E6, 0.8f));
    }));
    // Gift: a rising arpeggio that ends in a ringing chord.
    out.push_back(Effect("sounds/gift_reward.wav", 0.95, [](SynthTrack& t) {
        const int notes[] = { C5, E5, G5, C6 };
        for (int i = 0; i < 4; ++i)
            t.Add(Make(Voice::Bell, i * 0.09, 0.5, notes[i], 0.55f));
        t.Add(Make(Voice::Bell, 0.36, 0.58, E6, 0.4f));
        t.Add(Make(Voice::Soft, 0.36, 0.58, C5, 0.3f));
        t.AddNoise(0.3, 0.55, 0.06f, 0.5, 7);
    }));
    // Achievement: a small major fanfare.
    out.push_back(Effect("sounds/achievement.wav", 0.9, [](SynthTrack& t) {
        t.Add(Make(Voice::Pluck, 0.0, 0.2, G4, 0.5f));
        t.Add(Make(Voice::Pluck, 0.12, 0.2, C5, 0.5f));
        for (int n : { C5, E5, G5, C6 })
            t.Add(Make(Voice::Soft, 0.26, 0.62, n, 0.32f));
        t.Add(Make(Voice::Bell, 0.26, 0.6, E6, 0.3f));
    }));
    // Start of any game screen: two bright rising steps.
    out.push_back(Effect("sounds/start.wav", 0.45, [](SynthTrack& t) {
        t.Add(Make(Voice::Pluck, 0.0, 0.18, G4, 0.6f));
        t.Add(Make(Voice::Pluck, 0.1, 0.34, C5, 0.7f));
        t.Add(Make(Voice::Bell, 0.1, 0.34, G5, 0.25f));
    }));
    // Under the coin shower: a soft glittering bed.
    out.push_back(Effect("sounds/gem_gain.wav", 0.9, [](SynthTrack& t) {
        const int sparkle[] = { E6, G5, C6, D6, G6, E6, C7, G6 };
        for (int i = 0; i < 8; ++i)
            t.Add(Make(Voice::Bell, 0.02 + i * 0.085, 0.3, sparkle[i], 0.32f));
        t.Add(Make(Voice::Pad, 0.0, 0.88, C5, 0.35f));
        t.Add(Make(Voice::Pad, 0.0, 0.88, G5, 0.25f));
    }));
    // A number popping up: a quick upward blip.
    out.push_back(Effect("sounds/number_pop.wav", 0.16, [](SynthTrack& t) {
        Note pop = Make(Voice::Soft, 0.0, 0.12, G4, 0.8f);
        pop.freqEnd = MidiToHz(D6);
        t.Add(pop);
        t.Add(Make(Voice::Bell, 0.05, 0.1, D6, 0.25f));
    }));
    // Puzzle start: a breath of air and a friendly chime.
    out.push_back(Effect("sounds/pt_start.wav", 0.6, [](SynthTrack& t) {
        t.AddNoise(0.0, 0.35, 0.12f, 0.08, 3);
        t.Add(Make(Voice::Bell, 0.12, 0.45, C5, 0.45f));
        t.Add(Make(Voice::Bell, 0.22, 0.36, G5, 0.4f));
    }));
    // A piece locks home: a snug click and a bright note.
    out.push_back(Effect("sounds/pt_lock.wav", 0.34, [](SynthTrack& t) {
        t.Add(Make(Voice::Marimba, 0.0, 0.07, C5, 0.6f));
        t.Add(Make(Voice::Bell, 0.03, 0.3, E6, 0.45f));
        t.Add(Make(Voice::Pluck, 0.03, 0.25, G5, 0.35f));
    }));
    // A piece slides back: a soft falling boop.
    out.push_back(Effect("sounds/pt_return.wav", 0.2, [](SynthTrack& t) {
        Note boop = Make(Voice::Soft, 0.0, 0.19, A4, 0.7f);
        boop.freqEnd = MidiToHz(E4);
        t.Add(boop);
    }));
    // Picture solved: a joyful run up to a full chord.
    out.push_back(Effect("sounds/pt_win.wav", 0.98, [](SynthTrack& t) {
        const int run[] = { C5, E5, G5, C6, E6 };
        for (int i = 0; i < 5; ++i)
            t.Add(Make(Voice::Pluck, i * 0.075, 0.25, run[i], 0.45f));
        for (int n : { C4, G4, C5, E5, G5 })
            t.Add(Make(Voice::Soft, 0.38, 0.58, n, 0.22f));
        t.Add(Make(Voice::Bell, 0.38, 0.58, C6, 0.35f));
        t.AddNoise(0.38, 0.5, 0.05f, 0.6, 11);
    }));
    // New theme: a magic sweep of rising bells.
    out.push_back(Effect("sounds/buy_theme.wav", 0.8, [](SynthTrack& t) {
        const int rise[] = { G4, C5, E5, G5, C6, E6 };
        for (int i = 0; i < 6; ++i)
            t.Add(Make(Voice::Bell, i * 0.06, 0.42, rise[i], 0.38f));
        t.Add(Make(Voice::Pad, 0.0, 0.78, C5, 0.3f));
        t.AddNoise(0.0, 0.6, 0.05f, 0.7, 5);
    }));
    return out;
}

// ---- Music: 24 bars of 4/4 at 90 bpm in C major (A B A), 64 s.
// At 22050 Hz a bar is exactly 58800 samples, so the loop holds whole bars.

constexpr double kBeat = 60.0 / 90.0;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 24;

struct ChordOf {
    int root;     // bass note
    int tones[3]; // pad voicing
};

const ChordOf kC { 48, { C4, E4, G4 } };
const ChordOf kAm { 45, { C4, E4, A4 } };
const ChordOf kF { 41, { C4, F4, A4 } };
const ChordOf kG { 43, { D4, G4, B4 } };
const ChordOf kEm { 40, { E4, G4, B4 } };

struct MelodyNote {
    double beats; // length in beats
    int midi;     // 0 = rest
};

// Section A: two four-bar phrases over C Am F G.
const std::vector<std::vector<MelodyNote>> kMelodyA = {
    { { 1, G4 }, { 1, C5 }, { 1.5, E5 }, { 0.5, D5 } },
    { { 1, C5 }, { 1, A4 }, { 2, E5 } },
    { { 1, F5 }, { 0.5, E5 }, { 0.5, D5 }, { 1, C5 }, { 1, A4 } },
    { { 1, B4 }, { 1, D5 }, { 2, G4 } },
    { { 1, G4 }, { 1, C5 }, { 1, E5 }, { 1, G5 } },
    { { 1.5, A5 }, { 0.5, G5 }, { 2, E5 } },
    { { 1, F5 }, { 1, A5 }, { 0.5, G5 }, { 0.5, F5 }, { 0.5, E5 }, { 0.5, D5 } },
    { { 2, D5 }, { 1, B4 }, { 1, G4 } },
};
// Section B over F G Em Am F G C G.
const std::vector<std::vector<MelodyNote>> kMelodyB = {
    { { 1, A4 }, { 1, C5 }, { 1, F5 }, { 1, E5 } },
    { { 1, D5 }, { 1, B4 }, { 2, G4 } },
    { { 1, E5 }, { 1, G5 }, { 1, E5 }, { 1, B4 } },
    { { 1, C5 }, { 1, E5 }, { 2, A5 } },
    { { 1, A5 }, { 1, G5 }, { 1, F5 }, { 1, A4 } },
    { { 1, B4 }, { 1, D5 }, { 2, G5 } },
    { { 1, E5 }, { 0.5, D5 }, { 0.5, C5 }, { 1, D5 }, { 1, E5 } },
    { { 3, D5 }, { 1, 0 } },
};

const ChordOf* kChordsA[8] = { &kC, &kAm, &kF, &kG, &kC, &kAm, &kF, &kG };
const ChordOf* kChordsB[8] = { &kF, &kG, &kEm, &kAm, &kF, &kG, &kC, &kG };

void AddBar(SynthTrack& track, int bar, const ChordOf& chord, const std::vector<MelodyNote>& melody,
            Voice melodyVoice)
{
    const double t0 = bar * kBar;
    // Pad: swells in before the bar and fades out into the next one.
    for (int tone : chord.tones)
        track.Add(Make(Voice::Pad, t0 - 0.25 * kBar, 1.5 * kBar, tone, 0.10f));
    // Bass on beats 1 and 3.
    track.Add(Make(Voice::Pluck, t0, 1.9 * kBeat, chord.root, 0.30f));
    track.Add(Make(Voice::Pluck, t0 + 2 * kBeat, 1.9 * kBeat, chord.root + 7, 0.22f));
    // Gentle broken chord in eighths.
    const int pattern[8] = { 0, 1, 2, 1, 0, 1, 2, 1 };
    for (int i = 0; i < 8; ++i) {
        const int tone = chord.tones[pattern[i]] + 12;
        track.Add(Make(Voice::Pluck, t0 + i * kBeat * 0.5, kBeat * 0.9, tone, i % 2 ? 0.06f : 0.09f));
    }
    // Melody.
    double beat = 0;
    for (const MelodyNote& m : melody) {
        if (m.midi != 0) {
            Note note = Make(melodyVoice, t0 + beat * kBeat, m.beats * kBeat * 0.95, m.midi, 0.26f);
            note.vibrato = melodyVoice == Voice::Soft ? 0.004 : 0.0;
            track.Add(note);
        }
        beat += m.beats;
    }
}

SoundFile Music()
{
    const long barFrames = static_cast<long>(std::lround(kBar * kMusicRate));
    SynthTrack track(kMusicRate, barFrames * kBars, true);
    for (int i = 0; i < 8; ++i)
        AddBar(track, i, *kChordsA[i], kMelodyA[i], Voice::Soft);
    for (int i = 0; i < 8; ++i)
        AddBar(track, 8 + i, *kChordsB[i], kMelodyB[i], Voice::Soft);
    for (int i = 0; i < 8; ++i)
        AddBar(track, 16 + i, *kChordsA[i], kMelodyA[i], Voice::Bell);
    // A soft brush on every second beat keeps time without a drum kit.
    for (int beat = 0; beat < kBars * 4; beat += 2)
        track.AddNoise((beat + 1) * kBeat, 0.18, 0.02f, 0.35, static_cast<unsigned>(beat));
    return { "sounds/music_loop.wav", kMusicRate, track.Finish(0.6f) };
}

} // namespace

std::vector<SoundFile> SynthesiseSounds()
{
    // The music takes most of the time: draw it beside the effects.
    std::future<SoundFile> music = std::async(std::launch::async, Music);
    std::vector<SoundFile> sounds = Effects();
    sounds.push_back(music.get());
    return sounds;
}

bool GenerateSounds(const std::string& outDir, unsigned threads)
{
    std::error_code ec;
    std::filesystem::create_directories(outDir + "/sounds", ec);
    bool ok = true;
    for (const SoundFile& sound : SynthesiseSounds()) {
        if (!WriteWavMono16(outDir + "/" + sound.file, sound.samples, sound.sampleRate)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", sound.file.c_str());
            ok = false;
        }
    }
    return ok;
}

} // namespace assetgen
