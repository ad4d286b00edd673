#pragma once
// The game's sound effects and background music, synthesised into
// OUTDIR/sounds/*.wav (names match the URL column of cfg/sound).

#include <string>
#include <vector>

namespace assetgen {

struct SoundFile {
    std::string file;          // relative to OUTDIR, e.g. "sounds/coin.wav"
    int sampleRate;
    std::vector<float> samples; // mono
};

// Every effect and the music loop, in memory.
std::vector<SoundFile> SynthesiseSounds();

bool GenerateSounds(const std::string& outDir, unsigned threads);

} // namespace assetgen
