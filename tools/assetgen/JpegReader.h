#pragma once
// Reads a JPEG file into a cairo image surface (ARGB32, opaque) with
// libjpeg-turbo, shrunk while decoding by 1/`shrink` (1, 2, 4 or 8): the
// contact sheet's thumbnails decode at a quarter of the size for a fraction
// of the work.

#include <cairo.h>
#include <string>

namespace assetgen {

// Null when the file is missing or is not a JPEG libjpeg can read.
cairo_surface_t* ReadJpeg(const std::string& path, int shrink = 1);

} // namespace assetgen
