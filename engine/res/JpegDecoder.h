#pragma once
// JpegDecoder: turns the bytes of a JPEG straight into an RGBA32 surface with
// libjpeg, so no RGB24 buffer and conversion pass come in between (that cost
// a few ms of a full-screen picture at start-up). Safe on worker threads.

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class JpegDecoder {
public:
    struct Result {
        SDL_Surface* surface = nullptr;  // owned by the caller
        std::string error;               // why there is no surface
        bool unsupported = false;        // a colour space libjpeg cannot give as RGBA (CMYK)
    };

    // True when the data starts with a JPEG's start-of-image marker.
    static bool IsJpeg(const void* data, std::size_t size);
    // Decodes the whole picture; a picture cut short fails, and so does one
    // whose header claims more than `maxPixels`, before anything is allocated.
    static Result Decode(const void* data, std::size_t size, std::uint64_t maxPixels);
};

} // namespace engine
