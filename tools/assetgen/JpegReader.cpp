#include "tools/assetgen/JpegReader.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace assetgen {
namespace {

// libjpeg reports a fatal error by calling error_exit; this one jumps back
// to ReadJpeg instead of ending the program.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf jump;
};

void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

} // namespace

cairo_surface_t* ReadJpeg(const std::string& path, int shrink)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    ErrorTrap trap;
    jpeg_decompress_struct info = {};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpBack;
    cairo_surface_t* volatile surface = nullptr;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        if (surface)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(shrink);
    info.out_color_space = JCS_EXT_BGRA; // cairo's ARGB32 byte order on little-endian machines
    jpeg_start_decompress(&info);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace assetgen
