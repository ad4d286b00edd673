/*
 * Compresses a picture's surface to JPEG in memory, one row at a time. Encode checks the surface
 * and passes it to EncodeC, which lays each row over white with OverWhite and feeds it to libjpeg.
 * A libjpeg error leaves through ErrorExit, which jumps back to the setjmp in EncodeC with the
 * reason stored in the ErrorTrap. On success Encode copies the finished buffer into the caller's
 * string.
 */
#include "engine/res/JpegEncoder.h"

#include "engine/res/Texture.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>

#include <jpeglib.h>

namespace engine {

namespace {

struct ErrorTrap {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return; the text is formatted before the jump because
// the error state belongs to the call being abandoned.
void ErrorExit(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->manager.format_message(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// One row of RGBA as RGB over white.
void OverWhite(const std::uint8_t* rgba, int width, std::uint8_t* rgb)
{
    for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
        const int alpha = rgba[3];
        // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 58112 / 255 = 227,
        // and alpha 0 gives plain 255.
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 255 * (255 - alpha) + 127) / 255);
    }
}

// Plain C on purpose: longjmp skips destructors, so nothing here has one.
// libjpeg grows the caller's `*out` as it writes; the error path frees it.
bool EncodeC(const SDL_Surface* surface, int quality, unsigned char** out, unsigned long* size, ErrorTrap* trap)
{
    jpeg_compress_struct info = {};
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = ErrorExit;
    trap->message[0] = '\0';
    // Set before the first libjpeg call that can fail, as ErrorExit needs a valid place to jump
    // to. The zeroed struct lets the destroy call work even if creation itself fails.
    if (setjmp(trap->jump)) {
        jpeg_destroy_compress(&info);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(surface->w);
    info.image_height = static_cast<JDIMENSION>(surface->h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
    // jpeg_set_quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The row comes from libjpeg's image pool and is freed along with it, which avoids a container
    // whose destructor longjmp would skip.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(surface->w) * 3, 1);
    while (info.next_scanline < info.image_height) {
        OverWhite(static_cast<const std::uint8_t*>(surface->pixels) + info.next_scanline * surface->pitch, surface->w,
                  row[0]);
        jpeg_write_scanlines(&info, row, 1);
    }
    // Writes out what is still buffered and sets the final pointer and size, so neither may be
    // used before this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool JpegEncoder::Encode(const Texture& picture, int quality, std::string& bytes, std::string& error)
{
    const SDL_Surface* surface = picture.Surface();
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        error = "no pixels to encode";
        return false;
    }
    ErrorTrap trap;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (!EncodeC(surface, quality, &buffer, &size, &trap)) {
        error = trap.message[0] ? trap.message : "JPEG encode failed";
        return false;
    }
    bytes.assign(reinterpret_cast<const char*>(buffer), size);
    // libjpeg allocated the buffer with malloc, so it takes free and not delete.
    std::free(buffer);
    return true;
}

} // namespace engine
