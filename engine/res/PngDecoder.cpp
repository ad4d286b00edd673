/*
 * Decodes PNG bytes held in memory to 8-bit RGBA with libpng, averaging blocks of pixels as the
 * rows arrive. ReadHeader and Decode wrap the C-style ReadHeaderC and DecodeC, which take their
 * input through a Source cursor and report failure in an ErrorTrap. On an error libpng calls
 * ErrorExit, which stores the message and jumps back to the setjmp of the running function; that
 * one frees what it holds and returns false, and the wrapper turns the trap into a result. IsPng
 * and HeaderSize look at the raw bytes without libpng.
 */
#include "engine/res/PngDecoder.h"

#include "engine/res/ExifOrientation.h"

#include <SDL.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };

// A read position in borrowed bytes; `at` never passes `size`, because ReadFromMemory checks
// before it advances.
struct Source {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

// A plain array instead of a std::string, as it is filled just before a longjmp. An empty message
// makes the wrappers use a general text.
struct ErrorTrap {
    char message[200];
    bool tooLarge;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Subtracting cannot wrap, while adding `count` to `at` could. png_error does not return, so
    // the copy below is not reached.
    if (count > source->size - source->at)
        png_error(png, "the file ends before the picture does");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// libpng requires that an error handler never returns, so it ends in the jump. Messages longer
// than 199 characters are cut.
void ErrorExit(png_structp png, png_const_charp message)
{
    auto* trap = static_cast<ErrorTrap*>(png_get_error_ptr(png));
    std::snprintf(trap->message, sizeof trap->message, "%s", message);
    png_longjmp(png, 1);
}

// Passed in because libpng's default handler prints warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

// Each byte is widened before its shift, so a high first byte does not run into the sign of an
// int. The bytes 00 00 01 2C give 300.
std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return std::uint32_t { bytes[0] } << 24 | std::uint32_t { bytes[1] } << 16 | std::uint32_t { bytes[2] } << 8 |
           bytes[3];
}

// Pixels of the picture as libpng gives them, always 8-bit RGBA.
void AskForRgba(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    // A tRNS chunk gives transparency to a picture without an alpha channel, so it counts as alpha
    // below.
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparentColour)
        png_set_tRNS_to_alpha(png);
    if (png_get_bit_depth(png, info) == 16)
        png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Opaque alpha is added only when neither a channel nor tRNS supplies one; otherwise each
    // pixel would not come out as exactly four bytes.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !transparentColour)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

int OrientationOf(png_structp png, png_infop info)
{
#ifdef PNG_eXIf_SUPPORTED
    // The EXIF bytes belong to `info`, so they are parsed while the reader still exists.
    png_uint_32 size = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &size, &exif) && exif)
        return ExifOrientation::FromTiff(exif, size);
#endif
    return 1;
}

// Sums of a band of `shrink` rows, per output pixel: red, green and blue
// weighted by alpha, alpha, and the pixels counted.
constexpr int kSums = 5;

// Adds to what earlier rows of the band left. Each pixel adds at most 255 * 255 = 65025 to a
// colour sum, so 32 bits hold blocks of up to 66051 pixels, a `shrink` of 257.
void AddRow(const unsigned char* row, int width, int shrink, std::uint32_t* sums)
{
    for (int x = 0; x < width; ++x, row += 4) {
        std::uint32_t* sum = sums + (x / shrink) * kSums;
        const std::uint32_t alpha = row[3];
        sum[0] += row[0] * alpha;
        sum[1] += row[1] * alpha;
        sum[2] += row[2] * alpha;
        sum[3] += alpha;
        sum[4] += 1;
    }
}

