#pragma once
// PngDecoder: a PNG into an RGBA32 surface with libpng, read row by row and
// averaged down by a whole factor on the way, so a picture far larger than
// the result never lies in memory whole. Interlaced files need the whole
// picture while their passes fill it in, so they are refused above
// `MaxInterlacedPixels`. Safe on worker threads.

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

class PngDecoder {
public:
    struct Header {
        int width = 0;
        int height = 0;
        int orientation = 1; // from an eXIf chunk before the pixels; 1 without one
    };

    struct Result {
        SDL_Surface* surface = nullptr; // owned by the caller
        std::string error;              // why there is no surface
        bool tooLarge = false;          // refused for its size, not for damage
    };

    static constexpr std::uint64_t MaxInterlacedPixels = 4096 * 4096;

    // True when the data starts with PNG's signature.
    static bool IsPng(const void* data, std::size_t size);
    // The size the header chunk claims, without libpng; false without one.
    static bool HeaderSize(const void* data, std::size_t size, std::uint32_t& width, std::uint32_t& height);
    // Reads the chunks before the pixels; false and the reason when it cannot.
    static bool ReadHeader(const void* data, std::size_t size, Header& header, std::string& error);
    // Decodes at 1/`shrink` of the size (rounded up), each pixel the average
    // of a `shrink` x `shrink` block (weighted by alpha, so transparent pixels
    // lend no colour). Fails on a damaged or cut-off file, and on one whose
    // header claims more than `maxPixels`, before anything is allocated.
    static Result Decode(const void* data, std::size_t size, std::uint64_t maxPixels, int shrink = 1);
};

} // namespace engine
