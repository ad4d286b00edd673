/*
 * Recognises sound files by comparing their first 12 bytes with known signatures.
 */
#include "engine/audio/SoundFile.h"

#include <cstring>
#include <fstream>

namespace engine {

bool LooksLikeSoundFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    // A file that is missing or shorter than 12 bytes fails this read.
    if (!in.read(head, sizeof(head)))
        return false;
    // Bytes 4 to 7 hold the RIFF size, so they are not compared.
    if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return true;
    if (std::memcmp(head, "OggS", 4) == 0 || std::memcmp(head, "fLaC", 4) == 0 || std::memcmp(head, "ID3", 3) == 0)
        return true;
    // An MP3 without a tag starts with a frame sync.
    return static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
}

} // namespace engine
