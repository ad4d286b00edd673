/*
 * Turns the bytes of a JPEG or PNG into a texture of the box's size, or into a refusal with a
 * reason. FromFile measures and reads the file, then hands over to FromBytes, which identifies the
 * format, checks the header through ReadHeader, picks a scale with ShrinkFor, decodes, turns the
 * picture and fits it. Cheap checks come first, so pixels are decoded only once file size, format
 * and dimensions have passed.
 */
#include "engine/res/PictureImport.h"

#include "engine/res/ExifOrientation.h"
#include "engine/res/JpegDecoder.h"
#include "engine/res/PictureFit.h"
#include "engine/res/PngDecoder.h"
#include "engine/res/Texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

using Refusal = PictureImport::Refusal;

PictureImport::Result Refused(Refusal refusal, std::string detail)
{
    PictureImport::Result result;
    result.refusal = refusal;
    result.detail = std::move(detail);
    return result;
}

std::string SizeText(std::uint64_t width, std::uint64_t height)
{
    return std::to_string(width) + "x" + std::to_string(height) + " pixels";
}

// Sizes are as stored, before any turn; orientation 1 means no turn is needed.
struct Header {
    int width = 0;
    int height = 0;
    int orientation = 1;
};

// The header's size and orientation; false with `refused` filled in when the
// picture must go no further. A PNG's claimed size is checked before libpng
// reads a byte of it.
bool ReadHeader(const std::string& bytes, bool jpeg, const PictureImport::Limits& limits, Header& header,
                PictureImport::Result& refused)
{
    std::string error;
    bool read = false;
    if (jpeg) {
        JpegDecoder::Header jpegHeader;
        read = JpegDecoder::ReadHeader(bytes.data(), bytes.size(), jpegHeader, error);
        header = { jpegHeader.width, jpegHeader.height, jpegHeader.orientation };
    } else {
        std::uint32_t width = 0, height = 0;
        // Compared as unsigned: a claimed width of 3000000000 is caught here, while as an int it
        // would come out negative. Without a readable size chunk the check is skipped and
        // ReadHeader below decides.
        if (PngDecoder::HeaderSize(bytes.data(), bytes.size(), width, height) &&
            std::max(width, height) > static_cast<std::uint32_t>(limits.maxSide)) {
            refused = Refused(Refusal::TooManyPixels, SizeText(width, height));
            return false;
        }
        PngDecoder::Header pngHeader;
        read = PngDecoder::ReadHeader(bytes.data(), bytes.size(), pngHeader, error);
        header = { pngHeader.width, pngHeader.height, pngHeader.orientation };
    }
    if (!read || header.width <= 0 || header.height <= 0) {
        // A header that was read but has an empty side comes with no decoder error, so it gets its
        // own text.
        refused = Refused(Refusal::Damaged, read ? "no pixels" : error);
        return false;
    }
    // For a JPEG this is the first check of its sides.
    if (std::max(header.width, header.height) > limits.maxSide) {
        refused = Refused(Refusal::TooManyPixels, SizeText(header.width, header.height));
        return false;
    }
    return true;
}

struct Decoded {
    std::unique_ptr<Texture> picture;
    std::string error;
    bool tooLarge = false;
};

// Works for both decoders because their results share the names surface, error and tooLarge.
// FromBytes judges failure by a null picture.
template <class DecoderResult>
Decoded FromDecoder(DecoderResult result)
{
    return { Texture::FromSurface(result.surface), std::move(result.error), result.tooLarge };
}

Decoded Decode(const std::string& bytes, bool jpeg, std::uint64_t maxPixels, int shrink)
{
    if (jpeg)
        return FromDecoder(JpegDecoder::Decode(bytes.data(), bytes.size(), maxPixels, shrink));
    return FromDecoder(PngDecoder::Decode(bytes.data(), bytes.size(), maxPixels, shrink));
}

} // namespace

