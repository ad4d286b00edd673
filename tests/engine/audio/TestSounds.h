/*
 * Gives the audio tests one real WAV and one file that is no sound, both written under the test
 * output directory and returned as path strings.
 */
#pragma once
// Small sound files written by the tests themselves.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

inline std::filesystem::path AudioOutputDir()
{
    std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "audio";
    std::filesystem::create_directories(dir);
    return dir;
}

// A mono 16-bit WAV of a sine tone.
inline std::string WriteToneWav(const std::string& name, float seconds = 0.1f, float hertz = 440.0f)
{
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    // Two bytes a sample: 0.1 s at 22050 Hz is 2205 samples, 4410 bytes.
    const std::uint32_t dataBytes = samples * 2;
    std::string file = (AudioOutputDir() / name).string();
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The peak of 8000 fits in 16 bits. Going through int16_t first keeps negative samples as
    // two's complement.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(6.2831853f * hertz * i / rate))));
    return file;
}

inline std::string WriteTextFile(const std::string& name)
{
    std::string file = (AudioOutputDir() / name).string();
    std::ofstream(file) << "not a sound at all\n";
    return file;
}

} // namespace engine
