#pragma once
// Sha256: the SHA-256 digest (FIPS 180-4) of a text, which is all the services
// need of a crypto library: tokens are stored as their digest. Written here so
// that the game, which runs the services in-process, does not load OpenSSL
// (some 3 MB resident and thousands of symbols bound at start) for it.

#include <array>
#include <cstdint>
#include <string_view>

namespace services {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::string_view text);

private:
    void Add(const std::uint8_t* data, std::size_t size);
    Digest Finish();
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> m_state { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    std::array<std::uint8_t, 64> m_block {};
    std::size_t m_blockSize = 0;
    std::uint64_t m_totalBytes = 0;
};

} // namespace services