int PictureImport::ShrinkFor(int width, int height, int boxWidth, int boxHeight, bool jpeg)
{
    // Also keeps the divisions below from dividing by zero.
    if (boxWidth <= 0 || boxHeight <= 0)
        return 1;
    // The smaller ratio decides, so that both sides still cover the box: 4000x3000 for a 400x500
    // box gives min(10, 6) = 6. A picture smaller than the box gives 0, raised to 1.
    const int most = std::max(1, std::min(width / boxWidth, height / boxHeight));
    if (!jpeg)
        return most;
    int shrink = 1;
    // Rounds down to a power of two, at most 8: a limit of 6 goes 1, 2, 4 and stops, as 8 would no
    // longer cover the box.
    while (shrink * 2 <= most && shrink < 8)
        shrink *= 2;
    return shrink;
}

PictureImport::Result PictureImport::FromFile(const std::string& path, const Limits& limits)
{
    // The overloads taking an error code report failures here instead of throwing.
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error))
        return Refused(Refusal::Unreadable, "not a file: " + path);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return Refused(Refusal::Unreadable, error.message());
    if (size > limits.maxFileBytes)
        return Refused(Refusal::TooLargeFile, std::to_string(size) + " bytes");
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer and leave the stream's own state alone, so what shows
    // here is a file that did not open.
    if (!in.good() && !in.eof())
        return Refused(Refusal::Unreadable, "cannot read " + path);
    // The file may have grown since it was measured.
    if (bytes.size() > limits.maxFileBytes)
        return Refused(Refusal::TooLargeFile, std::to_string(bytes.size()) + " bytes");
    return FromBytes(bytes, limits);
}

PictureImport::Result PictureImport::FromBytes(const std::string& bytes, const Limits& limits)
{
    // Callers can come here directly, without the checks in FromFile.
    if (bytes.size() > limits.maxFileBytes)
        return Refused(Refusal::TooLargeFile, std::to_string(bytes.size()) + " bytes");
    const bool jpeg = JpegDecoder::IsJpeg(bytes.data(), bytes.size());
    if (!jpeg && !PngDecoder::IsPng(bytes.data(), bytes.size()))
        return Refused(Refusal::NotAPicture, "neither a JPEG nor a PNG");

    Header header;
    Result refused;
    if (!ReadHeader(bytes, jpeg, limits, header, refused))
        return refused;
    // The box is meant for the upright picture, so the sides are swapped first. A stored 4000x3000
    // that turns to 3000x4000 can shrink by min(10, 10) = 10 for a 300x400 box; unswapped it would
    // get only min(13, 7) = 7.
    const bool swap = ExifOrientation::SwapsSides(header.orientation);
    const int shrink = ShrinkFor(swap ? header.height : header.width, swap ? header.width : header.height,
                                 limits.boxWidth, limits.boxHeight, jpeg);
    // Multiplied in 64 bits, since a side limit of 50000 squared already overflows an int.
    Decoded decoded = Decode(bytes, jpeg, std::uint64_t(limits.maxSide) * std::uint64_t(limits.maxSide), shrink);
    std::unique_ptr<Texture> picture = std::move(decoded.picture);
    if (!picture)
        return Refused(decoded.tooLarge ? Refusal::TooManyPixels : Refusal::Damaged, decoded.error);

    // Must come before the fit, which would otherwise crop along the wrong sides.
    if (header.orientation != 1)
        picture = ExifOrientation::Upright(*picture, header.orientation);
    if (picture && (picture->Width() != limits.boxWidth || picture->Height() != limits.boxHeight))
        picture = PictureFit::Cover(*picture, limits.boxWidth, limits.boxHeight);
    // Reached with null from either the turn or the fit, hence the shared text.
    if (!picture)
        return Refused(Refusal::TooManyPixels, "out of memory turning or scaling the picture");
    Result result;
    result.picture = std::move(picture);
    return result;
}

} // namespace engine
