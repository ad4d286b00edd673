#pragma once
// JpegEncoder: an RGBA picture as the bytes of a baseline JPEG, with
// libjpeg. JPEG keeps no alpha: transparent parts are laid over white, as a
// photo viewer shows them. Safe on worker threads.

#include <string>

namespace engine {

class Texture;

class JpegEncoder {
public:
    static constexpr int DefaultQuality = 90;

    // False and the reason when the picture has no pixels or libjpeg fails.
    static bool Encode(const Texture& picture, int quality, std::string& bytes, std::string& error);
};

} // namespace engine
