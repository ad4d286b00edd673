#pragma once
// SoundFile: a cheap look at a file's first bytes to tell whether it is a
// sound the mixer reads (WAV, OGG, FLAC, MP3), without decoding it.

#include <string>

namespace engine {

bool LooksLikeSoundFile(const std::string& file);

} // namespace engine
