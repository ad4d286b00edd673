/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * in one call. The number helpers append the low byte first, as RIFF requires, whatever the host's
 * byte order.
 */
#include "tools/assetgen/SoundsWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {

namespace {

void PutU32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::vector<unsigned char>& out, uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Without the clamp, a sample past full scale would not fit in int16_t; 1.0 becomes 32767
        // and -1.0 becomes -32767.
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        const auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        PutU16(out, static_cast<uint16_t>(value));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing flushes buffered data, so a full disk may show up only here; fclose comes first so
    // that it runs even after a short write.
    return std::fclose(file) == 0 && ok;
}

} // namespace assetgen
