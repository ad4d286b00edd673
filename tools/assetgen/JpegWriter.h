#pragma once
// JpegWriter: a small baseline JPEG encoder (8-bit YCbCr, no subsampling,
// the standard Huffman tables). Cairo writes only PNG, and the game loads its
// pictures as "imgs/N.jpg"; this keeps the tool free of another image library.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Encodes `width` x `height` pixels given as cairo ARGB32 words (alpha ignored),
// `stride` bytes per row, at `quality` 1..100. Same pixels, same bytes.
std::vector<std::uint8_t> EncodeJpeg(const unsigned char* argb, int width, int height, int stride, int quality);

// EncodeJpeg and write the bytes to `path`; false when the file cannot be written.
bool WriteJpeg(const std::string& path, const unsigned char* argb, int width, int height, int stride, int quality);

} // namespace assetgen
