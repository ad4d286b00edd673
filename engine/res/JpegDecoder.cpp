#include "engine/res/JpegDecoder.h"

#include "engine/res/ExifOrientation.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>
#include <jerror.h>

namespace engine {

namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr unsigned kMarkerMax = 0xFFFF;

// libjpeg reports a fatal error by calling error_exit, which must not return:
// ours keeps the text and jumps back into the decoding function.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool tooLarge;
};

void ErrorExit(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->manager.format_message(info, trap->message);
    // libjpeg's buffers would pass MaxDecoderMemory.
    const int code = trap->manager.msg_code;
    trap->tooLarge = code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY;
    std::longjmp(trap->jump, 1);
}

// Warnings are ignored, except running out of data: libjpeg would fill the
// rest of a cut-off download with grey and call it a picture.
void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

void SetUp(jpeg_decompress_struct& info, ErrorTrap& trap)
{
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = ErrorExit;
    trap.manager.emit_message = EmitMessage;
    trap.manager.output_message = OutputMessage;
    trap.message[0] = '\0';
    trap.tooLarge = false;
}

bool IsCmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

bool Supported(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB || IsCmyk(space);
}

// One row of libjpeg's CMYK output, turned into RGBA in place. Adobe's files
// store the inks inverted (255 = none), and libjpeg hands them on as stored.
void CmykToRgba(std::uint8_t* row, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, row += 4) {
        int c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted)
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        row[0] = static_cast<std::uint8_t>((c * k + 127) / 255);
        row[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        row[2] = static_cast<std::uint8_t>((y * k + 127) / 255);
        row[3] = 255;
    }
}

int OrientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == kExifMarker)
            return ExifOrientation::FromApp1(marker->data, marker->data_length);
    }
    return 1;
}

// Plain C on purpose: longjmp skips destructors, so nothing here has one.
bool ReadHeaderC(const unsigned char* data, std::size_t size, JpegDecoder::Header* header, ErrorTrap* trap)
{
    jpeg_decompress_struct info = {};
    SetUp(info, *trap);
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&info, kExifMarker, kMarkerMax);
    jpeg_read_header(&info, TRUE);
    header->width = static_cast<int>(info.image_width);
    header->height = static_cast<int>(info.image_height);
    header->orientation = OrientationOf(info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Plain C on purpose, as above; everything set after setjmp that the error
// path reads is volatile.
bool DecodeRgba(const unsigned char* data, std::size_t size, std::uint64_t maxPixels, int shrink, SDL_Surface** out,
                ErrorTrap* trap)
{
    jpeg_decompress_struct info = {};  // so destroying it is safe whatever fails
    SetUp(info, *trap);
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = JpegDecoder::MaxDecoderMemory;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Checked before libjpeg allocates its own buffers, which are as large
    // as the picture for a progressive file.
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > maxPixels) {
        std::snprintf(trap->message, sizeof trap->message, "picture too large: %ux%u pixels", info.image_width,
            info.image_height);
        trap->tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!Supported(info.jpeg_color_space)) {
        std::snprintf(trap->message, sizeof trap->message, "JPEG colour space %d is not supported",
            static_cast<int>(info.jpeg_color_space));
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = IsCmyk(info.jpeg_color_space);
    // SDL_image's settings (libjpeg's defaults: accurate DCT, smooth
    // upsampling), so the pixels are the same as its RGB24 ones. CMYK has
    // four bytes a pixel too, so it is decoded in place and converted.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.quantize_colors = FALSE;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(shrink);
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
        static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::snprintf(trap->message, sizeof trap->message, "out of memory for %ux%u pixels",
            info.output_width, info.output_height);
        trap->tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + info.output_scanline * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            CmykToRgba(row, static_cast<int>(info.output_width), info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *out = surface;
    return true;
}

int ValidShrink(int shrink)
{
    for (int allowed : { 8, 4, 2 }) {
        if (shrink >= allowed)
            return allowed;
    }
    return 1;
}

} // namespace

bool JpegDecoder::IsJpeg(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool JpegDecoder::ReadHeader(const void* data, std::size_t size, Header& header, std::string& error)
{
    ErrorTrap trap;
    if (ReadHeaderC(static_cast<const unsigned char*>(data), size, &header, &trap))
        return true;
    error = trap.message[0] ? trap.message : "JPEG header unreadable";
    return false;
}

JpegDecoder::Result JpegDecoder::Decode(const void* data, std::size_t size, std::uint64_t maxPixels, int shrink)
{
    Result result;
    ErrorTrap trap;
    SDL_Surface* surface = nullptr;
    if (DecodeRgba(static_cast<const unsigned char*>(data), size, maxPixels, ValidShrink(shrink), &surface, &trap)) {
        result.surface = surface;
    } else {
        result.error = trap.message[0] ? trap.message : "JPEG decode failed";
        result.tooLarge = trap.tooLarge;
    }
    return result;
}

} // namespace engine
