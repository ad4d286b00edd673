#pragma once
// 16-bit PCM WAV output for the synthesised sounds.

#include <string>
#include <vector>

namespace assetgen {

// Writes mono samples (nominally -1..1, clipped) as a 16-bit PCM WAV file.
// Returns false when the file cannot be written.
bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate);

} // namespace assetgen
