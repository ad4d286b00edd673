#pragma once
// JpegDecoder: turns the bytes of a JPEG straight into an RGBA32 surface with
// libjpeg, so no RGB24 buffer and conversion pass come in between (that cost
// a few ms of a full-screen picture at start-up). Safe on worker threads.
//
// Every colour space libjpeg reads gives true colours: grey, YCbCr and RGB
// directly, CMYK and YCCK through libjpeg's CMYK output (inverted, as Adobe
// writes it, when the file carries Adobe's marker). A picture may be decoded
// at 1/2, 1/4 or 1/8 of its size, which libjpeg does for little more than
// the cost of the smaller picture.

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class JpegDecoder {
public:
    // What the header says, before any pixel is decoded.
    struct Header {
        int width = 0;
        int height = 0;
        int orientation = 1; // the EXIF orientation, 1 to 8 (1: none or unreadable)
    };

    struct Result {
        SDL_Surface* surface = nullptr; // owned by the caller
        std::string error;              // why there is no surface
        bool tooLarge = false;          // refused for its size, not for damage
    };

    // libjpeg's own buffers may take at most this much (a progressive file
    // keeps every coefficient of the full-size picture, whatever the scale).
    static constexpr long MaxDecoderMemory = 256L * 1024 * 1024;

    // True when the data starts with a JPEG's start-of-image marker.
    static bool IsJpeg(const void* data, std::size_t size);
    // Reads the header only; false and the reason when it cannot.
    static bool ReadHeader(const void* data, std::size_t size, Header& header, std::string& error);
    // Decodes the picture at 1/`shrink` of its size (1, 2, 4 or 8; rounded
    // up). A picture cut short fails, and so does one whose header claims
    // more than `maxPixels` at full size, before anything is allocated.
    static Result Decode(const void* data, std::size_t size, std::uint64_t maxPixels, int shrink = 1);
};

} // namespace engine
