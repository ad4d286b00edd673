/*
 * Finds the orientation tag in the first directory of a TIFF block, and builds a turned copy of a
 * picture from such a number. FromApp1 strips the marker's prefix and hands the rest to FromTiff,
 * which reads through a TiffReader once the byte order is known. Upright then walks the pixels of
 * the new picture and asks SourceOf where each one lies in the stored picture.
 */
#include "engine/res/ExifOrientation.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntrySize = 12;

// TIFF data in either byte order.
class TiffReader {
public:
    TiffReader(const std::uint8_t* data, std::size_t size, bool bigEndian)
        : m_data(data), m_size(size), m_bigEndian(bigEndian) {}

    // Compares against the space left instead of adding the two, since at + count could wrap round
    // with an offset taken from the data.
    bool Has(std::size_t at, std::size_t count) const { return at <= m_size && count <= m_size - at; }
    std::uint16_t U16(std::size_t at) const
    {
        // Neither U16 nor U32 checks its offset, so the caller has to cover the bytes first, with
        // Has or a size test.
        return m_bigEndian ? static_cast<std::uint16_t>(m_data[at] << 8 | m_data[at + 1])
                           : static_cast<std::uint16_t>(m_data[at + 1] << 8 | m_data[at]);
    }
    std::uint32_t U32(std::size_t at) const
    {
        const std::uint32_t high = U16(m_bigEndian ? at : at + 2);
        const std::uint32_t low = U16(m_bigEndian ? at + 2 : at);
        return high << 16 | low;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    bool m_bigEndian;
};

// Where the pixel shown at (x, y) of the upright picture lies in the stored
// one, which is `w` x `h`.
void SourceOf(int orientation, int x, int y, int w, int h, int& sx, int& sy)
{
    // With orientation 6 and a stored 4 x 3 picture the upright one is 3 x 4, and its top left
    // pixel (0, 0) comes from (0, 2), the stored bottom left.
    switch (orientation) {
    case 2: sx = w - 1 - x, sy = y; break;
    case 3: sx = w - 1 - x, sy = h - 1 - y; break;
    case 4: sx = x, sy = h - 1 - y; break;
    case 5: sx = y, sy = x; break;
    case 6: sx = y, sy = h - 1 - x; break;
    case 7: sx = w - 1 - y, sy = h - 1 - x; break;
    case 8: sx = w - 1 - y, sy = x; break;
    default: sx = x, sy = y; break;
    }
}

} // namespace

int ExifOrientation::FromApp1(const std::uint8_t* data, std::size_t size)
{
    static constexpr char kPrefix[] = { 'E', 'x', 'i', 'f', 0, 0 };
    if (!data || size < sizeof kPrefix || std::memcmp(data, kPrefix, sizeof kPrefix) != 0)
        return 1;
    return FromTiff(data + sizeof kPrefix, size - sizeof kPrefix);
}

int ExifOrientation::FromTiff(const std::uint8_t* data, std::size_t size)
{
    // The eight header bytes are byte order, the number 42 and the directory's offset, so this one
    // test covers the reads up to U32(4).
    if (!data || size < 8)
        return 1;
    const bool bigEndian = data[0] == 'M' && data[1] == 'M';
    if (!bigEndian && !(data[0] == 'I' && data[1] == 'I'))
        return 1;
    const TiffReader tiff(data, size, bigEndian);
    if (tiff.U16(2) != 42)
        return 1;
    const std::size_t directory = tiff.U32(4);
    if (!tiff.Has(directory, 2))
        return 1;
    const std::size_t entries = tiff.U16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        // The 2 skips the entry count: a directory at 8 has its entries at 10, 22, 34 and so on.
        const std::size_t entry = directory + 2 + i * kEntrySize;
        // The entry count comes from the data and may promise more than is there, so each entry is
        // checked before it is read.
        if (!tiff.Has(entry, kEntrySize))
            return 1;
        if (tiff.U16(entry) != kOrientationTag)
            continue;
        if (tiff.U16(entry + 2) != kShortType || tiff.U32(entry + 4) != 1)
            return 1;
        // A single short sits in the first two bytes of the four-byte value field in either byte
        // order, so U16 is right here where U32 would not be.
        const int orientation = tiff.U16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? orientation : 1;
    }
    return 1;
}

std::unique_ptr<Texture> ExifOrientation::Upright(const Texture& picture, int orientation)
{
    const int w = picture.Width();
    const int h = picture.Height();
    const bool swap = SwapsSides(orientation);
    std::unique_ptr<Texture> upright = Texture::Create(swap ? h : w, swap ? w : h);
    if (!upright || !picture.Surface())
        return nullptr;
    const SDL_Surface* from = picture.Surface();
    SDL_Surface* to = upright->Surface();
    for (int y = 0; y < to->h; ++y) {
        // The pitch is in bytes and may include padding, so it is divided by the four bytes of a
        // pixel to step whole rows.
        auto* row = static_cast<std::uint32_t*>(to->pixels) + y * (to->pitch / 4);
        for (int x = 0; x < to->w; ++x) {
            int sx = 0, sy = 0;
            SourceOf(orientation, x, y, w, h, sx, sy);
            row[x] = static_cast<const std::uint32_t*>(from->pixels)[sy * (from->pitch / 4) + sx];
        }
    }
    return upright;
}

} // namespace engine
