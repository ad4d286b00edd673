#pragma once
// Helpers for the checks of the generated content: where it lives, its JSON
// files, and decoded images as plain pixel arrays.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assets_test {

constexpr int kPictureWidth = 660;
constexpr int kPictureHeight = 901;

std::string GeneratedPath(const std::string& relative);
// The parsed file, or a null json (and a test failure) when it is missing or broken.
nlohmann::json ReadJson(const std::string& relative);

// An image decoded through the engine (SDL2_image), as RGBA bytes.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};
// Empty (width 0) when the file does not decode.
Pixels LoadPixels(const std::string& relative);

} // namespace assets_test