// Divides colour by summed alpha and alpha by the pixel count, both rounded to nearest. An opaque
// pixel with red 200 beside a transparent one gives red (51000 + 127) / 255 = 200 and alpha (255 +
// 1) / 2 = 128. The count is kept because blocks at the right and bottom edges can be smaller.
void EmitRow(std::uint32_t* sums, int width, unsigned char* out)
{
    for (int x = 0; x < width; ++x, out += 4) {
        std::uint32_t* sum = sums + x * kSums;
        const std::uint32_t alpha = sum[3];
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned char>(alpha ? (sum[c] + alpha / 2) / alpha : 0);
        out[3] = static_cast<unsigned char>(sum[4] ? (alpha + sum[4] / 2) / sum[4] : 0);
        // Leaves the sums at zero for the next band.
        std::memset(sum, 0, sizeof(std::uint32_t) * kSums);
    }
}

// A full-size row read straight into the picture: colour under no alpha is
// cleared, as the averaging path leaves it.
void ClearHiddenColour(unsigned char* row, int width)
{
    for (int x = 0; x < width; ++x, row += 4) {
        if (row[3] == 0)
            row[0] = row[1] = row[2] = 0;
    }
}

// A reader whose errors go to `trap`; false (nothing left to free) when out of memory.
bool CreateReader(png_structp* png, png_infop* info, ErrorTrap* trap)
{
    *png = png_create_read_struct(PNG_LIBPNG_VER_STRING, trap, ErrorExit, IgnoreWarning);
    *info = *png ? png_create_info_struct(*png) : nullptr;
    if (*info)
        return true;
    std::snprintf(trap->message, sizeof trap->message, "out of memory");
    png_destroy_read_struct(png, nullptr, nullptr);
    return false;
}

bool ReadHeaderC(const unsigned char* data, std::size_t size, PngDecoder::Header* header, ErrorTrap* trap)
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!CreateReader(&png, &info, trap))
        return false;
    Source source = { data, size, 0 };
    // An error in a later libpng call returns here a second time with a nonzero value. `png` and
    // `info` were set before this point and not changed since, so they still hold after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    header->width = static_cast<int>(png_get_image_width(png, info));
    header->height = static_cast<int>(png_get_image_height(png, info));
    header->orientation = OrientationOf(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Plain C on purpose: libpng's errors longjmp out, which skips destructors,
// so nothing here has one; what the error path frees is volatile.
bool DecodeC(const unsigned char* data, std::size_t size, std::uint64_t maxPixels, int shrink, SDL_Surface** out,
             ErrorTrap* trap)
{
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32.
    std::uint32_t claimedWidth = 0, claimedHeight = 0;
    if (PngDecoder::HeaderSize(data, size, claimedWidth, claimedHeight) &&
        std::uint64_t { claimedWidth } * claimedHeight > maxPixels) {
        std::snprintf(trap->message, sizeof trap->message, "picture too large: %ux%u pixels", claimedWidth,
                      claimedHeight);
        trap->tooLarge = true;
        return false;
    }
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!CreateReader(&png, &info, trap))
        return false;
    Source source = { data, size, 0 };
    // These are assigned after setjmp, so without volatile their values would be indeterminate
    // after the jump. Starting at null lets the error path release all four, however far decoding
    // came.
    SDL_Surface* volatile surface = nullptr;
    unsigned char* volatile pixels = nullptr;   // one row, or the whole picture when interlaced
    png_bytep* volatile rows = nullptr;
    std::uint32_t* volatile sums = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        SDL_FreeSurface(surface);
        std::free(pixels);
        std::free(rows);
        std::free(sums);
        return false;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    AskForRgba(png, info);
    // More than one pass means interlaced. This and the RGBA requests must precede
    // png_read_update_info, which puts them into effect.
    const bool interlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);
    if (interlaced && std::uint64_t(width) * height > PngDecoder::MaxInterlacedPixels) {
        trap->tooLarge = true;
        png_error(png, "interlaced picture too large");
    }
    // Rounds up so leftover columns get a pixel: width 10 at `shrink` 4 gives 13 / 4 = 3, the last
    // one averaging two columns.
    const int outWidth = (width + shrink - 1) / shrink;
    const int outHeight = (height + shrink - 1) / shrink;
    surface = SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // At full size the rows go straight into the picture; otherwise they are read
    // into `pixels` and averaged in `sums`.
    const bool direct = shrink == 1 && !interlaced;
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (!direct) {
        pixels = static_cast<unsigned char*>(std::malloc(interlaced ? rowBytes * height : rowBytes));
        // Zeroed because AddRow only ever adds.
        sums = static_cast<std::uint32_t*>(std::calloc(std::size_t(outWidth) * kSums, sizeof(std::uint32_t)));
    }
    if (interlaced)
        rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    // One check for all the allocations; png_error jumps to the cleanup above. `tooLarge` makes
    // the importer report the size instead of damage.
    if (!surface || (!direct && (!pixels || !sums)) || (interlaced && !rows)) {
        trap->tooLarge = true;
        png_error(png, "out of memory");
    }
    if (interlaced) {
        // All rows point into the one block in `pixels`, so freeing that block and the pointer
        // array is enough.
        for (int y = 0; y < height; ++y)
            rows[y] = pixels + rowBytes * y;
        png_read_image(png, rows);
    }
    for (int y = 0; y < height; ++y) {
        if (direct) {
            // Steps by the surface's pitch, which may be wider than the pixels of a row.
            unsigned char* out = static_cast<unsigned char*>(surface->pixels) + std::size_t(y) * surface->pitch;
            png_read_row(png, out, nullptr);
            ClearHiddenColour(out, width);
            continue;
        }
        unsigned char* row = interlaced ? rows[y] : pixels;
        if (!interlaced)
            png_read_row(png, row, nullptr);
        AddRow(row, width, shrink, sums);
        // A band ends after `shrink` rows or at the last row: height 10 at `shrink` 4 emits at y =
        // 3, 7 and 9, into output rows 0, 1 and 2.
        if ((y + 1) % shrink == 0 || y + 1 == height)
            EmitRow(sums, outWidth, static_cast<unsigned char*>(surface->pixels) + (y / shrink) * surface->pitch);
    }
    // Done once the last row is in; chunks after the pixels are not read. The surface is not freed
    // here, as it passes to the caller.
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(pixels);
    std::free(rows);
    std::free(sums);
    *out = surface;
    return true;
}

} // namespace

