#pragma once
// ExifOrientation: the orientation a camera records in a picture's EXIF data
// (its sensor is not turned with the phone), and the picture turned the way
// it is meant to be seen. Orientations are EXIF's: 1 as stored, 2 mirrored,
// 3 turned half round, 4 flipped, 5 mirrored and turned a quarter to the
// left... 6 turned a quarter to the right, 7 flipped and turned a quarter to
// the right, 8 turned a quarter to the left (so the picture stands upright).
//
// The readers take data from outside and check every offset; anything they
// cannot read is orientation 1.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Texture;

class ExifOrientation {
public:
    // From the payload of a JPEG's APP1 marker ("Exif\0\0", then TIFF data).
    static int FromApp1(const std::uint8_t* data, std::size_t size);
    // From TIFF-structured EXIF data, as in a PNG's eXIf chunk.
    static int FromTiff(const std::uint8_t* data, std::size_t size);
    // Orientations 5 to 8 swap the picture's width and height.
    static bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }
    // A copy of `picture` as it is meant to be seen; null when out of memory.
    static std::unique_ptr<Texture> Upright(const Texture& picture, int orientation);
};

} // namespace engine
