#include "engine/res/JpegDecoder.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>
#include <jerror.h>

namespace engine {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// ours keeps the text and jumps back into DecodeRgba.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->manager.format_message(info, trap->message);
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

bool GivesRgba(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

enum class Outcome { Decoded, Failed, Unsupported };

// Plain C on purpose: longjmp skips destructors, so nothing here has one and
// everything set after setjmp that the error path reads is volatile.
Outcome DecodeRgba(const unsigned char* data, std::size_t size, std::uint64_t maxPixels, SDL_Surface** out,
                   ErrorTrap* trap)
{
    jpeg_decompress_struct info = {};  // so destroying it is safe whatever fails
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = ErrorExit;
    trap->manager.emit_message = EmitMessage;
    trap->manager.output_message = OutputMessage;
    trap->message[0] = '\0';
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        SDL_FreeSurface(surface);
        return Outcome::Failed;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Checked before libjpeg allocates its own buffers, which are as large
    // as the picture for a progressive file.
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > maxPixels) {
        std::snprintf(trap->message, sizeof trap->message, "picture too large: %ux%u pixels", info.image_width,
            info.image_height);
        jpeg_destroy_decompress(&info);
        return Outcome::Failed;
    }
    if (!GivesRgba(info.jpeg_color_space)) {
        jpeg_destroy_decompress(&info);
        return Outcome::Unsupported;
    }
    // SDL_image's settings (libjpeg's defaults: accurate DCT, smooth
    // upsampling), so the pixels are the same as its RGB24 ones.
    info.out_color_space = JCS_EXT_RGBA;
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
        static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::snprintf(trap->message, sizeof trap->message, "out of memory for %ux%u pixels",
            info.output_width, info.output_height);
        jpeg_destroy_decompress(&info);
        return Outcome::Failed;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + info.output_scanline * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *out = surface;
    return Outcome::Decoded;
}

} // namespace

bool JpegDecoder::IsJpeg(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

JpegDecoder::Result JpegDecoder::Decode(const void* data, std::size_t size, std::uint64_t maxPixels)
{
    Result result;
    ErrorTrap trap;
    SDL_Surface* surface = nullptr;
    const Outcome outcome = DecodeRgba(static_cast<const unsigned char*>(data), size, maxPixels, &surface, &trap);
    result.surface = surface;
    result.unsupported = outcome == Outcome::Unsupported;
    if (outcome == Outcome::Failed)
        result.error = trap.message[0] ? trap.message : "JPEG decode failed";
    return result;
}

} // namespace engine