bool PngDecoder::IsPng(const void* data, std::size_t size)
{
    return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

bool PngDecoder::HeaderSize(const void* data, std::size_t size, std::uint32_t& width, std::uint32_t& height)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The signature takes 8 bytes and the chunk's length 4, so the type is at 12, the width at 16
    // and the height at 20, which makes 24 bytes the least needed.
    if (size < 24 || !IsPng(data, size) || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    width = BigEndian32(bytes + 16);
    height = BigEndian32(bytes + 20);
    return true;
}

bool PngDecoder::ReadHeader(const void* data, std::size_t size, Header& header, std::string& error)
{
    ErrorTrap trap = {};
    if (ReadHeaderC(static_cast<const unsigned char*>(data), size, &header, &trap))
        return true;
    error = trap.message[0] ? trap.message : "PNG header unreadable";
    return false;
}

PngDecoder::Result PngDecoder::Decode(const void* data, std::size_t size, std::uint64_t maxPixels, int shrink)
{
    Result result;
    ErrorTrap trap = {};
    SDL_Surface* surface = nullptr;
    // A `shrink` below 1 counts as 1, since DecodeC divides by it.
    if (DecodeC(static_cast<const unsigned char*>(data), size, maxPixels, shrink < 1 ? 1 : shrink, &surface, &trap)) {
        result.surface = surface;
    } else {
        result.error = trap.message[0] ? trap.message : "PNG decode failed";
        result.tooLarge = trap.tooLarge;
    }
    return result;
}

} // namespace engine
